// A running host (headless, simulated clock) for the tests of native menus and controls: a
// top-level window whose procedure records what it receives, and input helpers that go the
// host's injected way.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "desktop_windows.h"
#include "host.h"
#include "input.h"
#include "menus.h"
#include "messages.h"

struct RecordedMessage {
    platform::WindowHandle window;
    std::uint32_t message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
};

class NativeUiTest : public ::testing::Test {
  public:
    void SetUp() override;
    void TearDown() override;

    // A shown, active top-level window with a caption and the recording procedure; its client
    // area is `client`, counting a menu bar in the frame when `withMenu`.
    platform::WindowHandle makeWindow(platform::PixelRect client, bool withMenu);
    // Takes, translates and dispatches until nothing is waiting.
    void runQueue();

    // Injected input.
    void click(int x, int y);
    void moveTo(int x, int y);
    void key(int virtualKey, const char* text = nullptr);  // press and release
    void keyDown(int virtualKey);
    void keyUp(int virtualKey);
    // A key pressed with a modifier held (vk::Control, vk::Shift, vk::Menu).
    void chord(int modifier, int virtualKey);

    // The recorded messages with one of these numbers, in order.
    std::vector<RecordedMessage> received(std::initializer_list<std::uint32_t> numbers) const;
    // The commands (wParam of message::Command) the window received, in order.
    std::vector<std::uintptr_t> commands() const;
    // The messages the program's loop took (what runQueue saw), in order.
    std::vector<platform::Message> taken;

    // Steps run when a menu opens, one per opening, in order (the observer's work).
    std::vector<std::function<void(platform::MenuHandle, platform::WindowHandle)>> onMenuOpen;
    std::vector<platform::MenuHandle> menusOpened;

    static std::intptr_t recorder(platform::WindowHandle window, std::uint32_t message,
                                  std::uintptr_t wParam, std::intptr_t lParam);
    static NativeUiTest* current;
    std::vector<RecordedMessage> messages;
};

constexpr std::uint32_t kFramedStyle =
    platform::style::Popup | platform::style::Caption | platform::style::SystemMenu;
