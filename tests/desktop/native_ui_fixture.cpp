// The native-interface test fixture.
#include "native_ui_fixture.h"
#include "synthetic_input.h"

#include <algorithm>

#include "clock.h"

using namespace platform;

// Gives each test a host of its own on a simulated clock, and records what its windows receive.
// The window procedure and the menu observer are plain functions without an object, so they find
// the running test through this pointer, which SetUp sets and TearDown clears. The input helpers
// just inject; nothing is handled until runQueue or another message loop takes the messages.
NativeUiTest* NativeUiTest::current = nullptr;

namespace {
// The opening is recorded first, so its index is the size less one: the first menu runs step 0.
// Openings past the end of the list, or with an empty step, are recorded and nothing more.
void observeMenu(MenuHandle menu, WindowHandle popup) {
    NativeUiTest* t = NativeUiTest::current;
    if (t == nullptr) return;
    t->menusOpened.push_back(menu);
    std::size_t step = t->menusOpened.size() - 1;
    if (step < t->onMenuOpen.size() && t->onMenuOpen[step]) t->onMenuOpen[step](menu, popup);
}
}  // namespace

void NativeUiTest::SetUp() {
    useSimulatedClock(1000);
    startHost("Test");
    current = this;
    setMenuObserver(observeMenu);
}

void NativeUiTest::TearDown() {
    setMenuObserver(nullptr);
    current = nullptr;
    stopHost();
    // A key a test left down would otherwise still count as held in the next one.
    releaseAllKeys();
    useRealClock();
}

std::intptr_t NativeUiTest::recorder(WindowHandle window, std::uint32_t message,
                                     std::uintptr_t wParam, std::intptr_t lParam) {
    // The check covers messages that arrive while no test is current, as during stopHost in
    // TearDown.
    if (current != nullptr) current->messages.push_back({window, message, wParam, lParam});
    return defaultWindowProcedure(window, message, wParam, lParam);
}

WindowHandle NativeUiTest::makeWindow(PixelRect client, bool withMenu) {
    WindowDescription d;
    d.title = "Window";
    d.style = kFramedStyle;
    d.outer = outerRectForClient(client, d.style, 0, withMenu);
    d.procedure = recorder;
    WindowHandle w = createWindow(d);
    showWindow(w, ShowCommand::Show);
    return w;
}

void NativeUiTest::runQueue() {
    Message m;
    // The bound ends the loop even if a window keeps posting messages to itself.
    for (int guard = 0; guard < 10000 && takeMessage(&m); ++guard) {
        taken.push_back(m);
        translateMessage(m);
        dispatchMessage(m);
    }
}

void NativeUiTest::click(int x, int y) {
    injectPointerMove(x, y);
    injectButton(vk::LeftButton, true, x, y);
    injectButton(vk::LeftButton, false, x, y);
}

void NativeUiTest::moveTo(int x, int y) {
    injectPointerMove(x, y);
}

void NativeUiTest::key(int virtualKey, const char* text) {
    injectKeyStroke(virtualKey, text);
}
void NativeUiTest::keyDown(int virtualKey) {
    injectKey(virtualKey, true);
}
void NativeUiTest::keyUp(int virtualKey) {
    injectKey(virtualKey, false);
}

void NativeUiTest::chord(int modifier, int virtualKey) {
    injectKey(modifier, true);
    injectKey(virtualKey, true);
    injectKey(virtualKey, false);
    injectKey(modifier, false);
}

std::vector<RecordedMessage> NativeUiTest::received(
    std::initializer_list<std::uint32_t> numbers) const {
    std::vector<RecordedMessage> out;
    for (const auto& r : messages)
        if (std::find(numbers.begin(), numbers.end(), r.message) != numbers.end()) out.push_back(r);
    return out;
}

std::vector<std::uintptr_t> NativeUiTest::commands() const {
    std::vector<std::uintptr_t> out;
    for (const auto& r : received({message::Command})) out.push_back(r.wParam);
    return out;
}
