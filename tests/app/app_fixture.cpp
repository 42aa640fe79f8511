// The whole program's tests: game folder, application, menus and input.
#include "app_fixture.h"

#include <filesystem>

#include "AboutDialog.h"
#include "ZAlert.h"
#include "ZApplication.h"
#include "ZButton.h"
#include "ZControl.h"
#include "ZMenuManager.h"
#include "ZStaticText.h"
#include "ZWindowManager.h"
#include "desktop_testing.h"
#include "host.h"
#include "input.h"
#include "menus.h"
#include "synthetic_input.h"

namespace {
namespace fs = std::filesystem;
namespace vk = platform::vk;

// Runs the real application with a test's scenario called from its start-up, and gives tests
// helpers that inject input and then pump the event loop until it is idle. Menus and alerts run
// loops of their own, so they are answered from inside: menuShown clicks through the path that
// useMenu left in `walk`, and answerNextAlert hangs a one-time reply on onIdle. Both hooks are
// cleared after use, because they refer to data of the call that set them.
std::vector<ScriptedKolbi*>& applications() {
    static auto* list = new std::vector<ScriptedKolbi*>();
    return *list;
}

// The Data folder the build made beside the program: the tests live in tests/ next to it.
fs::path builtDataFolder() {
    // Found from the running program's own path, so the working directory does not matter.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "Data";
}

// A 1 x 1 rectangle whose left and top are the point to click; odd sizes round down, so a width of
// 25 gives left + 12.
platform::PixelRect centre(const platform::PixelRect& r) {
    return platform::makeRect(r.left + r.width / 2, r.top + r.height / 2, 1, 1);
}

// Only injects the input; click and useMenu pump the events afterwards, while menuShown leaves
// that to the menu loop it is called from.
void pressAt(int x, int y) {
    platform::injectPointerMove(x, y);
    platform::injectButton(vk::LeftButton, true, x, y);
    platform::injectButton(vk::LeftButton, false, x, y);
}

// What the menu walk does each time a drop-down is shown (inside the platform's menu loop).
struct MenuWalk {
    std::vector<int> path;
    std::size_t step = 0;
    std::vector<std::vector<std::string>>* seen = nullptr;
};
// Points at a local of useMenu while a menu is being walked, and is null otherwise.
MenuWalk* walk = nullptr;

void menuShown(platform::MenuHandle menu, platform::WindowHandle popup) {
    if (walk == nullptr) return;
    if (walk->seen != nullptr) {
        std::vector<std::string> texts;
        for (int i = 0; i < platform::menuItemCount(menu); ++i)
            texts.push_back(platform::getMenuItemText(menu, i));
        walk->seen->push_back(texts);
    }
    if (walk->step >= walk->path.size()) {
        // Beside every menu, on no window's title: closes them and chooses nothing.
        const int height = platform::displayPixels().height;
        pressAt(1, height - 2);
        return;
    }
    const platform::PixelRect at = centre(platform::menuItemRect(popup, walk->path[walk->step]));
    // Moves on before the click, so the drop-down it opens uses the next position: path {2, 0}
    // clicks item 2 in the first menu and item 0 in the second.
    ++walk->step;
    pressAt(at.left, at.top);
}
}  // namespace

void ScriptedKolbi::doStartup() {
    KolbiApplication::doStartup();
    if (scenario) scenario();
    // The scenario has handled its own events by now, so the run can end.
    quit();
}

void ScriptedKolbi::doIdle() {
    KolbiApplication::doIdle();
    if (onIdle) onIdle();
}

void ScriptedKolbi::doShutdown() {
    shutDown = true;
    KolbiApplication::doShutdown();
}

void AppTest::SetUp() {
    // Goes first, because the copies below need the test's folder to exist.
    GameTest::SetUp();
    // The game's own levels (copies, as the pictures are): the worlds start where the menus say.
    const fs::path levels = builtDataFolder() / "Levels";
    for (const fs::directory_entry& entry : fs::directory_iterator(levels))
        fs::copy(entry.path(), folder.path() / "Data" / "Levels" / entry.path().filename());
}

