// How the host's input reaches the message queue (inside the desktop only; the host calls these
// through its client, desktop_client.cpp).
#pragma once
#include <string>

#include "host_client.h"

namespace platform::detail {

using MouseAction = PointerAction;

// Raw input, queued in arrival order and turned into window messages when taken, against the
// windows as they are then (hit testing, focus, capture). Each records the modifier and button
// state of its moment, which the hit test sees.
void queueMouseInput(MouseAction action, int button, int x, int y, int clicks);
void queueKeyInput(int virtualKey, bool down, bool repeat, int scanCode);
// Text typed with the last key press (attached to it for translateMessage), or on its own.
void queueTypedText(const std::string& utf8);
// The host window gained or lost the keyboard focus.
void queueHostActivation(bool active);

// How many presses of the left button have come in from the host so far: a control that is
// handed the same press again (the framework's tracking passes its button-down on while the
// button is held) tells it from a new press by this count.
unsigned leftButtonPresses();

// True while a raw entry is being turned into a message: the host does not pump then, so the
// window procedures asked see one consistent moment.
bool isConvertingInput();

// Ends a caption drag, a frame resize or a box press (the host lost the button).
void cancelFrameTracking();
// Forgets every queued message, hot key, capture and tracking.
void resetQueue();

// Makes the desktop the host's client (desktop_client.cpp). The message queue does it as the
// program starts, so every program with windows has it before the host runs.
void connectDesktopToHost();

}  // namespace platform::detail
