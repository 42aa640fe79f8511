// What the push button, the check box and the edit field ask of the platform's native controls:
// child windows of a framework window with a pressed state, a check state, and single-line
// editable text with a selection, a character format and the clipboard operations.
#pragma once
#include <cstdint>
#include <string>

#include "ZRectangle.h"
#include "fonts.h"
#include "messages.h"
#include "pixels.h"
#include "windows.h"

namespace native {

enum class ButtonKind { PushButton, CheckBox };

// A shown child window of `parent` at `bounds` (the parent's client coordinates) with the
// title as its text and `id` as its child number; 0 when it cannot be made.
platform::WindowHandle createButton(platform::WindowHandle parent, ButtonKind kind,
                                    const ZRectangle& bounds, const char* title, int id);
void setPressed(platform::WindowHandle button, bool pressed);
bool isPressed(platform::WindowHandle button);
void setChecked(platform::WindowHandle checkBox, bool checked);
bool isChecked(platform::WindowHandle checkBox);

platform::WindowHandle createEditField(platform::WindowHandle parent, const ZRectangle& bounds,
                                       const char* text, int id);
void setText(platform::WindowHandle field, const char* text);
// At most `limit` characters of the field's text.
std::string getText(platform::WindowHandle field, std::size_t limit);
// Character positions; end -1 is the end of the text.
void setSelection(platform::WindowHandle field, std::int32_t start, std::int32_t end);
void getSelection(platform::WindowHandle field, std::int32_t& start, std::int32_t& end);
void copy(platform::WindowHandle field);
void cut(platform::WindowHandle field);
void clear(platform::WindowHandle field);
void paste(platform::WindowHandle field);

// The character format of the whole text (the rich-edit CHARFORMAT): the mask says which
// fields apply.
namespace charMask {
constexpr std::uint32_t Bold = 0x1, Italic = 0x2, Underline = 0x4, StrikeOut = 0x8;
constexpr std::uint32_t Offset = 0x10000000, CharSet = 0x08000000, Face = 0x20000000;
constexpr std::uint32_t Colour = 0x40000000, Size = 0x80000000;
}  // namespace charMask
namespace charEffect {
constexpr std::uint32_t Bold = 0x1, Italic = 0x2, Underline = 0x4, StrikeOut = 0x8;
}
struct CharacterFormat {
    std::uint32_t mask = 0;
    std::uint32_t effects = 0;
    std::int32_t height = 0;  // twips (points x 20)
    std::int32_t offset = 0;
    platform::Pixel colour = 0;
    std::uint8_t charSet = 0;
    std::uint8_t pitchAndFamily = 0;
    char faceName[32] = {};
};
void setCharacterFormat(platform::WindowHandle field, const CharacterFormat& format);
CharacterFormat getCharacterFormat(platform::WindowHandle field);
enum class Alignment { Left, Right, Centre };
void setAlignment(platform::WindowHandle field, Alignment alignment);
void setBackground(platform::WindowHandle field, platform::Pixel colour);

// A font for the control's text (buttons and check boxes), then a redraw.
void setFont(platform::WindowHandle control, const platform::FontDescription& font);
// Hands a message to the control as if it had been sent to it (a key, a character, a press).
void passMessage(platform::WindowHandle control, const platform::Message& message);

}  // namespace native
