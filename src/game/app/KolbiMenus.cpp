// The File menu and the world menu.
#include "KolbiMenus.h"

#include <cstdint>

#include "BestResultsDialog.h"
#include "KolbiProgress.h"
#include "KolbiWindow.h"
#include "KolbiWorldArt.h"
#include "PrefsDialog.h"
#include "ZAlert.h"
#include "ZApplication.h"

namespace {
// Builds the File menu with the world menu inside it, and turns a chosen item into a game start, a
// dialog or the end of the program. The next level and the ten-level worlds both start through
// startAtLevel, while the player's own levels go straight to the window. Both command handlers
// first turn away anything that arrives during a game; the File menu also disables its commands
// then.
constexpr std::int32_t kLevelsPerWorld = 10;

// The commands wait for the title picture: nothing is chosen while a game is in progress (a
// command queued before the game started arrives too late).
bool gameInProgress() {
    return gameWindow != nullptr && gameWindow->isPlaying();
}

void startAtLevel(std::int16_t levelNumber) {
    if (gameWindow == nullptr) return;
    // The number goes in first because startGame reads the level the window holds at that moment.
    gameWindow->setLevelNumber(levelNumber);
    gameWindow->startGame();
}

// The level after the highest one finished; after the last level, the last level again.
std::int16_t nextLevel() {
    const std::int16_t finished = readLevelProgress();
    // With level 41 finished this gives 42; with the last one finished it stays there, so the
    // number never passes kLastLevel.
    return finished < kLastLevel ? static_cast<std::int16_t>(finished + 1) : kLastLevel;
}
}  // namespace

// --- File menu ------------------------------------------------------------------------------

KolbiFileMenu::KolbiFileMenu() : worldMenu(nullptr) {
    createMenu("File");
    worldMenu = new KolbiLevMenu();
    appendSubMenu("Enter World", worldMenu);
    appendItem("Enter Level", 0, 0, nullptr);
    appendItem("Reset...", 0, 0, nullptr);
    appendSeparator();
    appendItem("Preferences...", 0, 0, nullptr);
    appendItem("Best Results...", 0, 0, nullptr);
    appendSeparator();
    appendItem("Quit", 0, 0, nullptr);
}

KolbiFileMenu::~KolbiFileMenu() = default;

void KolbiFileMenu::updateItems() {
    static constexpr std::int32_t kCommands[] = {EnterWorldItem,  EnterLevelItem,  ResetItem,
                                                 PreferencesItem, BestResultsItem, QuitItem};
    if (gameInProgress()) {
        for (std::int32_t item : kCommands) disableItem(item);
        return;
    }
    // The text is rebuilt at each update, so it follows saved progress after a finished level or a
    // reset. Choosing the item calls nextLevel again rather than relying on this text.
    ZString number;
    number.setInteger(nextLevel());
    ZString text("Enter Level (");
    text += number;
    text += ")";
    setItemText(EnterLevelItem, text);
    for (std::int32_t item : kCommands) enableItem(item);
}

void KolbiFileMenu::doMenuItem(std::int32_t item) {
    if (gameInProgress()) return;
    switch (item) {
        case EnterLevelItem:
            startAtLevel(nextLevel());
            break;
        case ResetItem:
            // Any answer other than the first button leaves the progress as it is.
            if ((new ZAlert())->confirm("Reset Levels Already Played ?") == ZAlert::FirstButton)
                resetLevelProgress();
            break;
        case PreferencesItem:
            (new PrefsDialog())->open();
            break;
        case BestResultsItem:
            (new BestResultsDialog())->open();
            break;
        case QuitItem:
            // The two pointers are tested separately, so the program can still quit when there is
            // no game window.
            if (gameWindow != nullptr) gameWindow->close();
            if (gApplication != nullptr) gApplication->quit();
            break;
        default:
            break;
    }
}

// --- World menu -----------------------------------------------------------------------------

KolbiLevMenu::KolbiLevMenu() {
    createSubMenu();
    // The worlds are appended first and in order, because doMenuItem takes the item number as the
    // world number.
    for (int world = 1; world <= kWorldCount; ++world)
        appendItem(worldart::worldName(world), 0, 0, nullptr);
    appendSeparator();
    appendItem("My Levels", 0, 0, nullptr);
    // Called from a constructor, this runs the class's own version even if a derived class
    // overrides it.
    updateItems();
}

KolbiLevMenu::~KolbiLevMenu() = default;

const char* KolbiLevMenu::worldName(std::int32_t world) {
    return worldart::worldName(world);
}

void KolbiLevMenu::updateItems() {
    for (std::int32_t item = 1; item <= kWorldCount; ++item) enableItem(item);
    enableItem(kMyLevelsItem);
}

void KolbiLevMenu::doMenuItem(std::int32_t item) {
    if (gameInProgress()) return;
    // This test comes before the range check, which would discard the item because it lies after
    // the worlds.
    if (item == kMyLevelsItem) {
        if (gameWindow != nullptr) gameWindow->startOwnLevels();
        return;
    }
    if (item < 1 || item > kWorldCount) return;
    // Item 3 gives (3 - 1) * 10 + 1 = 21, the first level of the third world.
    startAtLevel(static_cast<std::int16_t>((item - 1) * kLevelsPerWorld + 1));
}
