// Native controls: the stand-ins for Win32's push button, automatic check box and single-line
// rich-edit field, as child windows drawn in the Windows 95 look.
//
// Each control is an ordinary child window (desktop_windows.h): it is enabled, disabled, shown,
// hidden, moved and sized with the window calls, takes the keyboard focus with setFocus, and
// answers the messages the program dispatches to it. Keys reach a control when the program
// dispatches the key and character messages to it (the queue addresses them to the focused window).
// The controls never post or send notifications of their own: a program learns of a click by
// tracking the press itself, or by reading the state afterwards.
//
// Before painting, a push button asks its parent with message::ControlColourButton and a check
// box with message::ControlColourStatic (wParam: a ControlColours* the parent may fill, lParam:
// the control; answer nonzero to use them): the text colour, and for a check box the background
// (or, transparent, the parent's own pixels under it). The edit field paints with its own
// background colour (setEditBackground), as the rich-edit control does.
#pragma once
#include <cstdint>
#include <string>

#include "desktop_windows.h"
#include "fonts.h"
#include "pixels.h"
#include "text.h"

namespace platform {

enum class ButtonKind {
    Push,         // BS_PUSHBUTTON
    DefaultPush,  // BS_DEFPUSHBUTTON: the black default-button frame
    CheckBox,     // BS_AUTOCHECKBOX: a click or the space bar toggles the check
};

// A control as a visible child of `parent` (a live window) at `bounds` in the parent's client
// coordinates, with its title (a button) or text (an edit field) and its control id. The font is
// the system GUI font at 8 points. Answers 0 when the parent is dead or the bounds impossible.
WindowHandle createButton(WindowHandle parent, ButtonKind kind, const PixelRect& bounds,
                          const char* title, int controlId);
WindowHandle createEditField(WindowHandle parent, const PixelRect& bounds, const char* text,
                             int controlId);
bool isButton(WindowHandle window);
bool isEditField(WindowHandle window);

// The title of a button or the text of an edit field (SetWindowText / GetWindowText), redrawn at
// once. An edit field's new text puts the caret at its end without a selection, and is taken
// whole (up to 32767 characters): the maximum length limits only what the user types or pastes.
void setControlText(WindowHandle control, const std::string& text);
std::string getControlText(WindowHandle control);
// WM_SETFONT: the font of the control's text; for an edit field the whole text's face, size,
// weight and effects (as a character format of all of them). Redrawn at once. Heights beyond
// 1000 pixels are drawn at 1000.
void setControlFont(WindowHandle control, const FontDescription& font);
FontDescription getControlFont(WindowHandle control);

// --- Buttons ---------------------------------------------------------------------------------

// BM_SETSTATE / BM_GETSTATE: drawn pushed in (the program's tracking shows a press with it).
void setButtonPressed(WindowHandle button, bool pressed);
bool isButtonPressed(WindowHandle button);
// BM_SETCHECK / BM_GETCHECK of a check box (push buttons keep no check).
void setButtonChecked(WindowHandle checkBox, bool checked);
bool isButtonChecked(WindowHandle checkBox);
// BM_SETSTYLE between a push button and the default push button.
void setButtonDefault(WindowHandle button, bool isDefault);
bool isButtonDefault(WindowHandle button);

// --- The edit field --------------------------------------------------------------------------
//
// One line of text: typing replaces the selection, Backspace and Delete remove, Left, Right,
// Home and End move the caret (with Shift they extend the selection, with Control Left and Right
// go by words), a press places the caret and a drag (or a Shift+click) selects, a double click
// selects a word; Control+X, C, V and A (and Shift+Delete, Control+Insert, Shift+Insert) cut,
// copy, paste and select all through the desktop's clipboard (clipboard.h). The text scrolls
// sideways to keep the caret in view. Enter, Escape and Tab are left to the program. Over the
// field the pointer is an I-beam.

// EM_EXLIMITTEXT: the most characters the user can type or paste (255 at creation; 0..32767).
void setEditMaximumLength(WindowHandle edit, int length);
int getEditMaximumLength(WindowHandle edit);
// EM_SETREADONLY: typing, cutting and pasting are refused with a beep; selecting and copying go on.
void setEditReadOnly(WindowHandle edit, bool readOnly);
// EM_EXSETSEL / EM_EXGETSEL: the selection from `start` to `end` (character positions, the caret
// at `end`). An end of -1 (or beyond the text) means the text's end, so (0, -1) selects all; a
// start of -1 removes the selection and leaves the caret where it was.
void setEditSelection(WindowHandle edit, int start, int end);
// The selection with start <= end; equal when there is none (both at the caret).
void getEditSelection(WindowHandle edit, int* start, int* end);

// EM_SETCHARFORMAT for the whole text: the members named in `mask` (the CFM_ values) change,
// the others stay. Effects and mask bits for bold, italic, underline and strike-out are the
// same (CFE_ = CFM_).
namespace charFormat {
constexpr std::uint32_t Bold = 0x00000001, Italic = 0x00000002, Underline = 0x00000004;
constexpr std::uint32_t StrikeOut = 0x00000008;
constexpr std::uint32_t Offset = 0x10000000, CharSet = 0x08000000, Face = 0x20000000;
constexpr std::uint32_t Colour = 0x40000000, Size = 0x80000000;
constexpr std::uint32_t AutoColour = 0x40000000;  // an effect: the system's text colour (black)
}  // namespace charFormat
struct CharacterFormat {
    std::uint32_t mask = 0;
    std::uint32_t effects = 0;
    int heightTwips = 0;  // twentieths of a point (at 96 dots per inch; at most 1000 pixels)
    int offsetTwips = 0;  // kept; the text is drawn on its line
    Pixel colour = 0;     // the text colour (when the AutoColour effect is not set)
    std::uint8_t charSet = 0;
    std::uint8_t pitchAndFamily = 0;
    char faceName[32] = {};
};
void setEditCharacterFormat(WindowHandle edit, const CharacterFormat& format);
// The whole text's format, every member filled (mask: all of the above).
CharacterFormat getEditCharacterFormat(WindowHandle edit);
// EM_SETBKGNDCOLOR: the field's background (white at creation).
void setEditBackground(WindowHandle edit, Pixel colour);
// EM_SETPARAFORMAT (the alignment): where a text narrower than the field stands.
void setEditAlignment(WindowHandle edit, TextAlignment alignment);

// WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR on the selection (cut, paste and clear beep and do nothing
// in a read-only field). Pasted text stops at its first line break and is cut to the maximum
// length.
void cutEditSelection(WindowHandle edit);
void copyEditSelection(WindowHandle edit);
void pasteIntoEdit(WindowHandle edit);
void clearEditSelection(WindowHandle edit);

}  // namespace platform
