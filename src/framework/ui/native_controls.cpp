// Interim native controls: plain child windows that keep the state the framework's controls ask
// for (pressed, checked, text, selection, format) and paint a simple face. They stand in until
// the platform's own push button, check box and edit field arrive.
#include "native_controls.h"

#include <cstring>
#include <map>

#include "drawing.h"
#include "text.h"

namespace native {
namespace {
// Simulates buttons, check boxes and edit fields on plain child windows. Each control's handle
// maps to one State record, stored by create and dropped on the destroy message. The public
// functions look the record up, change it and usually repaint, and the window procedure paints
// from it. For a handle without a record the setters do nothing and the getters return a default.
// Selection positions must stay between 0 and the text length, since typing and clearing pass them
// straight to std::string.
std::int32_t lower(std::int32_t a, std::int32_t b) {
    return a < b ? a : b;
}
std::int32_t upper(std::int32_t a, std::int32_t b) {
    return a < b ? b : a;
}

// One record type serves both sorts of control. paint uses kind and checked only when edit is
// false, and text and background only when it is true.
struct State {
    bool edit = false;
    ButtonKind kind = ButtonKind::PushButton;
    bool pressed = false;
    bool checked = false;
    std::string text;
    // Either end may be the larger, so code that uses them orders the two with lower and upper.
    // Equal values are a caret with nothing selected.
    std::int32_t selStart = 0, selEnd = 0;
    CharacterFormat format;
    platform::FontDescription font = platform::systemGuiFont();
    platform::Pixel background = platform::makePixel(0xFF, 0xFF, 0xFF);
};

std::map<platform::WindowHandle, State>& states() {
    // Allocated once and not deleted, so no destructor runs at program exit and a message that
    // arrives that late still finds the map.
    static auto* all = new std::map<platform::WindowHandle, State>();
    return *all;
}

// The pointer stays good while other controls come and go, because map nodes do not move, but it
// dies with the record when its own window is destroyed.
State* stateOf(platform::WindowHandle h) {
    auto it = states().find(h);
    return it != states().end() ? &it->second : nullptr;
}

void repaint(platform::WindowHandle h) {
    platform::invalidateRect(h, nullptr, true);
    platform::updateWindow(h);
}

void paint(platform::WindowHandle h, State& s) {
    const platform::PaintSession session = platform::beginPaint(h);
    platform::DrawingContext context;
    context.attach(session.pixels);
    const platform::PixelRect all =
        platform::makeRect(0, 0, session.pixels.width, session.pixels.height);
    const platform::Pixel face = s.edit ? s.background : platform::makePixel(0xC0, 0xC0, 0xC0);
    context.fillRect(all, s.pressed ? platform::makePixel(0xA0, 0xA0, 0xA0) : face);
    platform::TextStyle style;
    style.font = s.font;
    style.alignment = s.edit || s.kind == ButtonKind::CheckBox ? platform::TextAlignment::Left
                                                               : platform::TextAlignment::Centre;
    // A button's caption is read from the window itself at each paint, not from State::text.
    std::string shown = s.edit ? s.text : platform::getWindowText(h);
    if (!s.edit && s.kind == ButtonKind::CheckBox) shown = (s.checked ? "[x] " : "[ ] ") + shown;
    platform::drawText(context, shown.c_str(), shown.size(), all, style);
    platform::endPaint(session);
}

std::intptr_t procedure(platform::WindowHandle h, std::uint32_t message, std::uintptr_t wParam,
                        std::intptr_t lParam) {
    State* s = stateOf(h);
    if (s != nullptr) {
        switch (message) {
            case platform::message::Paint:
                paint(h, *s);
                return 0;
            case platform::message::Destroy:
                // The erase destroys the record s points to, so nothing may use s after it.
                states().erase(h);
                return 0;
            case platform::message::Char:
                if (s->edit) {
                    const int lo = lower(s->selStart, s->selEnd);
                    const int hi = upper(s->selStart, s->selEnd);
                    const char c = static_cast<char>(wParam & 0xFF);
                    if (c == 8) {
                        if (lo != hi)
                            s->text.erase(lo, hi - lo);
                        else if (lo > 0)
                            s->text.erase(lo - 1, 1);
                        // With the caret at 3, backspace removes the character at index 2 and
                        // leaves the caret at 2. A selection from 1 to 3 goes as a whole and
                        // leaves it at 1. At 0 nothing is erased, and upper keeps the caret from
                        // becoming -1.
                        s->selStart = s->selEnd = lo != hi ? lo : upper(0, lo - 1);
                    } else if (static_cast<unsigned char>(c) >= 32) {
                        // Typing replaces the selection: X over 1 to 3 of "hello" gives "hXlo"
                        // with the caret at 2. The unsigned comparison lets codes 128 to 255 in
                        // even where char is signed.
                        s->text.replace(lo, hi - lo, 1, c);
                        s->selStart = s->selEnd = lo + 1;
                    }
                    repaint(h);
                }
                // Buttons get here too, so a character sent to one is consumed without effect.
                return 0;
            default:
                break;
        }
    }
    return platform::defaultWindowProcedure(h, message, wParam, lParam);
}

platform::WindowHandle create(platform::WindowHandle parent, const ZRectangle& bounds,
                              const char* text, int id, State state) {
    platform::WindowDescription d;
    d.title = text;
    d.style = platform::style::Child | platform::style::Visible;
    d.outer = platform::makeRect(bounds.getLeft(), bounds.getTop(), bounds.getWidth(),
                                 bounds.getHeight());
    d.parent = parent;
    d.procedure = &procedure;
    d.controlId = id;
    // The text must not be null, because a std::string is assigned from it.
    state.text = text;
    const platform::WindowHandle h = platform::createWindow(d);
    // The handle is the key, so the record can be stored only once the window exists. Messages
    // handled during creation find no State and go to the default procedure. A failed creation
    // leaves no record behind.
    if (h != 0) states()[h] = state;
    return h;
}

// Anything outside the text becomes its end: for a length of 5, both -1 and 9 give 5, while 3
// stays 3.
std::int32_t clampPosition(const State& s, std::int32_t p) {
    const auto length = static_cast<std::int32_t>(s.text.size());
    return p < 0 || p > length ? length : p;
}
}  // namespace

platform::WindowHandle createButton(platform::WindowHandle parent, ButtonKind kind,
                                    const ZRectangle& bounds, const char* title, int id) {
    State s;
    s.kind = kind;
    return create(parent, bounds, title, id, s);
}

void setPressed(platform::WindowHandle button, bool pressed) {
    if (State* s = stateOf(button)) {
        s->pressed = pressed;
        repaint(button);
    }
}

bool isPressed(platform::WindowHandle button) {
    const State* s = stateOf(button);
    return s != nullptr && s->pressed;
}

void setChecked(platform::WindowHandle checkBox, bool checked) {
    if (State* s = stateOf(checkBox)) {
        s->checked = checked;
        repaint(checkBox);
    }
}

bool isChecked(platform::WindowHandle checkBox) {
    const State* s = stateOf(checkBox);
    return s != nullptr && s->checked;
}

platform::WindowHandle createEditField(platform::WindowHandle parent, const ZRectangle& bounds,
                                       const char* text, int id) {
    State s;
    s.edit = true;
    return create(parent, bounds, text, id, s);
}

void setText(platform::WindowHandle field, const char* text) {
    if (State* s = stateOf(field)) {
        s->text = text != nullptr ? text : "";
        // The old positions could lie beyond the end of the new text, so both go back to 0.
        s->selStart = s->selEnd = 0;
        repaint(field);
    }
}

std::string getText(platform::WindowHandle field, std::size_t limit) {
    const State* s = stateOf(field);
    if (s == nullptr) return std::string();
    // substr cuts the count to what is there, so a limit above the length returns the whole text.
    return s->text.substr(0, limit);
}

void setSelection(platform::WindowHandle field, std::int32_t start, std::int32_t end) {
    if (State* s = stateOf(field)) {
        // The ends are clamped one by one and keep the order given. Start 0 with end -1 selects
        // everything.
        s->selStart = clampPosition(*s, start);
        s->selEnd = clampPosition(*s, end);
    }
}

void getSelection(platform::WindowHandle field, std::int32_t& start, std::int32_t& end) {
    const State* s = stateOf(field);
    start = s != nullptr ? lower(s->selStart, s->selEnd) : 0;
    end = s != nullptr ? upper(s->selStart, s->selEnd) : 0;
}

void copy(platform::WindowHandle) {}
void cut(platform::WindowHandle field) {
    clear(field);
}
void clear(platform::WindowHandle field) {
    if (State* s = stateOf(field)) {
        std::int32_t lo = 0, hi = 0;
        // The ends come back in order, so hi - lo is never negative. With a bare caret it is 0 and
        // the text stays as it is.
        getSelection(field, lo, hi);
        s->text.erase(lo, hi - lo);
        s->selStart = s->selEnd = lo;
        repaint(field);
    }
}
void paste(platform::WindowHandle) {}

void setCharacterFormat(platform::WindowHandle field, const CharacterFormat& format) {
    State* s = stateOf(field);
    if (s == nullptr) return;
    CharacterFormat& f = s->format;
    const std::uint32_t effectBits = format.mask & 0xF;
    // Only effects named in the mask change. With bold (0x1) stored, a mask of 0x3 and effects of
    // 0x2 give 0x2: bold goes off, italic comes on, and underline and strike-out keep their state.
    f.effects = (f.effects & ~effectBits) | (format.effects & effectBits);
    // The stored mask gathers the bits of successive calls, so it tells which fields have been set
    // so far.
    f.mask |= format.mask;
    if ((format.mask & charMask::Size) != 0) f.height = format.height;
    if ((format.mask & charMask::Offset) != 0) f.offset = format.offset;
    if ((format.mask & charMask::Colour) != 0) f.colour = format.colour;
    if ((format.mask & charMask::CharSet) != 0) f.charSet = format.charSet;
    if ((format.mask & charMask::Face) != 0) {
        f.pitchAndFamily = format.pitchAndFamily;
        std::memcpy(f.faceName, format.faceName, sizeof f.faceName);
    }
    repaint(field);
}

CharacterFormat getCharacterFormat(platform::WindowHandle field) {
    const State* s = stateOf(field);
    return s != nullptr ? s->format : CharacterFormat();
}

void setAlignment(platform::WindowHandle, Alignment) {}

void setBackground(platform::WindowHandle field, platform::Pixel colour) {
    if (State* s = stateOf(field)) {
        s->background = colour;
        repaint(field);
    }
}

void setFont(platform::WindowHandle control, const platform::FontDescription& font) {
    if (State* s = stateOf(control)) {
        s->font = font;
        repaint(control);
    }
}

void passMessage(platform::WindowHandle control, const platform::Message& message) {
    // A Char message sent this way edits a field through procedure, just as typing does.
    platform::sendMessage(control, message.message, message.wParam, message.lParam);
}

}  // namespace native
