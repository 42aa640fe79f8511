// The game tests' world: game folder, host, application, input and pixels.
#include "game_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "KolbiLevel.h"
#include "KolbiRecords.h"
#include "ZAlert.h"
#include "ZApplication.h"
#include "ZButton.h"
#include "ZMachine.h"
#include "ZStaticText.h"
#include "ZWindowManager.h"
#include "clock.h"
#include "files.h"
#include "game_resources.h"
#include "host.h"
#include "input.h"
#include "level_text.h"
#include "picture.h"
#include "synthetic_input.h"

#ifndef KOLBI_DATA_DIR
#error "KOLBI_DATA_DIR names the built Data folder"
#endif

namespace {
// An application whose start-up is the test's scenario; it quits when the scenario returns.
class GameApplication : public ZApplication {
  public:
    std::function<void()> scenario;
    void doStartup() override {
        if (scenario) scenario();
        quit();
    }
    // Answers an alert that waits for the player; runs the test's idle action.
    void doIdle() override {
        // The idle action runs before the alert is looked for, so it also runs, and can see the
        // alert, in the pass that answers it.
        if (idleAction) idleAction();
        // The cast gives null for a front window that is no alert, and so does a missing window
        // manager; both leave the pass with nothing to answer.
        auto* alert = gWindowManager != nullptr
                          ? dynamic_cast<ZAlert*>(gWindowManager->getFrontWindow())
                          : nullptr;
        if (alert == nullptr || !alert->isAlertWaiting()) return;
        // The text is copied before the button is pressed, while the alert is surely still there.
        // An alert without a text control adds an empty string, so the list has one entry for each
        // answered alert.
        alerts.emplace_back(
            alert->getTextControl() != nullptr ? alert->getTextControl()->getText().getText() : "");
        alert->doControl(alert->getButton(1), 1);
    }
    // Static, so that GameTest can reach them without an application object. The alerts stay
    // readable after play returns, until the next SetUp clears them.
    static std::vector<std::string> alerts;
    static std::function<void()> idleAction;
};
std::vector<std::string> GameApplication::alerts;
std::function<void()> GameApplication::idleAction;

std::vector<GameTest::ScriptStep> script;
std::size_t scriptNext = 0;
// The clock when the latest step began or the script was set; after() measures from here.
std::uint32_t lastStepTime = 0;

// Runs as many steps as are due in one call and stops at the first whose condition fails, so a
// later step waits even if its own condition holds. With after(100) and then after(50), the second
// finds 0 ms passed right after the first and waits for a later call.
void runScript() {
    while (scriptNext < script.size() && script[scriptNext].when()) {
        // The index and the time move on before the action runs: an action that pumps the host and
        // so comes back here meets the next step instead of starting this one again.
        const std::size_t step = scriptNext++;
        lastStepTime = platform::clockMilliseconds();
        script[step].action();
    }
}

// The list is made on the heap and never freed, so it still holds the applications while the
// process's statics are destroyed, and a leak checker finds them reachable.
std::vector<GameApplication*>& applications() {
    static auto* list = new std::vector<GameApplication*>();
    return *list;
}
}  // namespace

void GameTest::SetUp() {
    // A copy of the built pictures and sounds (the platform opens a file for this process
    // alone, so tests running side by side cannot share one); the levels are the test's own.
    namespace fs = std::filesystem;
    const fs::path built(KOLBI_DATA_DIR);
    const fs::path data = folder.path() / "Data";
    // Levels starts empty, and the loop below passes over the built one; writeLevel fills it.
    fs::create_directories(data / "Levels");
    for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
        const std::string name = entry.path().filename().string();
        if (name == "Levels" || name == "LEVL.DAT" || name == "PREFS.DAT") continue;
        fs::copy(entry.path(), data / name, fs::copy_options::recursive);
    }
    // The records are the test's own too, in a user folder of the test's.
    platform::setVolumeFolder(platform::kUserVolume, (folder.path() / "user").string());
    KolbiRecords::forgetFailures();
    registerGameResources();  // the sounds
    platform::useSimulatedClock(1000);
    platform::startHost("Kolbi Tests");
    // The seed is shared by the whole process, so it is set back for each test; otherwise the
    // random numbers would depend on the tests run before.
    ZMachine::setRandomSeed(ZMachine::kInitialSeed);
    GameApplication::alerts.clear();
}

