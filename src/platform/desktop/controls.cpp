// What the native controls share: their windows and state, text and font, drawing at once.
#include "controls.h"

#include "controls_internal.h"
#include "messages.h"
#include "ui_drawing.h"
#include "ui_text.h"

namespace platform {
namespace detail {

// Null covers a dead handle, a window without native state and a control of another kind alike.
// The test of the kind matters to stateOf, whose static_cast to a concrete state rests on it.
ControlState* controlState(WindowHandle window, ControlKind kind) {
    Window* w = findWindow(window);
    if (w == nullptr || w->nativeState == nullptr) return nullptr;
    auto* state = dynamic_cast<ControlState*>(w->nativeState.get());
    return state != nullptr && state->kind == kind ? state : nullptr;
}

// The state is taken by value, so it is freed when creation fails. NcCreate and Create reach the
// procedure before nativeState is set; controlState answers null to it during those messages.
WindowHandle createControlWindow(WindowHandle parent, const PixelRect& bounds, const char* title,
                                 int controlId, WindowProcedure procedure,
                                 std::unique_ptr<ControlState> state, bool doubleClicks) {
    if (!isWindow(parent)) return 0;
    WindowDescription d;
    d.title = title != nullptr ? title : "";
    d.style = style::Child;  // shown once the state is in place
    d.parent = parent;
    d.outer = bounds;
    d.procedure = procedure;
    d.background = colour::Face;
    d.doubleClicks = doubleClicks;
    d.controlId = controlId;
    state->font = uiTextFont(UiTextStyle{});
    WindowHandle handle = createWindow(d);
    Window* w = findWindow(handle);
    // One test covers refused bounds and a procedure that destroyed the window while it was being
    // created, since findWindow(0) is null.
    if (w == nullptr) return 0;
    w->nativeState = std::move(state);
    showWindow(handle, ShowCommand::ShowNoActivate);
    redrawControl(handle);
    return handle;
}

void redrawControl(WindowHandle control) {
    if (!isWindow(control)) return;
    invalidateRect(control, nullptr, false);
    updateWindow(control);
}

// Both signs are limited, as a height may be negative: -2400 becomes -1000, while 12 stays as it
// is.
FontDescription boundedFont(FontDescription font) {
    if (font.height > kLargestFontHeight) font.height = kLargestFontHeight;
    if (font.height < -kLargestFontHeight) font.height = -kLargestFontHeight;
    return font;
}

PixelView parentPixelsUnder(WindowHandle control) {
    Window* w = findWindow(control);
    Window* parent = w != nullptr ? findWindow(w->parent) : nullptr;
    if (parent == nullptr) return {};
    // A child's outer rectangle is already in its parent's client coordinates, so it selects the
    // part of the client view without conversion.
    return subView(parent->clientView(), w->outer);
}

}  // namespace detail

using detail::ControlKind;

void setControlText(WindowHandle control, const std::string& text) {
    // A button's text is its window title, and setWindowText repaints just the frame, hence the
    // redraw. An edit field keeps its text itself; other windows are left alone.
    if (detail::controlState(control, ControlKind::Button) != nullptr) {
        setWindowText(control, text);
        detail::redrawControl(control);
    } else if (detail::controlState(control, ControlKind::EditField) != nullptr) {
        detail::setEditFieldText(control, text);
    }
}

std::string getControlText(WindowHandle control) {
    if (detail::controlState(control, ControlKind::EditField) != nullptr)
        return detail::editFieldText(control);
    // A window that is no edit field answers its title, and a dead handle an empty string.
    return getWindowText(control);
}

void setControlFont(WindowHandle control, const FontDescription& font) {
    if (detail::ControlState* s = detail::controlState(control, ControlKind::Button)) {
        // The height is limited before it is stored, so getControlFont answers the limited one for
        // a button.
        s->font = detail::boundedFont(font);
        detail::redrawControl(control);
    } else if (detail::controlState(control, ControlKind::EditField) != nullptr) {
        detail::setEditFieldFont(control, font);
    }
}

FontDescription getControlFont(WindowHandle control) {
    detail::ControlState* s = detail::controlState(control, ControlKind::Button);
    if (s == nullptr) s = detail::controlState(control, ControlKind::EditField);
    return s != nullptr ? s->font : systemGuiFont();
}

}  // namespace platform
