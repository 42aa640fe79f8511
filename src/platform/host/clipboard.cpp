// Clipboard text through SDL, converted between code page 1252 and UTF-8.
#include "clipboard.h"

#include <SDL.h>

#include "font_engine.h"
#include "host.h"

namespace platform {
namespace {
// Used when SDL has no video to keep the clipboard (no host running).
std::string& ownClipboard() {
    static std::string text;
    return text;
}
}  // namespace

void setClipboardText(const std::string& text) {
    std::string utf8;
    fontengine::toUtf8(text.data(), text.size(), utf8);
    if (isHostRunning() && SDL_WasInit(SDL_INIT_VIDEO) != 0 &&
        SDL_SetClipboardText(utf8.c_str()) == 0)
        return;
    ownClipboard() = text;
}

std::string clipboardText() {
    if (isHostRunning() && SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        char* utf8 = SDL_GetClipboardText();
        if (utf8 != nullptr) {
            std::string text;
            fontengine::fromUtf8(utf8, SDL_strlen(utf8), text);
            SDL_free(utf8);
            return text;
        }
    }
    return ownClipboard();
}

}  // namespace platform
