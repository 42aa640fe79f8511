// The running-host fixture.
#include "host_fixture.h"

#include <algorithm>

using namespace platform;

// Runs each test against a freshly started host on a simulated clock and keeps two records of its
// messages. The window procedure is a static function with no test object to reach, so it finds
// the current test's vector through this pointer, set in SetUp and cleared in TearDown. runQueue
// fills taken with what the loop takes, while recorder fills messages with what reaches the
// windows.
std::vector<ReceivedMessage>* HostTest::log = nullptr;

void HostTest::SetUp() {
    useSimulatedClock(1000);
    startHost("Test");
    log = &messages;
}

void HostTest::TearDown() {
    // Cleared before the host stops, so a message caused by the shutdown is not recorded.
    log = nullptr;
    stopHost();
    releaseAllKeys();
    useRealClock();
}

std::intptr_t HostTest::recorder(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                 std::intptr_t lParam) {
    if (log != nullptr) log->push_back({window, message, wParam, lParam});
    return defaultWindowProcedure(window, message, wParam, lParam);
}

WindowHandle HostTest::makeWindow(PixelRect client, std::uint32_t style,
                                  std::uint32_t extendedStyle) {
    WindowDescription d;
    d.title = "Window";
    d.style = style;
    d.extendedStyle = extendedStyle;
    d.outer = outerRectForClient(client, style, extendedStyle, false);
    d.procedure = recorder;
    WindowHandle w = createWindow(d);
    showWindow(w, ShowCommand::Show);
    return w;
}

void HostTest::runQueue() {
    Message m;
    // The cap of 10000 turns ends a test whose messages keep producing new ones, instead of
    // hanging it.
    for (int guard = 0; guard < 10000 && takeMessage(&m); ++guard) {
        taken.push_back(m);
        translateMessage(m);
        dispatchMessage(m);
    }
}

std::vector<ReceivedMessage> HostTest::received(
    std::initializer_list<std::uint32_t> numbers) const {
    std::vector<ReceivedMessage> out;
    for (const auto& r : messages)
        if (std::find(numbers.begin(), numbers.end(), r.message) != numbers.end()) out.push_back(r);
    return out;
}

std::vector<std::uint32_t> HostTest::receivedNumbers(
    std::initializer_list<std::uint32_t> ignored) const {
    std::vector<std::uint32_t> out;
    for (const auto& r : messages)
        if (std::find(ignored.begin(), ignored.end(), r.message) == ignored.end())
            out.push_back(r.message);
    return out;
}