std::vector<std::string>& GameTest::answeredAlerts() {
    return GameApplication::alerts;
}

void GameTest::TearDown() {
    // Steps and idle actions may refer to local variables of the test body, which are gone by now,
    // so they are dropped before anything can call them. The old scriptNext does no harm:
    // scriptInput sets it back to 0.
    script.clear();
    platform::setVolumeFolder(platform::kUserVolume, "");
    GameApplication::idleAction = nullptr;
    platform::setHostPumpHook(nullptr);
    // The application object itself lives on in applications(); only the global pointers to the
    // finished run are cleared.
    gApplication = nullptr;
    gameWindow = nullptr;
    platform::stopHost();
    platform::releaseAllKeys();
    // Input state would carry over into the next test, so the pointer goes back to the origin and
    // the cursor counter is brought to 0 from whichever side it is on.
    platform::setPointerPosition(0, 0);
    while (platform::cursorCounter() < 0) platform::changeCursorCounter(true);
    while (platform::cursorCounter() > 0) platform::changeCursorCounter(false);
    platform::useRealClock();
}

void GameTest::play(const std::function<void(KolbiWindow&)>& scenario) {
    auto* application = new GameApplication();
    applications().push_back(application);
    application->setName("Kolbi!");
    // The scenario is held by reference, which is enough because run() returns before play does.
    // The application outlives that reference, so it must not be started again.
    application->scenario = [&scenario] {
        auto* window = new KolbiWindow();
        gameWindow = window;
        window->open();
        // Passes run while doOneEvent answers true, so the scenario starts after the work that
        // opening the window caused; the limit of 1000 ends the wait if there is always more to
        // do.
        for (int i = 0; i < 1000 && gApplication->doOneEvent(); ++i) {
        }
        scenario(*window);
    };
    application->run();
    ZApplication::releaseSingletons();
}

std::vector<std::string> boardOf(char ground, const std::vector<BoardCell>& cells) {
    std::vector<std::string> rows(kBoardRows, std::string(kBoardColumns, ground));
    // at() throws for a cell outside the board instead of writing past a row. The cell {2, 6, 'S'}
    // sets the third character of the seventh row.
    for (const BoardCell& c : cells) rows.at(c.y).at(c.x) = c.tile;
    return rows;
}

// A failed ASSERT returns from this function only, before the file is written; the calling test
// records the failure and runs on.
void GameTest::writeLevel(int n, const std::vector<std::string>& rows) {
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kBoardRows));
    KolbiLevel level;
    for (int y = 0; y < kBoardRows; ++y) {
        ASSERT_EQ(rows[y].size(), static_cast<std::size_t>(kBoardColumns)) << "row " << y;
        for (int x = 0; x < kBoardColumns; ++x) {
            const ObjectCode code = leveltext::codeOfCharacter(rows[y][x]);
            ASSERT_GE(code, 0) << "character '" << rows[y][x] << "'";
            // Cells are numbered row by row: with 20 columns, column 2 of row 6 is cell 2 + 20 * 6
            // = 122.
            level.setCellAt(x + kBoardColumns * y, code);
        }
    }
    ASSERT_TRUE(level.writeLevel(static_cast<std::int16_t>(n), folder.at("Data/Levels").c_str()));
}

void GameTest::runFor(std::uint32_t milliseconds) {
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
    // The loop ends only because the passes move the clock on.
    const std::uint32_t start = platform::clockMilliseconds();
    while (platform::clockMilliseconds() - start < milliseconds) gApplication->doOneEvent();
}

