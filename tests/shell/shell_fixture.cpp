// The shell tests' world: host, scenario application, recording windows and controls.
#include "shell_fixture.h"
#include "synthetic_input.h"

#include <memory>

#include "ZMouse.h"

namespace {
// Shared by every recording class and emptied in SetUp only. A test that runs several steps clears
// it in between through callLog().
std::vector<std::string> calls;
// Off unless a test asks for it, because idle calls come with the event loop and would mix into
// the logs that tests compare entry by entry.
bool idleLogging = false;
// Applications are never destroyed (their destructor ends the process); they stay here, in a
// list that is itself never destroyed, so that they are still reachable when the process ends.
std::vector<ScenarioApplication*>& applications() {
    static auto* list = new std::vector<ScenarioApplication*>();
    return *list;
}

std::string describePoint(const ZPoint& p) {
    return std::to_string(p.getX()) + "," + std::to_string(p.getY());
}
}  // namespace

// Returns the log itself and not a copy, so that tests can clear it.
std::vector<std::string>& callLog() {
    return calls;
}
void logCall(const std::string& entry) {
    calls.push_back(entry);
}
void setIdleLogging(bool on) {
    idleLogging = on;
}

// Keeps the order of the log. The prefix must match at the very start of an entry, so "file:" does
// not find "file1:callback 2", and an empty prefix returns everything.
std::vector<std::string> callsOf(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& c : calls)
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

// --- The application ------------------------------------------------------------------------

void ScenarioApplication::doStartup() {
    startedUp = true;
    if (scenario) scenario();
    quit();
}

// The hook is optional. Passes are counted before it runs, so it can already see the current one.
void ScenarioApplication::doIdle() {
    ++idlePasses;
    if (onIdle) onIdle();
}

// Counts and then lets the base class do the real work, as doResume does.
void ScenarioApplication::doSuspend() {
    ++suspends;
    ZApplication::doSuspend();
}

void ScenarioApplication::doResume() {
    ++resumes;
    ZApplication::doResume();
}

// --- Recording windows and controls ---------------------------------------------------------

RecordingWindow::RecordingWindow(std::string windowName, std::int32_t windowKind, ZRectangle rect)
    : name(std::move(windowName)) {
    setKind(windowKind);
    // The name doubles as the title, which is how order() and platformOrder() identify the
    // windows.
    setTitle(name.c_str());
    setBounds(rect, true);
}

void RecordingWindow::drawContent() {
    ++paints;
    ZRectangle local;
    getLocalRect(local);
    fillRect(local, fill);
}

// The key is logged as a number, so "o" without modifiers reads "key 111 0". The result tells the
// caller whether the window used the key, as the test has set it.
bool RecordingWindow::doProcessKey(std::int8_t code, std::int16_t modifiers) {
    logCall(name + ":key " + std::to_string(code) + " " + std::to_string(modifiers));
    return usesKeys;
}

void RecordingWindow::doContentClick(const ZPoint& point, std::int16_t modifiers) {
    logCall(name + ":contentClick " + describePoint(point) + " " + std::to_string(modifiers));
}

void RecordingWindow::doIdle() {
    if (idleLogging) logCall(name + ":idle");
}

// A control of another class, or none at all, is logged as "?".
void RecordingWindow::doControl(ZControl* control, std::int32_t part) {
    auto* recording = dynamic_cast<RecordingControl*>(control);
    logCall(name + ":doControl " + (recording != nullptr ? recording->name : "?") + " " +
            std::to_string(part));
}

RecordingControl::RecordingControl(std::string controlName, ZRectangle rect)
    : name(std::move(controlName)) {
    setBounds(rect);
}

// Logged before the base class is called, so that anything the base call triggers appears after
// this entry. Several of the methods below work the same way.
void RecordingControl::hilite(std::int32_t part, const ZPoint& point) {
    logCall(name + ":hilite " + std::to_string(part));
    ZControl::hilite(part, point);
}

void RecordingControl::unhilite(std::int32_t part, const ZPoint& point) {
    logCall(name + ":unhilite " + std::to_string(part));
    ZControl::unhilite(part, point);
}

void RecordingControl::trackBegin(const ZPoint& point, std::int16_t modifiers, std::int32_t part) {
    logCall(name + ":trackBegin " + std::to_string(part) + " " + std::to_string(modifiers));
    ZControl::trackBegin(point, modifiers, part);
}

