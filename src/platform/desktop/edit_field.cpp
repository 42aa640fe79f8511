// The single-line rich-edit field: its text, caret and selection, keys and mouse, the clipboard,
// sideways scrolling, the character format of the whole text, and the I-beam over it.
#include <algorithm>

#include "clipboard.h"
#include "controls.h"
#include "controls_internal.h"
#include "display.h"
#include "input.h"
#include "messages.h"
#include "queue_internal.h"
#include "ui_drawing.h"

namespace platform {
namespace detail {
namespace {

// This cap binds every way text gets in: setEditFieldText cuts to it, replaceSelection counts room
// against it, and setEditMaximumLength clamps to it.
constexpr int kLongestText = 32767;
constexpr int kMargin = 2;  // between the field's edge and its text

// One field's state, shared by the window procedure and the setEdit... and getEdit... functions.
// Caret and anchor are positions between characters, from 0 to length(); the helpers below index
// the text with them unchecked, so code that shortens the text must also bring both back into
// range. Most edits follow one path: change text, caret or anchor here, then call changed(), which
// corrects the scroll and asks for a redraw.
struct EditState : ControlState {
    EditState() : ControlState(ControlKind::EditField) {}
    std::string text;
    int caret = 0;  // where typing goes; the selection runs from the anchor to the caret
    int anchor = 0;
    // Kept by keepCaretInView, which sets it to 0 whenever the text is narrower than the visible
    // part.
    int scroll = 0;  // pixels of text left of the field's visible part
    int maxLength = 255;
    bool readOnly = false;
    Pixel background = colour::White;
    // While set, an enabled field is drawn in black and textColour is ignored, though still
    // stored.
    bool autoColour = true;
    Pixel textColour = colour::Black;
    int offsetTwips = 0;
    TextAlignment alignment = TextAlignment::Left;
    bool selecting = false;  // a press is selecting (the drag goes on)
    // Compared with leftButtonPresses() to tell a repeated message about the same press from a new
    // press, which must start a new selection.
    unsigned press = 0;      // which press of the left button that is

