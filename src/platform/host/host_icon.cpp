// The application's icon (resource ICON 256, an icon group as in an .ICO file) for the host
// window, through the icon reader; a damaged group gives no icon.
#include <SDL.h>

#include "icon.h"
#include "resources.h"

namespace platform::detail {

bool setHostIcon(SDL_Window* window) {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    if (window == nullptr || !findResource("ICON", 256, &data, &size)) return false;
    IconImage image;
    // The window manager scales it; the largest usual size is the best start.
    if (!decodeIconGroup(data, size, 64, &image)) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        image.argb.data(), image.size, image.size, 32, image.size * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return false;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace platform::detail