void AppTest::TearDown() {
    // Repeats useMenu's clean-up for a test that an exception ended early, when `walk` would still
    // point at a dead local.
    platform::setMenuObserver(nullptr);
    walk = nullptr;
    GameTest::TearDown();
}

ScriptedKolbi& AppTest::runProgram(const std::function<void()>& scenario) {
    application = new ScriptedKolbi();
    applications().push_back(application);
    application->setName("Kolbi!");
    application->setIconID(KolbiApplication::kIconID);
    // Must be set before run, which calls doStartup.
    application->scenario = scenario;
    application->run();
    ZApplication::releaseSingletons();
    return *application;
}

void AppTest::pumpEvents() {
    // The limit ends the loop even if messages keep coming.
    for (int i = 0; i < 100000 && gApplication->doOneEvent(); ++i) {
    }
}

void AppTest::pressKey(int virtualKey, const char* text) {
    platform::injectKeyStroke(virtualKey, text);
    pumpEvents();
}

void AppTest::click(int x, int y) {
    pressAt(x, y);
    pumpEvents();
}

void AppTest::clickControl(ZWindow& window, const ZControl& control) {
    const ZRectangle& r = control.getBounds();
    ZPoint p(static_cast<std::int16_t>(r.getLeft() + r.getWidth() / 2),
             static_cast<std::int16_t>(r.getTop() + r.getHeight() / 2));
    // The bounds are in the window's coordinates; this turns the point into display coordinates in
    // place.
    window.localToScreen(p);
    click(p.getX(), p.getY());
}

void AppTest::useMenu(int title, const std::vector<int>& path,
                      std::vector<std::vector<std::string>>* seen) {
    MenuWalk menuWalk;
    menuWalk.path = path;
    menuWalk.seen = seen;
    walk = &menuWalk;
    // In place before the click, since the drop-downs are shown, and menuShown called, while
    // pumpEvents runs.
    platform::setMenuObserver(menuShown);
    const platform::PixelRect at =
        centre(platform::menuBarTitleRect(barWindow().getNativeWindow(), title));
    pressAt(at.left, at.top);
    pumpEvents();
    platform::setMenuObserver(nullptr);
    walk = nullptr;
}

std::vector<std::string> AppTest::fileMenuTexts() {
    std::vector<std::vector<std::string>> seen;
    useMenu(0, {}, &seen);
    // With an empty path the first drop-down is closed at once, so its texts are the ones wanted;
    // the list is empty if no menu opened.
    return seen.empty() ? std::vector<std::string>() : seen.front();
}

ZWindow& AppTest::barWindow() {
    ZWindow* carrier = gMenuManager->getActiveMenuBarWindow();
    return carrier != nullptr ? *carrier : *gameWindow;
}

ZWindow* AppTest::frontWindow() {
    return gWindowManager != nullptr ? gWindowManager->getFrontWindow() : nullptr;
}

void AppTest::closeAboutBox() {
    auto* about = dynamic_cast<AboutDialog*>(frontWindow());
    ASSERT_NE(about, nullptr);
    clickControl(*about, *about->getOkButton());
    ASSERT_EQ(dynamic_cast<AboutDialog*>(frontWindow()), nullptr);
}

void AppTest::answerNextAlert(int virtualKey, const char* character, std::string* text) {
    // Tried on every idle pass until an alert is front and waiting. `text` is kept as a pointer,
    // so the string must live until then.
    application->onIdle = [this, virtualKey, character, text] {
        auto* alert = dynamic_cast<ZAlert*>(frontWindow());
        if (alert == nullptr || !alert->isAlertWaiting()) return;
        if (text != nullptr) *text = alert->getTextControl()->getText().getText();
        platform::injectKeyStroke(virtualKey, character);
        // Last: this lambda goes with it.
        application->onIdle = nullptr;
    };
}

void AppTest::expectPlaying(int levelNumber) {
    ASSERT_NE(gameWindow, nullptr);
    EXPECT_TRUE(gameWindow->isPlaying());
    EXPECT_EQ(gameWindow->getLevelNumber(), levelNumber);
}

void AppTest::endGame() {
    typeKey('Q', "q");
    ASSERT_TRUE(runUntil([] { return !gameWindow->isPlaying(); }));
    pumpEvents();
}
