// The whole game in one run of the program, the way a player goes through it, then the
// program's own end, at which the sanitizer build's leak checker looks at everything the run
// left: start-up with the title and the About box, the help, the preferences, a level finished
// with the arrow keys and the next one entered, a piece lost, the game given up (game over),
// another world, the About box again, and Quit.
#include <filesystem>

#include "AboutDialog.h"
#include "KolbiLevel.h"
#include "KolbiSprite.h"
#include "PrefsDialog.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZMenuManager.h"
#include "ZWindowManager.h"
#include "app_fixture.h"
#include "host.h"
#include "input.h"

namespace {
namespace vk = platform::vk;
constexpr int kEnterWorld = 0, kPreferences = 4, kQuit = 7;

bool pieceReady() {
    KolbiSprite* piece = gameWindow->getLevel()->getPiece();
    return gameWindow->isPlaying() && piece != nullptr && piece->isActive() &&
           !piece->isAppearing();
}
}  // namespace

class WholeGameDeathTest : public AppTest {};

TEST_F(WholeGameDeathTest, APlayerGoesThroughTheGameAndTheProgramEndsWithNothingLost) {
    // Level 1 is finished by one step to the right: the exit lies beside the start.
    writeLevel(1, boardOf('#', {{2, 6, 'S'}, {3, 6, 'X'}, {9, 9, 'e'}}));
    // A fresh process of its own, so that the leak checker sees this run alone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto wholeGame = [&] {
        auto* program = new ScriptedKolbi();
        application = program;
        program->setName("Kolbi!");
        program->setIconID(KolbiApplication::kIconID);
        program->scenario = [&] {
            closeAboutBox();

            // The help: two pictures, each until a key.
            const platform::WindowHandle window = gameWindow->getNativeWindow();
            scriptInput({{[window] { return platform::getWindowMenu(window) == 0; }, [] {}},
                         {after(20), [] { holdKey(vk::Space); }},
                         {after(20), [] { releaseKey(vk::Space); }},
                         {after(20), [] { holdKey(vk::Space); }}});
            useMenu(1, {0});
            releaseKey(vk::Space);
            scriptInput({});
            pumpEvents();

            // The preferences: expert mode off again, and OK.
            useMenu(0, {kPreferences});
            auto* prefs = dynamic_cast<PrefsDialog*>(frontWindow());
            if (prefs == nullptr) std::abort();
            clickControl(*prefs, *prefs->getOkButton());

            // World 1: level 1 finished, level 2 entered; a piece lost there; then Q.
            useMenu(0, {kEnterWorld, 0});
            if (!runUntil(pieceReady)) std::abort();
            holdKey(vk::Right);
            if (!runUntil([] { return gameWindow->getLevelNumber() == 2 && pieceReady(); }))
                std::abort();
            releaseKey(vk::Right);
            typeKey(vk::Escape, nullptr);
            if (!runUntil([] { return gameWindow->getLives() == 4 && pieceReady(); })) std::abort();
            endGame();

            // Another world, left again; the About box from the Help menu.
            useMenu(0, {kEnterWorld, 5});
            if (!runUntil(pieceReady) || gameWindow->getLevelNumber() != 51) std::abort();
            endGame();
            useMenu(1, {2});
            closeAboutBox();

            useMenu(0, {kQuit});
        };
        program->run();
        if (!program->shutDown) std::abort();
        std::fprintf(stderr, "the whole game ran\n");
        delete program;  // the program's end: the leak check, then the process ends
    };
    EXPECT_EXIT(wholeGame(), ::testing::ExitedWithCode(0), "the whole game ran");
}
