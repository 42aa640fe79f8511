// The File menu and the world menu.
#include "KolbiMenus.h"

#include <cstdint>

#include "KolbiProgress.h"
#include "KolbiWindow.h"
#include "PrefsDialog.h"
#include "ZAlert.h"
#include "ZApplication.h"

namespace {
constexpr std::int32_t kLevelsPerWorld = 10;

const char* const kWorldNames[KolbiLevMenu::kWorldCount] = {
    "Metallic",   "Wood",       "Marble",  "Maya",  "1994",
    "Underwater", "Stonehenge", "Solaris", "Chess", "Black"};

// The commands wait for the title picture: nothing is chosen while a game is in progress (a
// command queued before the game started arrives too late).
bool gameInProgress() {
    return gameWindow != nullptr && gameWindow->isPlaying();
}

void startAtLevel(std::int32_t levelNumber) {
    if (gameWindow == nullptr) return;
    // The start brings the number into 1..100; it must reach it whole. The record holds any
    // 16-bit number, and the one after 32767 would wrap round to a negative level.
    if (levelNumber > INT16_MAX) levelNumber = INT16_MAX;
    if (levelNumber < INT16_MIN) levelNumber = INT16_MIN;
    gameWindow->setLevelNumber(static_cast<std::int16_t>(levelNumber));
    gameWindow->startGame();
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
    appendSeparator();
    appendItem("Quit", 0, 0, nullptr);
}

KolbiFileMenu::~KolbiFileMenu() = default;

void KolbiFileMenu::updateItems() {
    static constexpr std::int32_t kCommands[] = {EnterWorldItem, EnterLevelItem, ResetItem,
                                                 PreferencesItem, QuitItem};
    if (gameInProgress()) {
        for (std::int32_t item : kCommands) disableItem(item);
        return;
    }
    ZString number;
    number.setInteger(readLevelProgress() + 1);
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
            // The player goes on at the level after the highest one finished; the start brings
            // the number into 1..100.
            startAtLevel(readLevelProgress() + 1);
            break;
        case ResetItem:
            if ((new ZAlert())->confirm("Reset Levels Already Played ?") == ZAlert::FirstButton)
                resetLevelProgress();
            break;
        case PreferencesItem:
            (new PrefsDialog())->open();
            break;
        case QuitItem:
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
    for (const char* name : kWorldNames) appendItem(name, 0, 0, nullptr);
    appendSeparator();
    appendItem("My Levels", 0, 0, nullptr);
    updateItems();
}

KolbiLevMenu::~KolbiLevMenu() = default;

const char* KolbiLevMenu::worldName(std::int32_t world) {
    if (world < 1 || world > kWorldCount) return "";
    return kWorldNames[world - 1];
}

void KolbiLevMenu::updateItems() {
    for (std::int32_t item = 1; item <= kWorldCount; ++item) enableItem(item);
    enableItem(kMyLevelsItem);
}

void KolbiLevMenu::doMenuItem(std::int32_t item) {
    if (gameInProgress()) return;
    if (item == kMyLevelsItem) {
        if (gameWindow != nullptr) gameWindow->startOwnLevels();
        return;
    }
    if (item < 1 || item > kWorldCount) return;
    startAtLevel((item - 1) * kLevelsPerWorld + 1);
}
