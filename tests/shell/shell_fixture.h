// The shell tests' world: a running host (headless, simulated clock), an application that runs
// its real event loop with the test's scenario as its start-up, and windows and controls that
// record what the framework calls on them.
//
// An application's destructor ends the process, so the applications of these tests are never
// destroyed: each run ends with ZApplication::releaseSingletons and the object is kept (and stays
// reachable) until the process ends. Every whole-application run therefore starts afresh: new
// singletons, a new system window, a new host.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ZApplication.h"
#include "ZControl.h"
#include "ZWindow.h"
#include "ZWindowManager.h"
#include "clock.h"
#include "host.h"
#include "input.h"
#include "messages.h"

// What the recording windows and controls were asked, in order ("name:operation ...").
std::vector<std::string>& callLog();
void logCall(const std::string& entry);
// Whether the idle operations of the recording windows and controls are logged (off by default:
// every idle pass would log them).
void setIdleLogging(bool on);
// The entries that begin with `prefix`, in order.
std::vector<std::string> callsOf(const std::string& prefix);

// An application whose start-up is the test's scenario; it quits when the scenario returns.
class ScenarioApplication : public ZApplication {
  public:
    std::function<void()> scenario;
    // Called at the end of every idle pass (also the ones inside a press on a control).
    std::function<void()> onIdle;
    int idlePasses = 0;
    bool startedUp = false;
    bool shutDown = false;
    int suspends = 0;
    int resumes = 0;

    void doStartup() override;
    void doShutdown() override { shutDown = true; }
    void doIdle() override;
    void doSuspend() override;
    void doResume() override;
};

// A window that logs its event handlers and can fill its content with a colour.
class RecordingWindow : public ZWindow {
  public:
    explicit RecordingWindow(std::string windowName, std::int32_t windowKind = Document,
                             ZRectangle rect = ZRectangle(100, 100, 200, 120));

    void drawContent() override;
    bool doProcessKey(std::int8_t code, std::int16_t modifiers) override;
    void doContentClick(const ZPoint& point, std::int16_t modifiers) override;
    void doIdle() override;
    void doControl(ZControl* control, std::int32_t part) override;

    std::string name;
    bool usesKeys = false;
    ZColor fill = ZColor(0xFFFF, 0xFFFF, 0xFFFF);
    int paints = 0;
};

// A windowless control that logs the press protocol, the target and keys.
class RecordingControl : public ZControl {
  public:
    explicit RecordingControl(std::string controlName,
                              ZRectangle rect = ZRectangle(10, 10, 60, 30));

    void hilite(std::int32_t part, const ZPoint& point) override;
    void unhilite(std::int32_t part, const ZPoint& point) override;
    void trackBegin(const ZPoint& point, std::int16_t modifiers, std::int32_t part) override;
    void trackEnd(std::int32_t part) override;
    void doControlTrack(const ZPoint& point, std::int16_t modifiers, std::int32_t part) override;
    void clicked(std::int32_t part) override;
    void afterTrack(std::int32_t part) override;
    bool tracksItself() override { return selfTracking; }
    bool wantsTarget() override { return takesTarget; }
    bool loseTarget() override;
    bool becomeTarget() override;
    void activate() override;
    void doIdle() override;
    bool doProcessKey(std::int8_t character, std::int16_t modifiers) override;

    std::string name;
    bool takesTarget = false;
    bool usesKeys = false;
    bool selfTracking = false;
};

class ShellTest : public ::testing::Test {
  public:
    // Passes of the event loop until one finds no message (at most `limit`).
    static void pumpEvents(int limit = 10000);

  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a whole application (singletons, classes, system window, the loop) whose start-up
    // is `scenario`; returns after the loop and doShutdown, with the singletons released.
    ScenarioApplication& runApplication(std::function<void()> scenario);

    // A left click (press and release) at a screen point, handled.
    static void click(int x, int y);
    // The screen point of a window-local point of an open window.
    static ZPoint screenPoint(ZWindow& window, int x, int y);
    // The manager's front-to-back order by window title.
    static std::vector<std::string> order();
    // The platform's order of the framework windows, front first, by window title.
    static std::vector<std::string> platformOrder();

    ScenarioApplication* application = nullptr;
};
