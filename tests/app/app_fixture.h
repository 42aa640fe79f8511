// The whole program's tests: the game tests' folder (the built pictures and sounds, here with the
// built levels too; the records are the test's own) and the real KolbiApplication, whose start-up
// runs as the program's does and is followed by the test's scenario in the event loop.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "KolbiApplication.h"
#include "KolbiWindow.h"
#include "game_fixture.h"

// The program's application with the test's scenario after its start-up; the run ends when the
// scenario returns (or earlier, when the scenario quits through the File menu).
class ScriptedKolbi : public KolbiApplication {
  public:
    std::function<void()> scenario;
    // Called at the end of every idle pass, also those inside the loops of alerts and dialogs.
    std::function<void()> onIdle;
    bool shutDown = false;
    void doStartup() override;
    void doShutdown() override;
    void doIdle() override;
};

class AppTest : public GameTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The whole program: start-up (title, About box), the scenario, the end of the run.
    ScriptedKolbi& runProgram(const std::function<void()>& scenario);

    // Passes of the event loop until one finds no message.
    static void pumpEvents();
    // A key press and release with its character, handled.
    static void pressKey(int virtualKey, const char* text);
    // A left click at a point of the display, handled.
    static void click(int x, int y);
    // A click on a control of an open window, handled.
    static void clickControl(ZWindow& window, const ZControl& control);

    // Opens the bar's menu at `title` (0 File, 1 Help) with a click and walks `path`: the item
    // positions (from 0, separators counted) to click in each drop-down as it is shown; when the
    // path runs out, a click beside the menus closes them. `seen` receives the item texts of each
    // drop-down shown, in order.
    static void useMenu(int title, const std::vector<int>& path,
                        std::vector<std::vector<std::string>>* seen = nullptr);
    // The texts of the File menu as it opens now (the menu is closed again).
    static std::vector<std::string> fileMenuTexts();
    // The window that carries the menu bar (the game window, or the backdrop).
    static ZWindow& barWindow();
    // The front window (the About box, a dialog, an alert, or the game window), or null.
    static ZWindow* frontWindow();
    // The About box that the start-up opened, closed with its OK button.
    static void closeAboutBox();

    // The records' bytes ("" when missing), and writing them.
    std::string progressRecord() const { return folder.readBytes("user/LEVL.DAT"); }
    std::string prefsRecord() const { return folder.readBytes("user/PREFS.DAT"); }
    void writeProgress(const std::string& bytes) const {
        folder.writeBytes("user/LEVL.DAT", bytes);
    }
    void writePrefsRecord(const std::string& bytes) const {
        folder.writeBytes("user/PREFS.DAT", bytes);
    }

    // Answers the next alert that is shown with the key (Return for OK, Escape for Cancel),
    // from inside its loop; its text goes to `text`.
    void answerNextAlert(int virtualKey, const char* character, std::string* text);
    // The game started by a menu: playing, at that level.
    static void expectPlaying(int levelNumber);
    // Ends the game in progress with Q and waits for the title.
    static void endGame();

    ScriptedKolbi* application = nullptr;
};