    int selectionStart() const { return std::min(caret, anchor); }
    int selectionEnd() const { return std::max(caret, anchor); }
    bool hasSelection() const { return caret != anchor; }
    int length() const { return static_cast<int>(text.size()); }
};

// Answers null for a window that is not an edit field. The public functions rely on this to do
// nothing, or to answer a neutral value, for a wrong handle.
EditState* editState(WindowHandle w) {
    return stateOf<EditState>(w, ControlKind::EditField);
}

// Width in pixels of the characters from..to. Needs 0 <= from <= to <= length(): a negative
// difference would turn into a huge count.
int advance(const EditState& s, int from, int to) {
    return textAdvance(s.font, s.text.data() + from, static_cast<std::size_t>(to - from));
}

// Where the text's first character starts in the client area.
int textOrigin(const EditState& s, int width) {
    // The alignment counts only while the text is narrower than the visible part; otherwise the
    // scroll decides. With a width of 104, 100 pixels are visible, so a text of 40 starts at 2 +
    // 60 = 62 when right-aligned and at 2 + 30 = 32 when centred.
    int visible = width - 2 * kMargin;
    int total = advance(s, 0, s.length());
    if (total < visible && s.alignment != TextAlignment::Left)
        return kMargin +
               (s.alignment == TextAlignment::Centre ? (visible - total) / 2 : visible - total);
    return kMargin - s.scroll;
}

// Scrolls so that the caret is in view (by a third of the field at a time, as Windows does),
// and so that no space is left empty at the right while text lies hidden at the left.
void keepCaretInView(EditState& s, int width) {
    // At least 1, so that the sums below still work in a field no wider than its two margins.
    int visible = std::max(1, width - 2 * kMargin);
    int total = advance(s, 0, s.length());
    if (total < visible) {
        s.scroll = 0;
        return;
    }
    int x = advance(s, 0, s.caret);
    // With 90 visible pixels, scroll 0 and the caret at 200, the scroll becomes 200 - 90 + 1 + 30
    // = 141, which leaves the caret at 59 with a third of the field free to its right.
    if (x - s.scroll > visible - 1) s.scroll = x - visible + 1 + visible / 3;
    // The same to the left: with the caret at 50 and scroll 100, the scroll becomes 50 - 30 = 20
    // and the caret stands at 30.
    if (x - s.scroll < 0) s.scroll = x - visible / 3;
    // The extra pixel in the upper limit is room for the caret behind the last character. If the
    // text in the first example is 200 wide, 141 is cut back to 111 and the caret stands in the
    // last visible column, 89.
    s.scroll = std::clamp(s.scroll, 0, std::max(0, total + 1 - visible));
}

// The caret position nearest to the client x coordinate.
int positionAt(const EditState& s, int width, int x) {
    // Walks from the same origin that painting uses, so a click lands on the character shown
    // there. An x left of the text gives 0, one right of it gives length().
    int origin = textOrigin(s, width);
    int left = origin;
    for (int i = 0; i < s.length(); ++i) {
        int w = characterAdvance(s.font,
                                 static_cast<unsigned char>(s.text[static_cast<std::size_t>(i)]));
        // The left half of a character means the position before it, the right half the one after.
        // A character 7 wide answers i for its first 4 pixels and moves on for the other 3.
        if (x < left + (w + 1) / 2) return i;
        left += w;
    }
    return s.length();
}

// Anything but spaces and control characters belongs to a word, punctuation included, so "don't"
// is one word. 0xA0 is the no-break space. Callers must cast to unsigned char first: a negative
// char would fail the first comparison.
bool isWordCharacter(unsigned char c) {
    return c > ' ' && c != 0x7F && c != 0xA0;
}

// Skips the gap before `from`, then the word before that gap. In "one two  " from position 9 the
// first loop stops at 7 and the second at 4, the start of "two". Answers 0 when there is no
// earlier word.
int wordStartBefore(const EditState& s, int from) {
    int i = from;
    while (i > 0 &&
           !isWordCharacter(static_cast<unsigned char>(s.text[static_cast<std::size_t>(i - 1)])))
        --i;
    while (i > 0 &&
           isWordCharacter(static_cast<unsigned char>(s.text[static_cast<std::size_t>(i - 1)])))
        --i;
    return i;
}

// Skips the rest of the word, then the gap behind it: in "one two" position 0 leads to 3 and then
// to 4. Answers length() when no word follows.
int wordStartAfter(const EditState& s, int from) {
    int i = from, n = s.length();
    while (i < n &&
           isWordCharacter(static_cast<unsigned char>(s.text[static_cast<std::size_t>(i)])))
        ++i;
    while (i < n &&
           !isWordCharacter(static_cast<unsigned char>(s.text[static_cast<std::size_t>(i)])))
        ++i;
    return i;
}

// Draws the characters from..to that can be seen (only those: a long text costs no more than
// a short one, and no run is ever wider than the field).
void drawRun(DrawingContext& context, const EditState& s, int origin, int top, int height, int from,
             int to, int width, const TextStyle& style) {
    // `origin` is negative in a scrolled field, so x may start far to the left. Both loops keep
    // characters that are only partly in view, so none vanishes at an edge.
    int x = origin + advance(s, 0, from);
    while (from < to) {  // skip what lies left of the field
        int w = characterAdvance(
            s.font, static_cast<unsigned char>(s.text[static_cast<std::size_t>(from)]));
        if (x + w > 0) break;
        x += w;
        ++from;
    }
    int end = from, right = x;
    while (end < to && right < width) {
        right += characterAdvance(
            s.font, static_cast<unsigned char>(s.text[static_cast<std::size_t>(end)]));
        ++end;
    }
    if (end > from)
        drawText(context, s.text.data() + from, static_cast<std::size_t>(end - from),
                 makeRect(x, top, right - x + 1, height), style);
}

// Repaints the whole client area from the state alone, in layers: background, the full text in its
// normal colour, then either the selection or the caret over it. Without the focus neither is
// shown, though both remain in the state.
void paintEdit(WindowHandle window, EditState& s, PixelView v) {
    PixelRect all = makeRect(0, 0, v.width, v.height);
    fillArea(v, all, s.background);
    DrawingContext context;
    context.attach(v);
    FontMetrics metrics = measureFont(s.font);
    int top = (v.height - metrics.height) / 2;
    int origin = textOrigin(s, v.width);
    bool enabled = isWindowEnabled(window);
    bool focused = getFocus() == window;
    TextStyle style;
    style.font = s.font;
    // Being disabled comes before both the automatic and the chosen colour.
    style.colour = !enabled ? colour::Shadow : s.autoColour ? colour::Black : s.textColour;
    drawRun(context, s, origin, top, metrics.height, 0, s.length(), v.width, style);
    if (focused && s.hasSelection()) {
        // The selection: highlighted, its text drawn again over it in white.
        int from = s.selectionStart(), to = s.selectionEnd();
        int x = origin + advance(s, 0, from);
        PixelRect band =
            intersectRects(makeRect(x, top, advance(s, from, to), metrics.height), all);
        if (!band.empty()) {
            context.fillRect(band, colour::Highlight);
            // The clip confines the white text to the band, so that it cannot spill over the
            // neighbouring unselected characters.
            context.setClip(band);
            style.colour = colour::White;
            drawRun(context, s, origin, top, metrics.height, from, to, v.width, style);
            context.resetClip();
        }
    }
    if (focused && enabled && !s.hasSelection()) {
        // The caret inverts what is under it, so it shows on any background.
        int x = std::clamp(origin + advance(s, 0, s.caret), 0, v.width - 1);
        context.invertRect(intersectRects(makeRect(x, std::max(0, top), 1, metrics.height), all));
    }
}

// To be called after anything that alters the text, caret, font or width: moveCaret and
// replaceSelection leave the old scroll in place and redraw nothing.
void changed(WindowHandle window, EditState& s) {
    keepCaretInView(s, getClientRect(window).width);
    redrawControl(window);
}

// Puts `inserted` in place of the selection, cut to what the maximum length leaves room for
// (`limited`: typing and pasting; the program's own text is not limited).
void replaceSelection(EditState& s, const std::string& inserted, bool limited) {
    // An empty `inserted` simply deletes the selection. The selected characters are going away, so
    // they count as room: with a maximum of 10 and 2 of 9 characters selected, 7 are kept and
    // "abcdef" goes in as "abc".
    int from = s.selectionStart(), to = s.selectionEnd();
    int kept = s.length() - (to - from);
    int room = (limited ? std::min(s.maxLength, kLongestText) : kLongestText) - kept;
    // The room is negative when the program has set a text longer than the maximum. Without the
    // floor at 0 the cast would make it a huge count and let everything in.
    std::string piece = inserted.substr(0, static_cast<std::size_t>(std::max(0, room)));
    s.text.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), piece);
    s.caret = s.anchor = from + static_cast<int>(piece.size());
}

// Takes positions outside the text: callers pass caret - 1 or caret + 1 without looking for the
// ends. With `extend` the anchor stays, so the selection grows or shrinks from there; without it
// the selection collapses.
void moveCaret(EditState& s, int to, bool extend) {
    s.caret = std::clamp(to, 0, s.length());
    if (!extend) s.anchor = s.caret;
}

// Answers true, with a beep, when the caller must stop. Only changes made as the user would make
// them ask here; setEditFieldText does not.
bool refuseWhenReadOnly(const EditState& s) {
    if (!s.readOnly) return false;
    beep();
    return true;
}

// Works in a read-only field too. With nothing selected the clipboard keeps what it had.
void copySelection(const EditState& s) {
    if (s.hasSelection())
        setClipboardText(
            s.text.substr(static_cast<std::size_t>(s.selectionStart()),
                          static_cast<std::size_t>(s.selectionEnd() - s.selectionStart())));
}

// The copy must come first, since replaceSelection removes the text and collapses the selection.
void cut(WindowHandle window, EditState& s) {
    if (refuseWhenReadOnly(s) || !s.hasSelection()) return;
    copySelection(s);
    replaceSelection(s, "", false);
    changed(window, s);
}

void paste(WindowHandle window, EditState& s) {
    if (refuseWhenReadOnly(s)) return;
    std::string text = clipboardText();
    // One line: the text up to its first line break, without other control characters.
    std::size_t end = text.find_first_of("\r\n");
    // "ab\r\ncd" pastes as "ab"; a text that begins with a line break becomes empty, which still
    // replaces the selection.
    if (end != std::string::npos) text.resize(end);
    // Tabs go as well, so "a\tb" becomes "ab". The cast keeps characters above 0x7F, which are
    // negative where char is signed and would otherwise count as below the space.
    text.erase(
        std::remove_if(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < ' ' || c == 0x7F; }),
        text.end());
    replaceSelection(s, text, true);
    changed(window, s);
}

