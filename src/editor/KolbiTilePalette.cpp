// The tile palette: two columns of pictures and names, the chosen one shown selected.
#include "KolbiTilePalette.h"

#include <string>

#include "KolbiWorldArt.h"
#include "ZBitMap.h"
#include "ZFont.h"
#include "ZSprite.h"
#include "ZSpriteFrame.h"
#include "ZStandardColors.h"
#include "ZText.h"
#include "ZWindow.h"
#include "level_text.h"

namespace {
constexpr std::int16_t kPicture = kCellSize;
// The colours of a selected list entry in the Windows 95 look, and the void of a gap.
const ZColor kSelection(0, 0, 0x8000);
const ZColor kVoid(0x0800, 0x0C00, 0x2000);

// Indexed directly by tile code, so the order here must follow the codes: entry 0 is "Gap" and
// entry 20 is "Life". A name inserted in the middle would shift the label of each tile after it.
const char* const kNames[KolbiTilePalette::kEntries] = {
    "Gap",           "Gap (blank)", "Floor", "Rough floor",  "Ice",         "Pyramid",
    "Hole entrance", "Hole exit",   "Eater", "Slider right", "Slider left", "Slider up",
    "Slider down",   "Teleporter",  "Start", "Exit",         "Speed",       "Jump",
    "Energy",        "Stop",        "Life"};
}  // namespace

KolbiTilePalette::KolbiTilePalette() = default;
KolbiTilePalette::~KolbiTilePalette() = default;

// Codes outside 0 to 20 answer an empty string rather than null, so the result can be used as text
// without a check.
const char* KolbiTilePalette::tileName(ObjectCode code) {
    return code >= 0 && code < kEntries ? kNames[code] : "";
}

bool KolbiTilePalette::tracksItself() {
    return true;
}

// The codes run down the left column and then down the right. With 21 entries there are 11 rows,
// so code 10 ends the left column, code 11 gives column 1, row 0, and code 20 gives column 1, row
// 9, which leaves the last place on the right empty. The code isn't checked here.
ZRectangle KolbiTilePalette::entryRect(ObjectCode code) const {
    const ZRectangle& area = getBounds();
    const auto width = static_cast<std::int16_t>(area.getWidth() / 2);
    const auto column = static_cast<std::int16_t>(code / kRows);
    const auto row = static_cast<std::int16_t>(code % kRows);
    return ZRectangle(static_cast<std::int16_t>(area.getLeft() + column * width),
                      static_cast<std::int16_t>(area.getTop() + row * kEntryHeight), width,
                      kEntryHeight);
}

// Tests the same rectangles that drawEntry paints, so a press lands on the entry seen under it
// even if the layout changes.
ObjectCode KolbiTilePalette::codeAt(const ZPoint& point) const {
    for (ObjectCode code = 0; code < kEntries; ++code)
        if (entryRect(code).contains(point)) return code;
    return -1;
}

void KolbiTilePalette::doControlTrack(const ZPoint& point, std::int16_t, std::int32_t) {
    const ObjectCode code = codeAt(point);
    // A press on the empty place below the last entry gives -1 and leaves the choice as it was.
    if (code >= 0) choose(code);
}

void KolbiTilePalette::setTiles(ZSprite* const* tiles) {
    // Only the pointer is kept, so the array must stay alive while the palette can draw. It is
    // read from the slot for Field up to the slot for Life.
    tileSprites = tiles;
    redraw();
}

void KolbiTilePalette::choose(ObjectCode code) {
    if (code < 0 || code >= kEntries || code == selected) return;
    const ObjectCode before = selected;
    // Changed before anything is drawn, because drawEntry compares each code with it: the old
    // entry then loses its highlight and the new one gains it. Without a window the choice is
    // still kept and shows at the next redraw.
    selected = code;
    if (getWindow() == nullptr) return;
    drawEntry(before);
    drawEntry(selected);
}

void KolbiTilePalette::redraw() {
    if (getWindow() == nullptr || !isVisible()) return;
    getWindow()->fillRect(getBounds(), standardColors().lightGray);
    for (ObjectCode code = 0; code < kEntries; ++code) drawEntry(code);
    ZControl::redraw();
}

// Callers must pass a code from 0 to 20, since the name is looked up unchecked. The entry's
// background is filled first, which wipes the blue label left by an earlier selection.
void KolbiTilePalette::drawEntry(ObjectCode code) {
    ZWindow* window = getWindow();
    if (window == nullptr || !isVisible()) return;
    const ZRectangle entry = entryRect(code);
    const bool chosenOne = code == selected;
    window->fillRect(entry, standardColors().lightGray);
    const ZRectangle picture(static_cast<std::int16_t>(entry.getLeft() + 2),
                             static_cast<std::int16_t>(entry.getTop() + 1), kPicture, kPicture);
    ZSprite* tile = tileSprites != nullptr && code >= Field && code <= Life
                        ? tileSprites[code - Field]
                        : nullptr;
    // Only the first frame is drawn, so animated tiles stand still here. Gaps, a missing template
    // and a template without frames all show the void colour.
    if (tile != nullptr && tile->getFrameCount() > 0) {
        static_cast<ZSpriteFrame*>(tile->getFrames().getAt(0))->drawTo(*window, picture);
    } else {
        window->fillRect(picture, kVoid);
    }
    if (chosenOne) {
        // A raised picture is the usual pressed-tool look; here a black outline and the sunken
        // bevel around it say "this one paints".
        window->drawSunkenFrame(picture, true);
    }
    ZFont font;
    font.setToDefault();
    font.setSize(8);
    ZText name;
    name.setFont(font);
    name.setText(kNames[code]);
    const auto textLeft = static_cast<std::int16_t>(picture.getRight() + 4);
    const auto lineHeight = static_cast<std::int16_t>(name.getSize().getHeight());
    const ZRectangle label(
        static_cast<std::int16_t>(textLeft - 2),
        static_cast<std::int16_t>(entry.getTop() + (kEntryHeight - lineHeight) / 2 - 1),
        static_cast<std::int16_t>(name.getSize().getWidth() + 4),
        static_cast<std::int16_t>(lineHeight + 2));
    if (chosenOne) window->fillRect(label, kSelection);
    name.setColor(chosenOne ? standardColors().white : standardColors().black);
    name.drawWithMode(
        *window,
        ZRectangle(textLeft, static_cast<std::int16_t>(label.getTop() + 1),
                   static_cast<std::int16_t>(entry.getRight() - textLeft), lineHeight),
        1, false);
}
