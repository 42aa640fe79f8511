// The game tests' world: a game folder (a copy of the built pictures, level files written by the
// test), a headless host under the simulated clock with a fixed random seed, and a real
// application whose start-up makes and opens the game window and then runs the test's scenario
// in the event loop.
//
// An application's destructor ends the process, so these applications are never destroyed: each
// run ends with ZApplication::releaseSingletons and the object is kept until the process ends.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "KolbiWindow.h"
#include "ZPoint.h"
#include "pixels.h"
#include "temp_folder.h"

// Points in failure messages.
inline void PrintTo(const ZPoint& point, std::ostream* out) {
    *out << "(" << point.getX() << ", " << point.getY() << ")";
}

// A cell of a test board: its column, its row and its level-legend character.
struct BoardCell {
    int x;
    int y;
    char tile;
};
// 13 rows of 20 characters for GameTest::writeLevel: `ground` everywhere, then `cells` in order
// (a later cell over an earlier one).
std::vector<std::string> boardOf(char ground, const std::vector<BoardCell>& cells);

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

  public:
    // A whole run of the application: singletons, the system window, the game window (made,
    // kept in gameWindow and opened as the start-up does it), the scenario, quit.
    void play(const std::function<void(KolbiWindow&)>& scenario);

    // Level n of the game folder from 13 rows of 20 characters of the level legend.
    void writeLevel(int n, const std::vector<std::string>& rows);

    // Passes of the event loop while the simulated clock advances by `milliseconds`.
    static void runFor(std::uint32_t milliseconds);
    // Passes of the event loop until `done` answers true (false when `limit` ms pass first).
    static bool runUntil(const std::function<bool()>& done, std::uint32_t limit = 60000);
    // The game window's play tick alone until `done` (the piece's sequences wait so).
    static bool tickUntil(const std::function<bool()>& done, std::uint32_t limit = 60000);

    // Input through the host, as a real keyboard and mouse would give it. A key or button held
    // or released and a pointer moved are read in at once (the key table shows them); a typed
    // key is taken in at the next pump.
    static void holdKey(int virtualKey);
    static void releaseKey(int virtualKey);
    // A key press and release with the character it types (for the game keys).
    static void typeKey(int virtualKey, const char* text);
    static void movePointer(int x, int y);
    static void holdButton(int x, int y);
    static void releaseButton(int x, int y);

    // Input that arrives while the program polls without running its loop (waitForClickOrKey,
    // the spoken title): each step's action runs at the first reading of the host's events (once
    // per pass of the loop and in every idle pause) at which its `when` holds, the steps in
    // order.
    struct ScriptStep {
        std::function<bool()> when;
        std::function<void()> action;
    };
    static void scriptInput(std::vector<ScriptStep> steps);
    // Runs at the end of every idle pass of the application, also those that the game's own
    // waits run (a level's pauses, the pause after a lost piece), until the test ends.
    static void duringIdle(std::function<void()> action);
    // A step's condition: `milliseconds` after the previous step ran (or the script began).
    static std::function<bool()> after(std::uint32_t milliseconds);
    static std::uint32_t now();

    // The framework's alerts shown during the run ("Class::method: message"): each is answered
    // with its first button at its first idle pass, so that no test waits for a player.
    static std::vector<std::string>& answeredAlerts();

    // A pixel of the composed display (top byte masked).
    static platform::Pixel displayPixel(int x, int y);
    // A pixel of a data-folder picture (Data/<relative>.BMP), as the platform decodes it.
    static platform::Pixel picturePixel(const std::string& relative, int x, int y);
    // The board cell's pixel position.
    static void cellPosition(int x, int y, std::int16_t& px, std::int16_t& py);

  protected:
    TempFolder folder{true};
};