void clearSelection(WindowHandle window, EditState& s) {
    if (refuseWhenReadOnly(s) || !s.hasSelection()) return;
    replaceSelection(s, "", false);
    changed(window, s);
}

// Keys that move, delete and use the clipboard (key-down messages).
bool keyPressed(WindowHandle window, EditState& s, int key) {
    // Answers whether the key was used; on false the procedure passes the message to
    // defaultWindowProcedure. Cases that end in `break` reach changed() at the bottom, while those
    // that return at once have either had it called by cut() or paste(), or altered nothing.
    bool shift = isKeyDownAtMessage(vk::Shift);
    bool control = isKeyDownAtMessage(vk::Control);
    switch (key) {
        case vk::Left:
            // A plain arrow first collapses the selection to the side it points to: with 3..7
            // selected, Left goes to 3 and Right to 7, wherever the caret was. Control skips this
            // and moves by a word from the caret.
            if (!shift && s.hasSelection() && !control)
                moveCaret(s, s.selectionStart(), false);
            else
                moveCaret(s, control ? wordStartBefore(s, s.caret) : s.caret - 1, shift);
            break;
        case vk::Right:
            if (!shift && s.hasSelection() && !control)
                moveCaret(s, s.selectionEnd(), false);
            else
                moveCaret(s, control ? wordStartAfter(s, s.caret) : s.caret + 1, shift);
            break;
        case vk::Home:
            moveCaret(s, 0, shift);
            break;
        case vk::End:
            moveCaret(s, s.length(), shift);
            break;
        case vk::Delete:
            if (shift) {
                cut(window, s);
                return true;
            }
            if (refuseWhenReadOnly(s)) return true;
            // With nothing selected, Delete selects the next character and removes that: in "abc"
            // with the caret at 1 it selects 1..2 and leaves "ac". At the end of the text
            // moveCaret's clamp leaves the selection empty and nothing is removed.
            if (!s.hasSelection()) moveCaret(s, s.caret + 1, true);
            replaceSelection(s, "", false);
            break;
        case vk::Insert:
            if (control)
                copySelection(s);
            else if (shift)
                paste(window, s);
            return true;
        default:
            if (!control || shift) return false;
            switch (key) {
                case 'C':
                    copySelection(s);
                    return true;
                case 'X':
                    cut(window, s);
                    return true;
                case 'V':
                    paste(window, s);
                    return true;
                case 'A':
                    // The caret goes to the end, so a long text scrolls to show its last part.
                    s.anchor = 0;
                    s.caret = s.length();
                    break;
                default:
                    return false;
            }
            break;
    }
    changed(window, s);
    return true;
}

