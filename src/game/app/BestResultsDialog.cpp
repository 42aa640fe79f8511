// The best results dialog.
#include "BestResultsDialog.h"

#include "KolbiWindow.h"
#include "TileRules.h"
#include "ZApplication.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZFont.h"
#include "ZKeys.h"
#include "ZStandardColors.h"
#include "ZText.h"
#include "input.h"

namespace {
// Shows a grid of stored results, one mode at a time. The record is read once, in the constructor,
// and drawing works from what was read then. After construction the mode changes only through
// showMode, which open, the arrow keys and the check box all call. It sets the box to match and
// invalidates the whole dialog, so that drawContent paints the other results.
constexpr std::int16_t kWidth = 600;
constexpr std::int16_t kHeight = 420;
// The table: a column of world names, then the ten levels of the world.
constexpr std::int16_t kLeft = 10, kNameWidth = 90, kCellWidth = 49;
// The grid has to fit the dialog: the columns end at 10 + 90 + 10 x 49 = 590 of 600, and the rows
// at 54 + 10 x 32 = 374, above the OK button at 390.
constexpr std::int16_t kHeadTop = 36, kRowsTop = 54, kRowHeight = 32;
constexpr int kWorlds = 10, kLevelsPerWorld = 10;

// The order follows the level numbers: the first name stands for levels 1 to 10, the last for 91
// to 100.
const char* const kWorldNames[kWorlds] = {"Metallic",   "Wood",       "Marble",  "Maya",  "1994",
                                          "Underwater", "Stonehenge", "Solaris", "Chess", "Black"};

void setUpText(ZText& text, std::int32_t size, bool bold, std::int32_t justification) {
    ZFont font;
    font.setToDefault();
    font.setSize(size);
    if (bold) font.setStyle(ZFont::Bold);
    text.setFont(font);
    text.setColor(standardColors().black);
    text.setJustification(justification);
}
}  // namespace

BestResultsDialog::BestResultsDialog() : expert(false), okButton(nullptr), expertBox(nullptr) {
    setTitle("Best Results");
    setBounds(ZRectangle(0, 0, kWidth, kHeight), true);
    results.read();
    okButton = assign(new ZButton());
    okButton->setTitle("OK");
    okButton->setBounds(ZRectangle(kWidth - 90, kHeight - 30, 80, 20));
    expertBox = assign(new ZCheckBox());
    expertBox->setTitle("Expert Mode");
    expertBox->setBounds(ZRectangle(kLeft, 8, 160, 20));
}

BestResultsDialog::~BestResultsDialog() {
    okButton = unassign(okButton);
    expertBox = unassign(expertBox);
}

void BestResultsDialog::open() {
    centerOnScreen();
    ZDialog::open();
    okButton->attach(*this);
    expertBox->attach(*this);
    setDefaultButton(okButton);
    setCancelButton(okButton);
    // No control takes the keys first: the arrows are the table's (a check box with the focus
    // would keep them), Enter and Escape the OK button's.
    showMode(gameWindow != nullptr && gameWindow->getExpertMode());
    if (gApplication != nullptr) gApplication->clearTarget();
}

void BestResultsDialog::showMode(bool expertMode) {
    expert = expertMode;
    expertBox->setChecked(expert ? 1 : 0);
    invalidate(ZRectangle(0, 0, kWidth, kHeight));
}

ZString BestResultsDialog::timeText(const KolbiBestResults::Best& best) {
    return best.hasTime() ? KolbiBestResults::formatTime(best.time) : ZString("-");
}

ZString BestResultsDialog::energyText(const KolbiBestResults::Best& best) {
    if (!best.hasEnergy()) return ZString();
    ZString text;
    // The product is formed in long long so that it cannot overflow 32 bits, and the fraction is
    // cut off: half of kFullEnergy gives 50, and anything just short of full gives 99.
    text.setInteger(static_cast<std::int32_t>(best.energy * 100LL / kFullEnergy));
    text += "%";
    return text;
}

void BestResultsDialog::drawContent() {
    const KolbiBestResults::Mode mode =
        expert ? KolbiBestResults::Expert : KolbiBestResults::Normal;
    ZText head;
    setUpText(head, 9, true, 0);
    head.setText("World");
    head.drawWithMode(*this, ZRectangle(kLeft, kHeadTop, kNameWidth, 14), 1, false);
    // The heading over the names is left-aligned; the level numbers that follow are centred over
    // their columns.
    head.setJustification(1);
    for (int column = 0; column < kLevelsPerWorld; ++column) {
        ZString number;
        number.setInteger(column + 1);
        head.setText(number);
        head.drawWithMode(
            *this, ZRectangle(kLeft + kNameWidth + column * kCellWidth, kHeadTop, kCellWidth, 14),
            1, false);
    }
    // The three text elements are set up once and reused, so only their strings change from cell
    // to cell.
    ZText name;
    setUpText(name, 9, true, 0);
    ZText time;
    setUpText(time, 9, false, 1);
    ZText energy;
    setUpText(energy, 8, false, 1);
    for (int world = 0; world < kWorlds; ++world) {
        const std::int16_t top = static_cast<std::int16_t>(kRowsTop + world * kRowHeight);
        drawSunkenFrame(ZRectangle(kLeft - 2, top, kNameWidth + kLevelsPerWorld * kCellWidth + 4,
                                   kRowHeight - 2),
                        false);
        name.setText(kWorldNames[world]);
        name.drawWithMode(*this, ZRectangle(kLeft + 4, top + 8, kNameWidth - 4, 14), 1, false);
        for (int column = 0; column < kLevelsPerWorld; ++column) {
            // Level numbers start at 1 and run on across the worlds: world 2, column 3 is 2 x 10 +
            // 3 + 1 = level 24.
            const KolbiBestResults::Best best =
                results.get(world * kLevelsPerWorld + column + 1, mode);
            const std::int16_t left =
                static_cast<std::int16_t>(kLeft + kNameWidth + column * kCellWidth);
            time.setText(timeText(best));
            time.drawWithMode(*this, ZRectangle(left, top + 2, kCellWidth, 14), 1, false);
            energy.setText(energyText(best));
            // The energy line ends at top + 28, inside the row's frame, which is 30 high.
            energy.drawWithMode(*this, ZRectangle(left, top + 15, kCellWidth, 13), 1, false);
        }
    }
}

bool BestResultsDialog::doProcessKey(std::int8_t code, std::int16_t modifiers) {
    // Other messages that carry the same code go on to the dialog. Either arrow flips the mode,
    // since there are only two.
    if (keys::isKeyDownMessage() && (code == platform::vk::Left || code == platform::vk::Right)) {
        showMode(!expert);
        return true;
    }
    return ZDialog::doProcessKey(code, modifiers);
}

void BestResultsDialog::doControl(ZControl* control, std::int32_t part) {
    if (control == okButton) {
        ZDialog::doControl(control, part);
        close();
    } else if (control == expertBox) {
        // The new mode is derived from expert and not from the box, whose check mark showMode then
        // sets to agree.
        showMode(!expert);
    }
}
