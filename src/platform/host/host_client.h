// What the layer above gives the host (the desktop is that layer): where the host's translated
// input goes, what fills the display, which cursor the pointer shows, how a report is shown, and
// what stopping the host clears. The host knows nothing of windows or messages; it calls these.
//
// The desktop installs its client when it is part of the program (desktop_client.cpp). Without a
// client the host still runs: input only updates the input state (input.h), the display shows
// the backdrop, reports go to standard error, and closing the host window ends the process.
#pragma once
#include "pixels.h"
#include "rect.h"
#include "report.h"

namespace platform {

// Wheel: the mouse wheel turned, `clicks` notches (positive away from the user), at the pointer.
enum class PointerAction { Move, Down, Up, Wheel };

// The pointer shapes the host can show: the program's shapes (input.h's CursorShape, in its
// order) and the four sizing arrows.
enum class PointerCursor {
    Arrow,
    Wait,
    IBeam,
    Cross,
    SizeWestEast,
    SizeNorthSouth,
    SizeNorthWestSouthEast,
    SizeNorthEastSouthWest
};

struct HostClient {
    // Input in arrival order, already entered in the input state. Positions are display
    // coordinates; `button` is vk::LeftButton, RightButton or MiddleButton (0 for a move);
    // `clicks` 2 on the second press of a double click.
    void (*pointer)(PointerAction action, int button, int x, int y, int clicks) = nullptr;
    void (*key)(int virtualKey, bool down, bool repeat, int scanCode) = nullptr;
    // Text typed with the last key press (UTF-8).
    void (*text)(const char* utf8) = nullptr;
    // The host window gained or lost the keyboard focus.
    void (*activation)(bool active) = nullptr;
    // The host window's close button or the desktop's quit, when no close handler is set
    // (host.h's setHostCloseHandler).
    void (*close)() = nullptr;
    // True while the client is turning input into its own events: the host does not pump then.
    bool (*busy)() = nullptr;
    // Draws the display's contents over `area` of `display` (the backdrop is filled already,
    // unless `covers` said the contents cover the area).
    void (*compose)(PixelView display, const PixelRect& area) = nullptr;
    // Whether `compose` will draw every pixel of `area` (a window lies over all of it): the host
    // then leaves the backdrop out there, so that a frame's changed area is written once.
    bool (*covers)(const PixelRect& area) = nullptr;
    // When the pixels of one window alone show all of `area` (compose would copy exactly them
    // there), a view of those pixels over exactly `area`: the host then shows the area straight
    // from them and composes the display there only when the display is read.
    bool (*shownAlone)(const PixelRect& area, PixelView* pixels) = nullptr;
    // The shape the pointer shows now; `steering` while the hidden pointer moves relatively.
    PointerCursor (*cursor)(bool steering) = nullptr;
    // Shows a report to the player while a real display is there (report.h's presenter).
    void (*report)(ReportKind kind, const char* caption, const char* text) = nullptr;
    // The host stops: drop whatever depends on it.
    void (*stopped)() = nullptr;
};
// Null removes the client. The client must outlive its use.
void setHostClient(const HostClient* client);

// The display areas (display coordinates) that changed: the next present composes and shows them.
// Nothing happens while the host is not running.
void markDisplayChanged(const PixelRect& area);
// Composes the display where the host window was last shown straight from a window's pixels,
// so that the display holds what the host window shows: for the client to call before it takes
// windows off the display in a way the host window goes on showing as it was (minimising all
// of them). Nothing while the host is minimised.
void settleDisplay();
// Whether the host window has the keyboard focus (true when headless).
bool hostHasFocus();

}  // namespace platform