bool characterTyped(WindowHandle window, EditState& s, int c) {
    // Tested before the control characters below, among which backspace would otherwise be turned
    // away. It selects the previous character and deletes that; at position 0 nothing is selected
    // and nothing goes.
    if (c == '\b') {
        if (refuseWhenReadOnly(s)) return true;
        if (!s.hasSelection()) moveCaret(s, s.caret - 1, true);
        replaceSelection(s, "", false);
        changed(window, s);
        return true;
    }
    if (c < ' ' || c == 0x7F || c > 0xFF) return false;  // Enter, Escape, Tab, Control+letters
    if (refuseWhenReadOnly(s)) return true;
    // In a full field this inserts nothing, but a typed character can still take the place of
    // selected ones.
    replaceSelection(s, std::string(1, static_cast<char>(c)), true);
    changed(window, s);
    return true;
}

std::intptr_t editProcedure(WindowHandle window, std::uint32_t number, std::uintptr_t wParam,
                            std::intptr_t lParam) {
    // Without its state the window cannot act as a field, so each such message gets the default
    // answer.
    EditState* s = editState(window);
    if (s == nullptr) return defaultWindowProcedure(window, number, wParam, lParam);
    switch (number) {
        case message::Paint: {
            PaintSession p = beginPaint(window);
            paintEdit(window, *s, p.pixels);
            // paintEdit has drawn the whole client area, not just the invalid part, so the area
            // announced by endPaint is widened to match.
            p.area = makeRect(0, 0, p.pixels.width, p.pixels.height);
            endPaint(p);
            return 0;
        }
        case message::EraseBackground:
            // Answers that erasing is done: paintEdit fills the background itself.
            return 1;
        case message::Size:
            // A new width may hide the caret or leave empty space at the right, so the scroll is
            // worked out again.
            changed(window, *s);
            return 0;
        case message::Enable:
        // Text colour, selection and caret all depend on these two states and are looked up again
        // while painting.
        case message::SetFocus:
            redrawControl(window);
            return 0;
        case message::KillFocus:
            // Ends the drag, so that later pointer moves do not go on changing the selection.
            s->selecting = false;
            redrawControl(window);
            return 0;
        case message::LButtonDown: {
            // All three conditions are needed: a new press must set a new anchor instead of
            // extending the old selection. The position comes from the pointer itself here, not
            // from lParam.
            if (s->selecting && s->press == leftButtonPresses() && isKeyDown(vk::LeftButton)) {
                // The same press handed on again while the button is held (the framework's
                // tracking does so as the pointer moves): the selection follows the pointer.
                int x = 0, y = 0;
                getPointerPosition(&x, &y);
                screenToClient(window, &x, &y);
                moveCaret(*s, positionAt(*s, getClientRect(window).width, x), true);
                changed(window, *s);
                return 0;
            }
            if (getFocus() != window) setFocus(window);
            // setFocus sends messages to window procedures, which may destroy this window, so the
            // old state pointer must not be used after it.
            s = editState(window);
            if (s == nullptr) return 0;
            int at = positionAt(*s, getClientRect(window).width, pointX(lParam));
            // With Shift held the anchor stays and the press extends the existing selection;
            // otherwise it starts a new one here.
            moveCaret(*s, at, (wParam & buttonFlag::Shift) != 0);
            s->selecting = true;
            s->press = leftButtonPresses();
            changed(window, *s);
            return 0;
        }
        case message::LButtonDoubleClick: {
            int at = positionAt(*s, getClientRect(window).width, pointX(lParam));
            // The + 1 keeps a click on a word's first letter in that word. In "one two" a click on
            // the left half of "t" gives 4: searching back from 5 finds 4, while from 4 it would
            // find 0. The loop below then runs to 7 and selects "two".
            s->anchor = wordStartBefore(*s, std::min(at + 1, s->length()));
            int end = s->anchor;
            while (end < s->length() && isWordCharacter(static_cast<unsigned char>(
                                            s->text[static_cast<std::size_t>(end)])))
                ++end;
            s->caret = end;
            // Otherwise the release of this press would move the caret to the pointer and spoil
            // the word selection.
            s->selecting = false;
            changed(window, *s);
            return 0;
        }
        case message::MouseMove:
            if (s->selecting) {
                // The button went up without this window being told, so the drag ends here and the
                // selection stays as it is.
                if ((wParam & buttonFlag::Left) == 0) {
                    s->selecting = false;
                } else {
                    moveCaret(*s, positionAt(*s, getClientRect(window).width, pointX(lParam)),
                              true);
                    changed(window, *s);
                }
            }
            return 0;
        case message::LButtonUp:
            if (s->selecting) {
                moveCaret(*s, positionAt(*s, getClientRect(window).width, pointX(lParam)), true);
                s->selecting = false;
                changed(window, *s);
            }
            return 0;
        case message::KeyDown:
            if (keyPressed(window, *s, static_cast<int>(wParam))) return 0;
            return defaultWindowProcedure(window, number, wParam, lParam);
        case message::Char:
            if (characterTyped(window, *s, static_cast<int>(wParam))) return 0;
            return defaultWindowProcedure(window, number, wParam, lParam);
        default:
            return defaultWindowProcedure(window, number, wParam, lParam);
    }
}

}  // namespace

