// The application's icon (resource ICON 256, an icon group) for the host window and captions.
#include <SDL.h>

#include "window_internal.h"

namespace platform::detail {

const PixelView* captionIcon() { return nullptr; }

void setHostIcon(SDL_Window* window) { (void)window; }

}  // namespace platform::detail