bool GameTest::runUntil(const std::function<bool()>& done, std::uint32_t limit) {
    const std::uint32_t start = platform::clockMilliseconds();
    // The condition is asked before the limit, so one that already holds needs no pass and
    // succeeds even with a limit of 0.
    while (!done()) {
        if (platform::clockMilliseconds() - start >= limit) return false;
        gApplication->doOneEvent();
    }
    return true;
}

bool GameTest::tickUntil(const std::function<bool()>& done, std::uint32_t limit) {
    const std::uint32_t start = platform::clockMilliseconds();
    while (!done()) {
        if (platform::clockMilliseconds() - start >= limit) return false;
        // Calls the window directly, so this loop does not itself go through
        // GameApplication::doIdle, which answers alerts and runs the idle action. It needs the
        // gameWindow that play sets.
        gameWindow->doIdle();
        platform::idlePause();
    }
    return true;
}

void GameTest::scriptInput(std::vector<ScriptStep> steps) {
    // A second call replaces the steps still left from the first.
    script = std::move(steps);
    scriptNext = 0;
    lastStepTime = platform::clockMilliseconds();
    platform::setHostPumpHook(&runScript);
}

void GameTest::duringIdle(std::function<void()> action) {
    GameApplication::idleAction = std::move(action);
}

std::function<bool()> GameTest::after(std::uint32_t milliseconds) {
    // lastStepTime is read when the condition is asked, not when it is made, so a whole list of
    // steps can be built in advance.
    return [milliseconds] { return platform::clockMilliseconds() - lastStepTime >= milliseconds; };
}

std::uint32_t GameTest::now() {
    return platform::clockMilliseconds();
}

void GameTest::holdKey(int virtualKey) {
    platform::injectKey(virtualKey, true);
    platform::pumpHostEvents();
}

void GameTest::releaseKey(int virtualKey) {
    platform::injectKey(virtualKey, false);
    platform::pumpHostEvents();
}

void GameTest::typeKey(int virtualKey, const char* text) {
    platform::injectKeyStroke(virtualKey, text);
}

void GameTest::movePointer(int x, int y) {
    platform::injectPointerMove(x, y);
    platform::pumpHostEvents();
}

void GameTest::holdButton(int x, int y) {
    platform::injectButton(platform::vk::LeftButton, true, x, y);
    platform::pumpHostEvents();
}

void GameTest::releaseButton(int x, int y) {
    platform::injectButton(platform::vk::LeftButton, false, x, y);
    platform::pumpHostEvents();
}

platform::Pixel GameTest::displayPixel(int x, int y) {
    // The position is not checked here, unlike in picturePixel; it must lie on the display.
    const platform::PixelView view = platform::displayPixels();
    return platform::pixelRGB(view.row(y)[x]);
}

platform::Pixel GameTest::picturePixel(const std::string& relative, int x, int y) {
    // Decoded once per test program: the pictures are the build's and do not change.
    static std::map<std::string, platform::Picture> decoded;
    // Reads the built folder, not the test's copy, so an entry stays valid after the folder of the
    // test that loaded it is removed.
    auto found = decoded.find(relative);
    if (found == decoded.end()) {
        std::ifstream in(KOLBI_DATA_DIR "/" + relative + ".BMP", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        platform::Picture picture;
        platform::decodePictureFile(reinterpret_cast<const unsigned char*>(bytes.data()),
                                    bytes.size(), &picture);
        found = decoded.emplace(relative, std::move(picture)).first;
    }
    const platform::Picture& picture = found->second;
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
        return 0xFF000000u;  // no such pixel: matches no display pixel
    // Rows follow each other without padding: in a picture 10 wide, (3, 2) is element 2 * 10 + 3 =
    // 23.
    return platform::pixelRGB(picture.pixels[static_cast<std::size_t>(y) * picture.width + x]);
}

void GameTest::cellPosition(int x, int y, std::int16_t& px, std::int16_t& py) {
    px = static_cast<std::int16_t>(kCellSize * x);
    // The board's top row starts at y 48, so cell (0, 0) gives (0, 48).
    py = static_cast<std::int16_t>(48 + kCellSize * y);
}