// The program's way in: it ignores both the maximum length and the read-only state. The caret goes
// to the end, so a text wider than the field shows its last part.
void setEditFieldText(WindowHandle edit, const std::string& text) {
    EditState* s = editState(edit);
    if (s == nullptr) return;
    s->text = text.substr(0, kLongestText);
    // No zero characters inside: the framework's strings end at the first.
    s->text.erase(std::remove(s->text.begin(), s->text.end(), '\0'), s->text.end());
    s->caret = s->anchor = s->length();
    changed(edit, *s);
}

std::string editFieldText(WindowHandle edit) {
    EditState* s = editState(edit);
    return s != nullptr ? s->text : std::string();
}

void setEditFieldFont(WindowHandle edit, const FontDescription& font) {
    EditState* s = editState(edit);
    if (s == nullptr) return;
    // Character widths differ between fonts, so the scroll must be worked out again, not just the
    // picture.
    s->font = boundedFont(font);
    changed(edit, *s);
}

// Only the arrow gives way to the I-beam; any other shape the program has set wins. A window
// holding the capture counts as the one under the pointer, and a disabled field or its frame keeps
// the arrow.
CursorShape shownCursorShape() {
    CursorShape shape = cursorShape();
    if (shape != CursorShape::Arrow) return shape;
    int x = 0, y = 0;
    getPointerPosition(&x, &y);
    WindowHandle under = getCapture() != 0 ? getCapture() : windowFromPoint(x, y);
    if (editState(under) != nullptr && isWindowEnabled(under) &&
        frameHitTest(under, x, y) == hit::Client)
        return CursorShape::IBeam;
    return shape;
}

}  // namespace detail

