// The File menu and the world menu in the whole program: the items and their state, the level
// to continue at and the progress behind it, the worlds, Reset, Preferences, and commands that
// arrive while a game is in progress.
#include <filesystem>

#include "KolbiApplication.h"
#include "KolbiMenus.h"
#include "KolbiOwnLevels.h"
#include "PrefsDialog.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZMenuBar.h"
#include "ZMenuManager.h"
#include "ZWindowManager.h"
#include "app_fixture.h"
#include "hex_bytes.h"
#include "host.h"
#include "input.h"
#include "messages.h"

using Strings = std::vector<std::string>;
namespace vk = platform::vk;

namespace {
KolbiFileMenu& fileMenu() {
    auto* menu = dynamic_cast<KolbiFileMenu*>(
        static_cast<ZMenu*>(static_cast<KolbiApplication*>(gApplication)->getMenuBar()->getAt(0)));
    EXPECT_NE(menu, nullptr);
    return *menu;
}

// A command as a click on the item or its shortcut would post it.
void postCommand(ZMenu& menu, std::int32_t item) {
    platform::postMessage(gameWindow->getNativeWindow(), platform::message::Command,
                          static_cast<std::uintptr_t>(menu.getMenuID() * 256 + item));
}

// The File menu's items, counted from 0.
constexpr int kEnterWorld = 0, kEnterLevel = 1, kReset = 2, kPreferences = 4;
// The world menu's "My Levels", after the ten worlds and a separator.
constexpr int kMyLevelsPosition = 11;
}  // namespace

class Menus : public AppTest {
  protected:
    // After the About box: a menu walk.
    void startProgram(const std::function<void()>& scenario) {
        runProgram([&] {
            closeAboutBox();
            scenario();
        });
    }
};

TEST_F(Menus, TheFileMenuShowsTheNextLevelAndItsFirstOpeningMakesTheRecord) {
    startProgram([&] {
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "user/LEVL.DAT"));
        std::vector<Strings> seen;
        useMenu(0, {kEnterWorld}, &seen);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0], (Strings{"&Enter World", "Enter Level (1)", "Reset...", "",
                                    "Preferences...", "Best Results...", "", "Quit"}));
        EXPECT_EQ(seen[1], (Strings{"Metallic", "Wood", "Marble", "Maya", "1994", "Underwater",
                                    "Stonehenge", "Solaris", "Chess", "Black", "", "My Levels"}));
        EXPECT_EQ(progressRecord(), hexBytes("00 00"));
        // Every command is enabled on the title; no item has a shortcut.
        KolbiFileMenu& file = fileMenu();
        for (std::int32_t item : {1, 2, 3, 5, 6, 8}) EXPECT_TRUE(file.isItemEnabled(item)) << item;
        for (std::int32_t item = 1; item <= 10; ++item)
            EXPECT_TRUE(file.getWorldMenu()->isItemEnabled(item));
        EXPECT_FALSE(gameWindow->isPlaying());
    });
}

TEST_F(Menus, EnterLevelContinuesAfterTheHighestLevelFinished) {
    struct Case {
        const char* record;
        const char* shown;
        int started;
    } cases[] = {
        {"00 0C", "Enter Level (13)", 13},
        {"00 63", "Enter Level (100)", 100},
        {"00 64", "Enter Level (100)", 100},  // every level done: the last one again
        // Out of range: the nearest sound number, never shown as it stands.
        {"00 C8", "Enter Level (100)", 100},
        {"7F FF", "Enter Level (100)", 100},
        {"FF F6", "Enter Level (1)", 1},
        {"80 00", "Enter Level (1)", 1},
        {"2A", "Enter Level (1)", 1},  // a record cut short holds no progress
    };
    startProgram([&] {
        for (const Case& c : cases) {
            writeProgress(hexBytes(c.record));
            EXPECT_EQ(fileMenuTexts().at(kEnterLevel), c.shown) << c.record;
            useMenu(0, {kEnterLevel});
            expectPlaying(c.started);
            endGame();
        }
    });
}

TEST_F(Menus, FinishedLevelsGrowTheRecordThatTheMenuShows) {
    writeProgress(hexBytes("00 0C"));
    startProgram([&] {
        // Level 9 finished with 12 recorded: the record stays.
        gameWindow->setLevelNumber(9);
        gameWindow->startGame();
        gameWindow->signalLevelDone();
        ASSERT_TRUE(runUntil([] { return gameWindow->getLevelNumber() == 10; }));
        EXPECT_EQ(progressRecord(), hexBytes("00 0C"));
        endGame();
        // Level 12, reached through the menu, finished: 00 0C again; 13 then shows 14.
        writeProgress(hexBytes("00 0B"));
        useMenu(0, {kEnterLevel});
        expectPlaying(12);
        gameWindow->signalLevelDone();
        ASSERT_TRUE(runUntil([] { return gameWindow->getLevelNumber() == 13; }));
        EXPECT_EQ(progressRecord(), hexBytes("00 0C"));
        gameWindow->signalLevelDone();
        ASSERT_TRUE(runUntil([] { return gameWindow->getLevelNumber() == 14; }));
        endGame();
        EXPECT_EQ(fileMenuTexts().at(kEnterLevel), "Enter Level (14)");
    });
}

