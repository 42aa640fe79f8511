// Windows virtual-key numbers for SDL keys, and back (the test input goes the SDL way).
#pragma once
#include <SDL.h>

namespace platform::detail {

// The virtual key for an SDL key; 0 when it has none.
int virtualKeyFor(const SDL_Keysym& key);
// An SDL key that gives the virtual key (for injected input); false when there is none.
bool sdlKeyFor(int virtualKey, SDL_Keysym* key);

}  // namespace platform::detail