// Only logged; the base class is not called here, unlike in trackBegin.
void RecordingControl::trackEnd(std::int32_t part) {
    logCall(name + ":trackEnd " + std::to_string(part));
}

void RecordingControl::doControlTrack(const ZPoint& point, std::int16_t modifiers,
                                      std::int32_t part) {
    logCall(name + ":doControlTrack " + std::to_string(part));
    ZControl::doControlTrack(point, modifiers, part);
}

void RecordingControl::clicked(std::int32_t part) {
    logCall(name + ":clicked " + std::to_string(part));
    ZControl::clicked(part);
}

void RecordingControl::afterTrack(std::int32_t part) {
    logCall(name + ":afterTrack " + std::to_string(part));
}

// Logs and answers false without asking the base class, as becomeTarget does.
bool RecordingControl::loseTarget() {
    logCall(name + ":loseTarget");
    return false;
}

bool RecordingControl::becomeTarget() {
    logCall(name + ":becomeTarget");
    return false;
}

void RecordingControl::activate() {
    logCall(name + ":activate");
}

void RecordingControl::doIdle() {
    if (idleLogging) logCall(name + ":idle");
}

bool RecordingControl::doProcessKey(std::int8_t character, std::int16_t modifiers) {
    logCall(name + ":key " + std::to_string(character) + " " + std::to_string(modifiers));
    return usesKeys;
}

// --- The fixture ----------------------------------------------------------------------------

void ShellTest::SetUp() {
    // The log and the idle switch are globals that outlive a test, so they are reset before the
    // next one starts.
    calls.clear();
    idleLogging = false;
    // The simulated clock is in place before the host starts, so nothing in the test begins on
    // real time.
    platform::useSimulatedClock(1000);
    platform::startHost("Shell Tests");
}

void ShellTest::TearDown() {
    // The application object lives on in its list, so the global pointer is cleared by hand to
    // keep the next test from finding it.
    gApplication = nullptr;
    platform::stopHost();
    // Keys and pointer are platform state too. A key left down by a failed test would otherwise
    // change the input of the next one.
    platform::releaseAllKeys();
    platform::setPointerPosition(0, 0);
    platform::useRealClock();
}

ScenarioApplication& ShellTest::runApplication(std::function<void()> scenario) {
    application = new ScenarioApplication();
    // Listed before it runs, so the object is kept however the run ends and the returned reference
    // stays valid.
    applications().push_back(application);
    application->scenario = std::move(scenario);
    application->run();
    // Comes after run() has returned, so that a second call in the same test starts with new
    // managers.
    ZApplication::releaseSingletons();
    return *application;
}

void ShellTest::pumpEvents(int limit) {
    // Stops as soon as there is nothing more to handle. The limit ends the loop when events keep
    // producing further events.
    for (int i = 0; i < limit && gApplication->doOneEvent(); ++i) {
    }
}

// Takes screen coordinates and returns after the click has been handled; screenPoint() converts a
// window's local point for it.
void ShellTest::click(int x, int y) {
    platform::injectPointerMove(x, y);
    platform::injectButton(platform::vk::LeftButton, true, x, y);
    platform::injectButton(platform::vk::LeftButton, false, x, y);
    pumpEvents();
}

ZPoint ShellTest::screenPoint(ZWindow& window, int x, int y) {
    ZPoint p(x, y);
    window.localToScreen(p);
    return p;
}

std::vector<std::string> ShellTest::order() {
    std::vector<std::string> out;
    // Front to back as the window manager sees it. The cap of 64 ends the walk even if the list
    // runs in a circle.
    for (ZWindow* w = gWindowManager->getFrontWindow(); w != nullptr && out.size() < 64;
         w = w->getNext())
        out.emplace_back(w->getTitle().getText());
    return out;
}

std::vector<std::string> ShellTest::platformOrder() {
    std::vector<std::string> out;
    // The same order as the platform sees it, topmost first, for comparison with order(). Windows
    // that the manager does not know are skipped.
    for (platform::WindowHandle h = platform::getTopWindow(); h != 0;
         h = platform::getWindowBehind(h))
        if (ZWindow* w = gWindowManager->findWindow(h)) out.emplace_back(w->getTitle().getText());
    return out;
}
