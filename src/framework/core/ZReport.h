// The framework's three report boxes (and the plain information box): the caption is the
// reporting method's qualified name, the text its message.
#pragma once

// Error box: ends the process (exit code 0) when closed.
[[noreturn]] void showErrorBox(const char* caption, const char* text);
// Warning box: the program goes on.
void showWarningBox(const char* caption, const char* text);
// A warning's line on standard error alone: a failure the user was shown once already.
void writeWarningLine(const char* caption, const char* text);
// Not-implemented box: caption "Not Implemented!", the method's name as the text.
void showNotImplementedBox(const char* methodName);
// Information box without icon.
void showInformationBox(const char* caption, const char* text);
