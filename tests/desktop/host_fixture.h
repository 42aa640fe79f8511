// A running host (headless under the dummy drivers, simulated clock) and a window procedure
// that records every message it receives, for the window, message and message-box tests.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "clock.h"
#include "desktop_windows.h"
#include "host.h"
#include "input.h"
#include "messages.h"

struct ReceivedMessage {
    platform::WindowHandle window;
    std::uint32_t message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
};

class HostTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A shown, active top-level window with the recording procedure, client area as given.
    platform::WindowHandle makeWindow(platform::PixelRect client, std::uint32_t style,
                                      std::uint32_t extendedStyle = 0);
    // Takes, translates and dispatches until the queue is empty.
    void runQueue();
    // The messages received with one of these numbers, in order.
    std::vector<ReceivedMessage> received(std::initializer_list<std::uint32_t> numbers) const;
    // The numbers of the messages received, in order, leaving out the ones listed.
    std::vector<std::uint32_t> receivedNumbers(
        std::initializer_list<std::uint32_t> ignored = {}) const;
    // The messages that takeMessage answered (what the program's loop sees), in order.
    std::vector<platform::Message> taken;

    static std::intptr_t recorder(platform::WindowHandle window, std::uint32_t message,
                                  std::uintptr_t wParam, std::intptr_t lParam);
    static std::vector<ReceivedMessage>* log;
    std::vector<ReceivedMessage> messages;
};

constexpr std::uint32_t kDocumentStyle =
    platform::style::Popup | platform::style::Caption | platform::style::SystemMenu |
    platform::style::MinimizeBox | platform::style::MaximizeBox | platform::style::SizingFrame;
