// The editor's window: the board, the panel, painting and the commands.
#include "KolbiEditWindow.h"

#include <vector>

#include "KolbiEditChild.h"
#include "KolbiTilePalette.h"
#include "KolbiToolSwitch.h"
#include "KolbiWorldArt.h"
#include "ZAlert.h"
#include "ZApplication.h"
#include "ZBitMap.h"
#include "ZButton.h"
#include "ZEditText.h"
#include "ZFile.h"
#include "ZFileDialog.h"
#include "ZFont.h"
#include "ZLabelEditText.h"
#include "ZMachine.h"
#include "ZMouse.h"
#include "ZPath.h"
#include "ZSprite.h"
#include "ZSpriteFrame.h"
#include "ZStandardColors.h"
#include "ZStaticText.h"
#include "ZText.h"
#include "clock.h"
#include "folder_files.h"

// Set by open() and cleared by close() or the destructor, but only while it still points at that
// same window. The menus test it for null before each use.
KolbiEditWindow* editWindow = nullptr;

namespace {
constexpr std::int16_t kPanelLeft = KolbiEditWindow::kBoardWidth;
constexpr std::int16_t kPanelInset = 6;
constexpr std::int16_t kStatusTop = 464;  // the game's bottom strip
constexpr std::int16_t kStatusHeight = 16;
constexpr std::uint32_t kTitleLookEvery = 250;  // ms between looks at the title being typed
// The head-up boxes of the game's background picture that the editor writes in: the energy
// bar's box holds the title, the lives' box the world.
const ZRectangle kTitleBox(18, 16, 196, 15);
const ZRectangle kWorldBox(428, 16, 186, 15);
// Clean strips of the background picture, copied over its labels and key hints.
const ZRectangle kPlainLabel(110, 35, 40, 11);
const ZRectangle kPlainStatus(0, kStatusTop, 150, kStatusHeight);
const ZRectangle kEnergyLabel(12, 35, 48, 11);
const ZRectangle kLivesLabel(578, 35, 48, 11);
const ZRectangle kHeldLabel(268, 14, 34, 14);
// The held pickup's box shows the tile that painting lays down.
const ZRectangle kChosenTile(303, 7, kCellSize, kCellSize);

ZRectangle boardArea() {
    return ZRectangle(0, 0, KolbiEditWindow::kBoardWidth, KolbiEditWindow::kHeight);
}

ZRectangle panelArea() {
    return ZRectangle(kPanelLeft, 0, KolbiEditWindow::kPanelWidth, KolbiEditWindow::kHeight);
}

// Justification -2 puts the line at the left of the rectangle and -1 at the right; drawStatus uses
// both on one rectangle. Callers copy clean background there first, or the new words would land on
// the old ones.
void drawLine(ZGDevice& device, const ZRectangle& rect, const std::string& line,
              std::int16_t points, bool bold, const ZColor& color, std::int32_t justification) {
    ZFont font;
    font.setToDefault();
    font.setSize(points);
    if (bold) font.setStyle(1);
    ZText text;
    text.setFont(font);
    text.setColor(color);
    text.setJustification(justification);
    text.setText(line.c_str());
    text.drawWithMode(device, rect, 1, false);
}

// Takes a reference that the destructor gives back with unassign. The bounds are set here, before
// buildPanel attaches the control.
template <class Control>
Control* made(const ZRectangle& bounds) {
    auto* control = ZThing::assign(new Control());
    control->setBounds(bounds);
    return control;
}

// A file name for a new level: its title with what a file name should not hold left out.
std::string suggestedNameFor(const std::string& title) {
    std::string name;
    for (char c : title)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == ' ' || c == '-' || c == '_')
            name += c;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return (name.empty() ? std::string("my level") : name) + ".txt";
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // A slash at position 0 is handled apart because the text before it is empty: "/035.txt" lies
    // in "/", while "/home/levels/035.txt" lies in "/home/levels".
    return slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

KolbiEditWindow::KolbiEditWindow(const KolbiEditPlaces& where)
    : places(where),
      tiles{},
      cellSprites{},
      backPicture(nullptr),
      loadedWorld(0),
      palette(nullptr),
      fillBox(nullptr),
      titleField(nullptr),
      testButton(nullptr),
      solveButton(nullptr) {
    // The controls are only created and placed here; they get their texts and join the window in
    // buildPanel, when the window opens.
    setTitle("Kolbi Edit");
    palette = made<KolbiTilePalette>(ZRectangle(
        static_cast<std::int16_t>(kPanelLeft + kPanelInset), kPanelInset,
        kPanelWidth - 2 * kPanelInset, KolbiTilePalette::kRows * KolbiTilePalette::kEntryHeight));
    fillBox = made<KolbiToolSwitch>(ZRectangle(kPanelLeft + kPanelInset, 384, 228, 20));
    titleField = made<ZLabelEditText>(ZRectangle(kPanelLeft + kPanelInset, 412, 228, 20));
    testButton = made<ZButton>(ZRectangle(kPanelLeft + kPanelInset, 448, 110, 22));
    // The offset of 118 is the first button's width of 110 and a gap of 8, so the two buttons
    // together span 228, the width of the fill box and the title field.
    solveButton = made<ZButton>(ZRectangle(kPanelLeft + kPanelInset + 118, 448, 110, 22));
}

KolbiEditWindow::~KolbiEditWindow() {
    if (editWindow == this) editWindow = nullptr;
    // Must run while the palette is still held, because it tells the palette to forget the tiles
    // before they are released.
    releaseArt();
    backPicture = unassign(backPicture);
    palette = unassign(palette);
    fillBox = unassign(fillBox);
    titleField = unassign(titleField);
    testButton = unassign(testButton);
    solveButton = unassign(solveButton);
}

// --- Opening and drawing --------------------------------------------------------------------

void KolbiEditWindow::open() {
    ZSpriteWindow::open();
    editWindow = this;
    // The panel's controls draw on the window's back colour: the dialogs' light grey.
    setBackColor(ZColor(0xC000, 0xC000, 0xC000));
    ZPath path;
    path.appendFolder("Data");
    path.setFileName("Back");
    path.setExtension(ZPath::PictureFile);
    // Gives back the picture of an earlier open(), so that opening the window again does not keep
    // both.
    backPicture = unassign(backPicture);
    backPicture = assign(new ZBitMap());
    backPicture->loadPicture(path);
    // The panel is grey in both bitmaps and on the window before its controls come: the check
    // box and labels are drawn over the pixels under them.
    getBackground().fillRect(panelArea(), standardColors().lightGray);
    getComposition().fillRect(panelArea(), standardColors().lightGray);
    fillRect(panelArea(), standardColors().lightGray);
    buildPanel();
    // The palette is attached by now and receives the tiles here. showLevel asks for the same
    // world again and returns from loadArt at once.
    loadArt(session.world());
    showLevel();
    titleTimer.start(kTitleLookEvery);
}

void KolbiEditWindow::close() {
    // The close box asks as Quit does; the application's own closing of every window does not.
    if (!quitting && gApplication != nullptr && gApplication->isRunning()) {
        // On a yes, requestQuit sets `quitting` and tells the application to quit; the close()
        // that follows then passes this test. On a no, the window just stays open.
        requestQuit();
        return;
    }
    if (editWindow == this) editWindow = nullptr;
    ZSpriteWindow::close();
}

void KolbiEditWindow::requestQuit() {
    // Testing `quitting` first keeps the question from being asked twice. The flag is set before
    // quit(), so that a close() that comes out of it goes straight through.
    if (quitting || !confirmDiscard()) return;
    quitting = true;
    gApplication->quit();
}

void KolbiEditWindow::buildPanel() {
    fillBox->setTitle("Fill an area (or Shift+click)");
    titleField->setLabelWidth(36);
    titleField->setLabel("Title:");
    ZFont small;
    small.setToDefault();
    small.setSize(8);
    titleField->getLabel()->getTextElement().setFont(small);
    testButton->setTitle("Test Play");
    solveButton->setTitle("Can it be done?");
    // A program that is not there (an install without the autopilot) is no button to press.
    if (!platform::fileExists(places.gameProgram)) testButton->disable();
    if (!platform::fileExists(places.autopilotProgram)) solveButton->disable();
    palette->attach(*this);
    fillBox->attach(*this);
    titleField->attach(*this);
    testButton->attach(*this);
    solveButton->attach(*this);
    showTitleInField();
}

void KolbiEditWindow::drawContent() {
    ZSpriteWindow::drawContent();
}

void KolbiEditWindow::loadArt(int world) {
    // Makes it cheap for showLevel to ask on each redraw. releaseArt sets loadedWorld to 0, so the
    // new number has to be stored after it.
    if (world == loadedWorld) return;
    releaseArt();
    loadedWorld = world;
    // The tile array is indexed from Field, so Field sits at 0 and Life at the end. The loop and
    // the range tests elsewhere need the codes between them to be consecutive.
    for (ObjectCode code = Field; code <= Life; ++code)
        tiles[code - Field] = assign(worldart::loadTileSprite(world, code));
    palette->setTiles(tiles);
}

// The order matters: the cell sprites use the frames of the tiles, and the palette holds the tile
// array, so both let go before the tiles are released. Afterwards no cell is animated until
// placeCell has run for it again, which is why a change of world needs the full showLevel.
void KolbiEditWindow::releaseArt() {
    for (ZSprite*& sprite : cellSprites) {
        if (sprite != nullptr) removeBackSprite(sprite);
        sprite = nullptr;
    }
    if (palette != nullptr) palette->setTiles(nullptr);
    for (ZSprite*& sprite : tiles) sprite = unassign(sprite);
    loadedWorld = 0;
}

// The inverse of cellAt: the board starts kBoardTop below the window's top, and only y carries
// that offset.
ZRectangle KolbiEditWindow::cellRect(int x, int y) {
    return ZRectangle(static_cast<std::int16_t>(x * kCellSize),
                      static_cast<std::int16_t>(kBoardTop + y * kCellSize), kCellSize, kCellSize);
}

bool KolbiEditWindow::cellAt(const ZPoint& point, int& x, int& y) {
    // Tested before dividing, because integer division rounds towards zero: a point slightly left
    // of or above the board would otherwise count as column or row 0.
    if (point.getX() < 0 || point.getY() < kBoardTop) return false;
    x = point.getX() / kCellSize;
    y = (point.getY() - kBoardTop) / kCellSize;
    // x and y are already written when this returns false, so callers must not use them then.
    return x < kBoardColumns && y < kBoardRows;
}

// Rebuilds one cell in the background bitmap only; nothing shows until showArea copies it on. The
// clean picture goes down first to wipe the old tile, and the old sprite is removed before a new
// one is added, so a cell has at most one.
void KolbiEditWindow::placeCell(int x, int y) {
    const ZRectangle r = cellRect(x, y);
    const int index = x + kBoardColumns * y;
    if (backPicture != nullptr) backPicture->copyTo(getBackground(), r, r);
    if (cellSprites[index] != nullptr) {
        removeBackSprite(cellSprites[index]);
        cellSprites[index] = nullptr;
    }
    const ObjectCode code = session.document().cell(x, y);
    ZSprite* tile = code >= Field && code <= Life ? tiles[code - Field] : nullptr;
    // A code without a tile leaves the bare background picture in the cell.
    if (tile == nullptr || tile->getFrameCount() == 0) return;
    if (worldart::isAnimatedTile(code)) {
        auto* sprite = new ZSprite();
        sprite->setFramesFrom(tile->getFrames());
        sprite->setMovePeriod(0);
        sprite->setFramePeriod(worldart::kTileFramePeriod);
        sprite->moveTo(r.getLeft(), r.getTop());
        addBackSprite(sprite);
        cellSprites[index] = sprite;
    }
    // Animated tiles get their first frame drawn too, so the copy made by showArea already shows
    // the tile beneath its sprite.
    static_cast<ZSpriteFrame*>(tile->getFrames().getAt(0))->drawTo(getBackground(), r);
}

// Drawing goes from background to composition to window, and only for this rectangle. Before the
// window is open only the bitmaps are brought up to date.
void KolbiEditWindow::showArea(const ZRectangle& rect) {
    getBackground().copyTo(getComposition(), rect, rect);
    if (isOpen()) showRect(rect);
}

void KolbiEditWindow::refreshCell(int x, int y) {
    placeCell(x, y);
    showArea(cellRect(x, y));
}

// The full redraw, used when many cells may have changed: a fill, undo, redo, another level or
// another world. Cells are first all placed in the background and then shown in one go.
void KolbiEditWindow::showLevel() {
    if (!isOpen()) return;
    loadArt(session.world());
    if (backPicture != nullptr) backPicture->drawTo(getBackground(), boardArea());
    for (int y = 0; y < kBoardRows; ++y)
        for (int x = 0; x < kBoardColumns; ++x) placeCell(x, y);
    drawHeader();
    drawStatus();
    showArea(boardArea());
}

void KolbiEditWindow::drawHeader() {
    if (!isOpen() || backPicture == nullptr) return;
    ZBitMap& background = getBackground();
    // The game's labels name what the boxes hold in play; here they hold the title and world.
    for (const ZRectangle& label : {kEnergyLabel, kLivesLabel})
        backPicture->copyTo(background, kPlainLabel, label);
    // The clean strip is the part of the picture right above the label, 12 rows from y = 2 to 14,
    // laid over the label's 14 rows.
    backPicture->copyTo(background, ZRectangle(kHeldLabel.getLeft(), 2, kHeldLabel.getWidth(), 12),
                        kHeldLabel);
    const ZColor label(0xA000, 0xA800, 0xB800);
    drawLine(background, ZRectangle(14, 35, 120, 11), "TITLE", 7, true, label, -2);
    drawLine(background, ZRectangle(500, 35, 124, 11), "WORLD", 7, true, label, -1);
    backPicture->copyTo(background, kTitleBox, kTitleBox);
    backPicture->copyTo(background, kWorldBox, kWorldBox);
    // An empty title shows a placeholder in the dimmer label colour; the document's title itself
    // stays empty.
    const std::string& title = session.document().title();
    drawLine(background, kTitleBox, title.empty() ? "(no title)" : title, 9, false,
             title.empty() ? label : standardColors().white, -2);
    drawLine(background, kWorldBox, worldart::worldName(session.world()), 9, false,
             standardColors().white, -1);
    drawChosenTile();
    showArea(ZRectangle(0, 0, kBoardWidth, kBoardTop));
}

void KolbiEditWindow::drawChosenTile() {
    if (!isOpen() || backPicture == nullptr) return;
    ZBitMap& background = getBackground();
    backPicture->copyTo(background, kChosenTile, kChosenTile);
    // The palette is asked each time, so this has to run after a new choice (doControl) and after
    // new art (drawHeader, through showLevel).
    const ObjectCode code = palette->chosen();
    ZSprite* tile = code >= Field && code <= Life ? tiles[code - Field] : nullptr;
    if (tile != nullptr && tile->getFrameCount() > 0)
        static_cast<ZSpriteFrame*>(tile->getFrames().getAt(0))->drawTo(background, kChosenTile);
    showArea(kChosenTile);
}

void KolbiEditWindow::drawStatus() {
    if (!isOpen() || backPicture == nullptr) return;
    ZBitMap& background = getBackground();
    const std::int16_t piece = kPlainStatus.getWidth();
    // Repeats the 150 pixel strip across the board and cuts the last piece to fit: a width of 640
    // would take four whole strips and one of 40. Without the cut the last one would run into the
    // panel.
    for (std::int16_t left = 0; left < kBoardWidth;
         left = static_cast<std::int16_t>(left + piece)) {
        const auto width =
            static_cast<std::int16_t>(kBoardWidth - left < piece ? kBoardWidth - left : piece);
        backPicture->copyTo(background,
                            ZRectangle(kPlainStatus.getLeft(), kStatusTop, width, kStatusHeight),
                            ZRectangle(left, kStatusTop, width, kStatusHeight));
    }
    const ZColor text(0xB000, 0xB800, 0xC800);
    const ZRectangle line(8, static_cast<std::int16_t>(kStatusTop + 1), kBoardWidth - 16, 14);
    // A note set by a command comes first, then the cell under the pointer, then the general hint.
    // hoverX is -1 while the pointer is off the board.
    std::string left = statusNote;
    if (left.empty() && hoverX >= 0) {
        left = "Column " + std::to_string(hoverX + 1) + ", row " + std::to_string(hoverY + 1) +
               ": " + KolbiTilePalette::tileName(session.document().cell(hoverX, hoverY));
    } else if (left.empty()) {
        left = "Left button paints, right button clears, Shift+click fills";
    }
    drawLine(background, line, left, 8, false, text, -2);
    std::string file = session.displayName();
    if (session.document().isModified()) file += " (changed)";
    drawLine(background, line, file, 8, true, text, -1);
    showArea(ZRectangle(0, kStatusTop, kBoardWidth, kStatusHeight));
}

// --- Input ----------------------------------------------------------------------------------

void KolbiEditWindow::doIdle() {
    ZSpriteWindow::doIdle();
    if (!isOpen()) return;
    ZPoint where;
    gMouse->getPosition(this, where);
    int x = -1, y = -1;
    // cellAt may have written x and y even when it fails, so both are put back to -1, the mark for
    // "off the board".
    if (!cellAt(where, x, y) || where.getX() >= kBoardWidth) x = y = -1;
    // Idle comes round often; the strip is redrawn only when the pointer has entered another cell.
    if (x != hoverX || y != hoverY) {
        hoverX = x;
        hoverY = y;
        drawStatus();
    }
    // The title is taken while it is typed, so that the head-up box follows it.
    if (titleTimer.hasExpired()) {
        titleTimer.start(kTitleLookEvery);
        // Looks only while the field has the keyboard. What is typed after the last look is not
        // lost, because the commands that save, export or try the level call takeTitle themselves.
        if (gApplication != nullptr && gApplication->getTarget() == titleField->getField())
            takeTitle();
    }
}

void KolbiEditWindow::paintStroke(const ZPoint& point, ObjectCode code, bool rightButton) {
    int x = 0, y = 0;
    if (!cellAt(point, x, y)) return;
    KolbiLevelDocument& level = session.document();
    // beginStroke and endStroke frame the whole drag, so nothing between them may return early.
    level.beginStroke();
    if (level.paint(x, y, code)) refreshCell(x, y);
    // The stroke follows the pointer until the button comes up; a press whose release came in
    // with it (a tap, a synthetic click) paints its one cell.
    auto held = [rightButton] {
        return rightButton ? gMouse->isRightButtonDown() : gMouse->isButtonDown();
    };
    int lastX = x, lastY = y;
    while (held()) {
        // This loop keeps control until the button comes up, so it has to run the idle work
        // itself; the pause keeps it from spinning at full speed.
        gApplication->doProcessIdle();
        platform::idlePause();
        ZPoint where;
        gMouse->getPosition(this, where);
        // lastX and lastY stay at the last painted cell while the pointer is off the board, so a
        // stroke that comes back in continues with a line from there.
        if (!cellAt(where, x, y) || (x == lastX && y == lastY)) continue;
        // A fast drag skips cells between two looks at the pointer: the stroke is the line
        // between them, as the pointer went.
        const int dx = x - lastX, dy = y - lastY;
        // The longer of the two distances, so the line has no gaps. It is at least 1, because the
        // cell differs from the last one, and so the divisions below are never by zero.
        const int steps =
            (dx < 0 ? -dx : dx) > (dy < 0 ? -dy : dy) ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
        for (int step = 1; step <= steps; ++step) {
            // Rounds to the nearest cell in whole numbers; half a step is added with the sign of
            // the distance, because division cuts towards zero. From (2,3) to (7,5) there are 5
            // steps, and the cells are (3,3), (4,4), (5,4), (6,5) and (7,5). The start was painted
            // before, so counting begins at 1.
            const int cx = lastX + (dx * step * 2 + (dx < 0 ? -steps : steps)) / (2 * steps);
            const int cy = lastY + (dy * step * 2 + (dy < 0 ? -steps : steps)) / (2 * steps);
            if (level.paint(cx, cy, code)) refreshCell(cx, cy);
        }
        lastX = x;
        lastY = y;
    }
    level.endStroke();
    drawStatus();
}

void KolbiEditWindow::doContentClick(const ZPoint& point, std::int16_t modifiers) {
    int x = 0, y = 0;
    if (!cellAt(point, x, y)) return;
    const ObjectCode code = palette->chosen();
    if ((modifiers & ZApplication::kShiftKey) != 0 || fillBox->isOn()) {
        // A fill can reach any part of the board, so everything is redrawn; when it changed
        // nothing, nothing is.
        if (session.document().fill(x, y, code) > 0) showLevel();
        return;
    }
    paintStroke(point, code, false);
}

void KolbiEditWindow::doContentRightClick(const ZPoint& point, std::int16_t modifiers) {
    int x = 0, y = 0;
    if (!cellAt(point, x, y)) return;
    if ((modifiers & ZApplication::kShiftKey) != 0 || fillBox->isOn()) {
        // The right button fills with Empty, whatever tile is chosen in the palette.
        if (session.document().fill(x, y, Empty) > 0) showLevel();
        return;
    }
    paintStroke(point, Empty, true);
}

void KolbiEditWindow::doControl(ZControl* control, std::int32_t) {
    if (control == palette) {
        // Only the header's box needs redrawing: the chosen tile and the fill box are read at the
        // moment of a click.
        drawChosenTile();
    } else if (control == testButton) {
        testPlay();
    } else if (control == solveButton) {
        canItBeDone();
    }
}

void KolbiEditWindow::takeTitle() {
    const std::string typed = titleField->getText().getText();
    // Without this test each look at the field would set the title again and redraw the header and
    // status strip, though nothing had been typed.
    if (typed == session.document().title()) return;
    session.document().setTitle(typed);
    drawHeader();
    drawStatus();
}

// The way back, from document to field. It has to follow a change of level at once, or the next
// takeTitle would write the old level's title into the new one.
void KolbiEditWindow::showTitleInField() {
    titleField->getField()->setText(session.document().title().c_str());
}

// --- Commands -------------------------------------------------------------------------------

bool KolbiEditWindow::confirmDiscard() {
    // Taken first, so that a title typed a moment ago counts as a change worth asking about.
    takeTitle();
    if (!session.document().isModified()) return true;
    const std::string question =
        "The changes to \"" + session.displayName() + "\" are not saved.\nDiscard them?";
    return (new ZAlert())->ask(question.c_str()) == ZAlert::FirstButton;
}

void KolbiEditWindow::newLevel() {
    if (!confirmDiscard()) return;
    session.newLevel();
    showTitleInField();
    showLevel();
}

bool KolbiEditWindow::openLevel(const std::string& path) {
    // False means either that the user kept the current level or that the file could not be read;
    // in both cases the board needs no redraw.
    if (!confirmDiscard()) return false;
    std::string reason;
    if (!session.open(path, reason)) {
        reportProblem("The level cannot be opened:\n" + reason);
        return false;
    }
    showTitleInField();
    showLevel();
    return true;
}

void KolbiEditWindow::startWith(const std::string& path) {
    ZFile file;
    file.setName(ZString(path.c_str()));
    if (file.exists()) {
        // The result is not needed: openLevel has reported a broken file, and the session stays as
        // it was.
        openLevel(path);
        return;
    }
    session.newLevelAt(path);
    showTitleInField();
    showLevel();
}

// True means go ahead. A playable level passes without a question, a draft passes if the user
// agrees, and otherwise the level is refused with a warning. `action` is used only in that
// warning, as in "Mend it first, then export it."
bool KolbiEditWindow::checkBeforeWriting(const char* action, bool draftAllowed) {
    const std::vector<std::string> problems = session.playProblems();
    if (problems.empty()) return true;
    std::string text = "This level cannot be played yet.\n" + problems.front();
    // The first problem is shown in full and the others are counted: three problems give "(And 2
    // more.)".
    if (problems.size() > 1) text += " (And " + std::to_string(problems.size() - 1) + " more.)";
    if (!draftAllowed) {
        text += std::string("\nMend it first, then ") + action + " it.";
        (new ZAlert())->showWarning(text.c_str());
        return false;
    }
    text += "\nSave it as a draft all the same?";
    return (new ZAlert())->confirm(text.c_str()) == ZAlert::FirstButton;
}

bool KolbiEditWindow::save() {
    takeTitle();
    if (!session.path().empty()) return saveAs(session.path());
    return saveAsWithDialog();
}

std::string KolbiEditWindow::dialogFolder() {
    if (!session.path().empty()) return folderOf(session.path());
    // The player's levels folder is where the game looks: it is there for the first save.
    platform::makeFolders(places.levelsFolder);
    return places.levelsFolder;
}

void KolbiEditWindow::openWithDialog() {
    if (!confirmDiscard()) return;
    ZString chosen;
    // Cancelling returns before the changes are marked as saved, so the level still counts as
    // changed.
    if (!ZFileDialog::askOpen("Open Level", dialogFolder().c_str(), ".txt", chosen,
                              "Level texts (*.txt)"))
        return;
    // The changes were given up already: opening does not ask again.
    session.document().markSaved();
    openLevel(chosen.getText());
}

bool KolbiEditWindow::saveAsWithDialog() {
    takeTitle();
    const std::string name = session.path().empty() ? suggestedNameFor(session.document().title())
                                                    : session.displayName();
    ZString chosen;
    if (!ZFileDialog::askSave("Save Level As", dialogFolder().c_str(), name.c_str(), ".txt", chosen,
                              "Level texts (*.txt)"))
        return false;
    return saveAs(chosen.getText());
}

bool KolbiEditWindow::exportWithDialog() {
    takeTitle();
    // The game's name for the level's file: the level number the text's name stands for.
    const int number = leveltext::levelNumberOfFileName(session.path());
    // "035.txt" stands for level 35 and suggests "Level35D.DAT"; a name without a level number
    // suggests "Level1D.DAT".
    const std::string name = "Level" + std::to_string(number > 0 ? number : 1) + "D.DAT";
    ZString chosen;
    if (!ZFileDialog::askSave("Export Level File", dialogFolder().c_str(), name.c_str(), ".DAT",
                              chosen, "Level files (*.DAT)"))
        return false;
    return exportLevel(chosen.getText());
}

bool KolbiEditWindow::saveAs(const std::string& path) {
    takeTitle();
    // Save and Save As both end up here, and a level that breaks the rules may still be kept as a
    // draft; export and the two test runs pass false and refuse it.
    if (!checkBeforeWriting("save", true)) return false;
    std::string reason;
    if (!session.saveTo(path, reason)) {
        reportProblem("The level was not saved:\n" + reason);
        return false;
    }
    // A successful save has changed the session's file and cleared its changed mark, and the
    // status strip shows both.
    drawStatus();
    return true;
}

bool KolbiEditWindow::exportLevel(const std::string& path) {
    takeTitle();
    if (!checkBeforeWriting("export", false)) return false;
    std::string reason;
    if (!session.exportTo(path, reason)) {
        reportProblem("The level file was not written:\n" + reason);
        return false;
    }
    return true;
}

void KolbiEditWindow::undo() {
    if (!session.document().canUndo()) return;
    session.document().undo();
    showLevel();
}

void KolbiEditWindow::redo() {
    if (!session.document().canRedo()) return;
    session.document().redo();
    showLevel();
}

void KolbiEditWindow::chooseWorld(int world) {
    // Has to come before showLevel, which loads the art of whatever world the session names.
    session.setWorld(world);
    showLevel();
}

// Returns the path, or an empty string after reporting the failure itself. The same scratch file
// is written again for each run, while the level's own file and changed mark are left alone, so
// testing never saves.
std::string KolbiEditWindow::writeScratchLevel() {
    const std::string path = places.scratchFolder + "/test-play.txt";
    const std::string text = session.document().toText();
    ZFile output;
    output.setName(ZString(path.c_str()));
    output.createSafely();
    if (output.isOpen()) output.writeBytes(text.data(), static_cast<std::int32_t>(text.size()));
    output.close();
    if (output.getError() != ZFile::NoError) {
        reportProblem("The level could not be handed to the game:\n" + path + ": " +
                      output.getFailureReason().getText());
        return "";
    }
    return path;
}

void KolbiEditWindow::reportProblem(const std::string& text) {
    (new ZAlert())->showWarning(text.c_str());
}

void KolbiEditWindow::testPlay() {
    takeTitle();
    if (!checkBeforeWriting("play", false)) return;
    const std::string level = writeScratchLevel();
    if (level.empty()) return;
    statusNote = "Playing the level in the game...";
    // Drawn before the child starts, because runChildAndWait returns only when the program has
    // ended and the screen keeps this state until then.
    drawStatus();
    const KolbiChildResult result =
        runChildAndWait({places.gameProgram, "--data", places.dataFolder, "--level", level});
    statusNote.clear();
    drawStatus();
    // Tested before the exit code, which keeps its default of 0 when the program never started and
    // would look like a normal end.
    if (!result.started)
        reportProblem("The game could not be started:\n" + places.gameProgram + ": " +
                      result.failure);
    else if (result.exitCode != 0)
        reportProblem("The game ended with exit code " + std::to_string(result.exitCode) + ".");
}

void KolbiEditWindow::canItBeDone() {
    takeTitle();
    if (!checkBeforeWriting("try", false)) return;
    const std::string level = writeScratchLevel();
    if (level.empty()) return;
    statusNote = "The autopilot is playing the level...";
    drawStatus();
    const KolbiChildResult result = runChildAndWait({places.autopilotProgram, "--level", level});
    statusNote.clear();
    drawStatus();
    if (!result.started) {
        reportProblem("The autopilot could not be started:\n" + places.autopilotProgram + ": " +
                      result.failure);
        // Going on would read the default exit code of 0 and answer "Yes" for a program that never
        // ran.
        return;
    }
    std::string answer;
    if (result.exitCode == 0)
        answer = "Yes: the autopilot finished this level.";
    else if (result.exitCode == 1)
        answer = "The autopilot could not finish this level. A player may still find a way.";
    else
        answer = "The autopilot could not read this level.";
    // The line break at the end is cut off, then a leading scratch path is replaced by the level's
    // name, with the ": " kept: for a level saved as "035.txt", a line beginning with the scratch
    // path then begins "035.txt: ".
    std::string said = result.output;
    while (!said.empty() && (said.back() == '\n' || said.back() == '\r')) said.pop_back();
    // The autopilot names the file it read: the editor's hand-over copy, which is the level
    // shown here.
    if (said.rfind(level + ": ", 0) == 0) said = session.displayName() + said.substr(level.size());
    // What the autopilot wrote goes on a line of its own below the verdict; without output the
    // verdict stands alone.
    if (!said.empty()) answer += "\n" + said;
    (new ZAlert())->showNote(answer.c_str());
}
