// The player's input as the host hands it to the program, one event at a time, and the two
// seams on that path that recorded input needs:
//
// - an input recorder sees every input event the program receives, with the clock's time;
// - an input source takes the place of the keyboard and the mouse: its events are the only input
//   the program receives (a replay), while the host window's own events (painting, resizing,
//   closing) still arrive.
//
// While either is installed, input is handed on at the clock's tick (the start of each
// idlePause, clock.h) instead of whenever the host is pumped. Each tick happens at one clock time
// exactly once, so under the simulated clock the same events at the same times give the same
// run: that is what makes a recording replayable. Without either, input is handed on as it
// comes, as it always was.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

enum class InputKind : std::uint8_t {
    KeyDown,      // `key`: a virtual key (input.h)
    KeyUp,        // `key`
    Text,         // `text`: typed text, UTF-8
    PointerMove,  // `x`, `y`: display coordinates
    ButtonDown,   // `key`: vk::LeftButton, RightButton or MiddleButton; `x`, `y`; `clicks`
    ButtonUp,     // the same
    Focus,        // `key`: 1 when the host window gained the keyboard focus, 0 when it lost it
};

struct InputEvent {
    InputKind kind = InputKind::KeyDown;
    int key = 0;
    int x = 0, y = 0;
    int clicks = 1;
    bool repeat = false;  // a key held down that repeats
    std::string text;
};

// Sees each input event as the program receives it, at clock time `time`.
using InputRecorder = void (*)(std::uint32_t time, const InputEvent& event);
// Installs the recorder (none: nullptr). Input that arrived before is handed on first.
void setInputRecorder(InputRecorder recorder);

class InputSource {
  public:
    virtual ~InputSource() = default;
    // The next event due at clock time `now` (or earlier), in order; false when none is due.
    virtual bool nextInput(std::uint32_t now, InputEvent& event) = 0;
};

// Installs the source (not owned; none: nullptr). While it is installed the keyboard and the
// mouse are not read: their events are dropped, keys held before are released.
void setInputSource(InputSource* source);
bool hasInputSource();

// Hands one event to the program as the host does with a real device's (key table, pointer,
// message queue), and to the recorder. For the input source's events and for tools that drive
// the program themselves.
void deliverInput(const InputEvent& event);

}  // namespace platform