using detail::EditState;
using detail::editState;

WindowHandle createEditField(WindowHandle parent, const PixelRect& bounds, const char* text,
                             int controlId) {
    auto state = std::make_unique<EditState>();
    // The window takes over the state. It is made with an empty title and filled afterwards,
    // because setEditFieldText needs a live window to find the state and to measure the client
    // width.
    WindowHandle edit = detail::createControlWindow(parent, bounds, "", controlId,
                                                    detail::editProcedure, std::move(state), true);
    if (edit != 0 && text != nullptr) detail::setEditFieldText(edit, text);
    return edit;
}

bool isEditField(WindowHandle window) {
    return editState(window) != nullptr;
}

void setEditMaximumLength(WindowHandle edit, int length) {
    // Text already in the field is not cut, even if longer; the limit acts on later typing and
    // pasting.
    if (EditState* s = editState(edit)) s->maxLength = std::clamp(length, 0, detail::kLongestText);
}

int getEditMaximumLength(WindowHandle edit) {
    EditState* s = editState(edit);
    return s != nullptr ? s->maxLength : 0;
}

void setEditReadOnly(WindowHandle edit, bool readOnly) {
    // No redraw is needed, as painting does not depend on this flag.
    if (EditState* s = editState(edit)) s->readOnly = readOnly;
}

void setEditSelection(WindowHandle edit, int start, int end) {
    EditState* s = editState(edit);
    if (s == nullptr) return;
    // A negative start drops the selection at the caret; a negative or too large end means the end
    // of the text, so (0, -1) selects everything. A start behind the end is kept as given: (5, 2)
    // puts the anchor at 5 and the caret at 2.
    if (start < 0) {
        s->anchor = s->caret;
    } else {
        int n = s->length();
        s->anchor = std::min(start, n);
        s->caret = end < 0 || end > n ? n : end;
    }
    detail::changed(edit, *s);
}

void getEditSelection(WindowHandle edit, int* start, int* end) {
    EditState* s = editState(edit);
    // Always in ascending order, so which end holds the caret is not told. A window that is not a
    // field gives 0 and 0, and either pointer may be null.
    int from = s != nullptr ? s->selectionStart() : 0, to = s != nullptr ? s->selectionEnd() : 0;
    if (start != nullptr) *start = from;
    if (end != nullptr) *end = to;
}

