// The desktop's clipboard for text (through SDL), as the edit fields' cut, copy and paste use it.
// Text is the framework's 8-bit text (code page 1252); it travels as UTF-8 on the desktop.
#pragma once
#include <string>

namespace platform {

// Puts the text on the clipboard. Without a running host the text is kept inside the program,
// so that copying and pasting still meet.
void setClipboardText(const std::string& text);
// The clipboard's text in code page 1252: characters the code page cannot hold are left out.
// "" when the clipboard holds no text.
std::string clipboardText();

}  // namespace platform
