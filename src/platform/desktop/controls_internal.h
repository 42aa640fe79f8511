// What the native controls share inside the platform layer: their state beside the window,
// creating their child window, and drawing them again at once.
#pragma once
#include <memory>

#include "controls.h"
#include "window_internal.h"

namespace platform::detail {

enum class ControlKind { Button, EditField };

struct ControlState : NativeState {
    explicit ControlState(ControlKind k) : kind(k) {}
    ControlKind kind;
    FontDescription font;  // the text's font (WM_SETFONT)
};

// The state of a native control of that kind, or null for any other window.
ControlState* controlState(WindowHandle window, ControlKind kind);
template <typename State>
State* stateOf(WindowHandle window, ControlKind kind) {
    return static_cast<State*>(controlState(window, kind));
}

// A visible child window for a control (0 when the parent is dead or the bounds impossible);
// the state goes with it, and it is drawn once.
WindowHandle createControlWindow(WindowHandle parent, const PixelRect& bounds, const char* title,
                                 int controlId, WindowProcedure procedure,
                                 std::unique_ptr<ControlState> state, bool doubleClicks);
// Paints the control now (it is shown when it is on the display) and validates it.
void redrawControl(WindowHandle control);
// The parent's pixels under the control (for a transparent background); empty when none.
PixelView parentPixelsUnder(WindowHandle control);

}  // namespace platform::detail

namespace platform::detail {
// Controls draw fonts up to this height in pixels (so that a line's width fits an int).
constexpr int kLargestFontHeight = 1000;
FontDescription boundedFont(FontDescription font);

// The edit field's side of setControlText, getControlText and setControlFont.
void setEditFieldText(WindowHandle edit, const std::string& text);
std::string editFieldText(WindowHandle edit);
void setEditFieldFont(WindowHandle edit, const FontDescription& font);
}  // namespace platform::detail