void setEditCharacterFormat(WindowHandle edit, const CharacterFormat& f) {
    EditState* s = editState(edit);
    if (s == nullptr) return;
    // A reference, so the field's own font is edited in place. The mask says which properties to
    // touch and the effects give the on or off values; what the mask leaves out stays as it was.
    FontDescription& font = s->font;
    if (f.mask & charFormat::Bold) font.weight = (f.effects & charFormat::Bold) ? 700 : 400;
    if (f.mask & charFormat::Italic) font.italic = (f.effects & charFormat::Italic) ? 1 : 0;
    if (f.mask & charFormat::Underline)
        font.underline = (f.effects & charFormat::Underline) ? 1 : 0;
    if (f.mask & charFormat::StrikeOut)
        font.strikeOut = (f.effects & charFormat::StrikeOut) ? 1 : 0;
    // Twentieths of a point to the character height in pixels at 96 dots per inch.
    if ((f.mask & charFormat::Size) && f.heightTwips > 0)
        font.height =
            -std::clamp(mulDivRounded(f.heightTwips, 96, 1440), 1, detail::kLargestFontHeight);
    if (f.mask & charFormat::Face) {
        // Starts filled with zeros and gets at most 31 characters, so the name is terminated even
        // when the source is not.
        char face[32] = {};
        std::copy(f.faceName, f.faceName + 31, face);
        setFaceName(font, face);
        font.pitchAndFamily = f.pitchAndFamily;
    }
    if (f.mask & charFormat::CharSet) font.charSet = f.charSet;
    if (f.mask & charFormat::Offset) s->offsetTwips = f.offsetTwips;
    if (f.mask & charFormat::Colour) {
        // The colour is stored even along with the automatic one, but painting uses it only once
        // that is off.
        s->autoColour = (f.effects & charFormat::AutoColour) != 0;
        s->textColour = f.colour;
    }
    detail::changed(edit, *s);
}

CharacterFormat getEditCharacterFormat(WindowHandle edit) {
    CharacterFormat f;
    EditState* s = editState(edit);
    if (s == nullptr) return f;
    const FontDescription& font = s->font;
    f.mask = charFormat::Bold | charFormat::Italic | charFormat::Underline | charFormat::StrikeOut |
             charFormat::Offset | charFormat::CharSet | charFormat::Face | charFormat::Colour |
             charFormat::Size;
    // The exact weight is not reported: anything from 700 up reads as bold, anything below as not.
    if (font.weight >= 700) f.effects |= charFormat::Bold;
    if (font.italic) f.effects |= charFormat::Italic;
    if (font.underline) f.effects |= charFormat::Underline;
    if (font.strikeOut) f.effects |= charFormat::StrikeOut;
    if (s->autoColour) f.effects |= charFormat::AutoColour;
    // Twips become whole pixels when set, so a size may come back changed: 240 gives 16 pixels and
    // reads as 240 again, but 200 gives 13 and reads as 195.
    f.heightTwips = mulDivRounded(font.height < 0 ? -font.height : font.height, 1440, 96);
    f.offsetTwips = s->offsetTwips;
    // Reports the colour an enabled field is really drawn in, not the stored one that is being
    // ignored.
    f.colour = s->autoColour ? detail::colour::Black : s->textColour;
    f.charSet = font.charSet;
    f.pitchAndFamily = font.pitchAndFamily;
    std::copy(font.faceName, font.faceName + 32, f.faceName);
    f.faceName[31] = '\0';
    return f;
}

void setEditBackground(WindowHandle edit, Pixel colour) {
    EditState* s = editState(edit);
    if (s == nullptr) return;
    s->background = pixelRGB(colour);
    // A background moves no text, so the redraw alone is enough and the scroll is left as it is.
    detail::redrawControl(edit);
}

void setEditAlignment(WindowHandle edit, TextAlignment alignment) {
    EditState* s = editState(edit);
    if (s == nullptr) return;
    // Shows only while the text is narrower than the field; a longer one is placed by its scroll.
    s->alignment = alignment;
    detail::changed(edit, *s);
}

void cutEditSelection(WindowHandle edit) {
    // The same path as the keyboard, so a read-only field refuses with a beep here too.
    if (EditState* s = editState(edit)) detail::cut(edit, *s);
}

void copyEditSelection(WindowHandle edit) {
    if (EditState* s = editState(edit)) detail::copySelection(*s);
}

void pasteIntoEdit(WindowHandle edit) {
    // Counts as the user's paste: the maximum length applies and only the first line goes in.
    if (EditState* s = editState(edit)) detail::paste(edit, *s);
}

void clearEditSelection(WindowHandle edit) {
    if (EditState* s = editState(edit)) detail::clearSelection(edit, *s);
}

}  // namespace platform