TEST_F(Menus, EachWorldStartsAtItsFirstLevelWhateverWasReached) {
    writeProgress(hexBytes("00 32"));
    startProgram([&] {
        for (int world : {2, 1, 10}) {
            useMenu(0, {kEnterWorld, world - 1});
            expectPlaying((world - 1) * 10 + 1);
            EXPECT_EQ(gameWindow->getCurrentWorld(), world);
            endGame();
        }
        EXPECT_EQ(progressRecord(), hexBytes("00 32"));
    });
}

TEST_F(Menus, MyLevelsPlaysThePlayersOwnLevelsOrSaysWhereTheyGo) {
    KolbiOwnLevels::setUserFolder(folder.at("user"));
    writeProgress(hexBytes("00 32"));
    startProgram([&] {
        // None yet: a note that names the folder, and no game.
        std::string note;
        answerNextAlert(vk::Return, "\r", &note);
        useMenu(0, {kEnterWorld, kMyLevelsPosition});
        EXPECT_NE(note.find(folder.at("user/levels")), std::string::npos) << note;
        EXPECT_FALSE(gameWindow->isPlaying());

        std::string text = "; Mine\n";
        for (int y = 0; y < kBoardRows; ++y)
            text += y == 6 ? "##SX################\n" : "####################\n";
        folder.writeBytes("user/levels/021.txt", text);
        useMenu(0, {kEnterWorld, kMyLevelsPosition});
        EXPECT_TRUE(gameWindow->isPlayingLevelFile());
        EXPECT_EQ(gameWindow->getCurrentWorld(), 3);
        endGame();
        EXPECT_EQ(progressRecord(), hexBytes("00 32"));
    });
    KolbiOwnLevels::setUserFolder("");
}

TEST_F(Menus, ResetAsksAndOnlyOkForgetsTheProgress) {
    writeProgress(hexBytes("00 2A"));
    startProgram([&] {
        std::string question;
        answerNextAlert(vk::Escape, "\x1b", &question);
        useMenu(0, {kReset});
        EXPECT_EQ(question, "Reset Levels Already Played ?");
        EXPECT_EQ(progressRecord(), hexBytes("00 2A"));
        EXPECT_EQ(frontWindow(), gameWindow);

        answerNextAlert(vk::Return, "\r", nullptr);
        useMenu(0, {kReset});
        EXPECT_EQ(progressRecord(), hexBytes("00 00"));
        EXPECT_EQ(fileMenuTexts().at(kEnterLevel), "Enter Level (1)");
    });
}

TEST_F(Menus, PreferencesFromTheMenuStoreOnlyWithOk) {
    startProgram([&] {
        EXPECT_EQ(prefsRecord(), hexBytes("01 01 00"));
        for (bool ok : {false, true}) {
            useMenu(0, {kPreferences});
            auto* dialog = dynamic_cast<PrefsDialog*>(frontWindow());
            ASSERT_NE(dialog, nullptr);
            clickControl(*dialog, *dialog->getExpertBox());
            clickControl(*dialog, *dialog->getEffectsBox());
            if (ok)
                clickControl(*dialog, *dialog->getOkButton());
            else
                pressKey(vk::Escape, "\x1b");
            EXPECT_EQ(frontWindow(), gameWindow);
            EXPECT_EQ(gameWindow->getExpertMode(), ok);
            EXPECT_EQ(prefsRecord(), hexBytes(ok ? "00 01 01" : "01 01 00"));
        }
    });
}

TEST_F(Menus, CommandsThatArriveDuringAGameAreIgnored) {
    writeProgress(hexBytes("00 05"));
    startProgram([&] {
        useMenu(0, {kEnterWorld, 0});
        expectPlaying(1);
        // The bar is off the window while the game runs.
        EXPECT_EQ(platform::getWindowMenu(gameWindow->getNativeWindow()), 0u);
        KolbiFileMenu& file = fileMenu();
        // Queued commands: a world, the next level, Reset, Preferences, Quit, the help and the
        // About box.
        ZMenu& help = *static_cast<KolbiApplication*>(gApplication)->getMenuBar()->getHelpMenu();
        postCommand(help, 1);
        postCommand(help, 3);
        postCommand(*file.getWorldMenu(), 2);
        postCommand(file, KolbiFileMenu::EnterLevelItem);
        postCommand(file, KolbiFileMenu::ResetItem);
        postCommand(file, KolbiFileMenu::PreferencesItem);
        postCommand(file, KolbiFileMenu::QuitItem);
        pumpEvents();
        expectPlaying(1);
        EXPECT_EQ(frontWindow(), gameWindow);
        EXPECT_EQ(progressRecord(), hexBytes("00 05"));
        // And the menu's items are greyed should it open.
        gMenuManager->updateMenus();
        for (std::int32_t item : {1, 2, 3, 5, 6, 8}) EXPECT_FALSE(file.isItemEnabled(item)) << item;
        endGame();
        // On the title they come back, with the next level's number.
        EXPECT_EQ(fileMenuTexts().at(kEnterLevel), "Enter Level (6)");
        for (std::int32_t item : {1, 2, 3, 5, 6, 8}) EXPECT_TRUE(file.isItemEnabled(item)) << item;
    });
}
