// The reference loops the game is measured against, as plain SDL programs in a window of the
// game's size: a 32 x 32 square glides across it at 90 frames a second, each frame shown as the
// one rectangle that changed. `reference_loop spin SECONDS` polls without ever sleeping (a whole
// core); `reference_loop sleep SECONDS` sleeps 1 ms whenever a poll finds nothing to do (what a
// plain game loop does). Both print the frames they showed and end after SECONDS.
// `reference_loop still SECONDS` only shows a window and waits for its events: another program
// that has the keyboard.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const bool known =
        argc == 3 && (std::strcmp(argv[1], "spin") == 0 || std::strcmp(argv[1], "sleep") == 0 ||
                      std::strcmp(argv[1], "still") == 0);
    if (!known) {
        std::fprintf(stderr, "usage: reference_loop spin|sleep|still SECONDS\n");
        return 2;
    }
    const bool sleeps = std::strcmp(argv[1], "sleep") == 0;
    const bool still = std::strcmp(argv[1], "still") == 0;
    const Uint32 seconds = static_cast<Uint32>(std::atoi(argv[2]));
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "reference_loop: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow(sleeps ? "reference sleep" : "reference spin", SDL_WINDOWPOS_UNDEFINED,
                         SDL_WINDOWPOS_UNDEFINED, 640, 480, SDL_WINDOW_SHOWN);
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (surface == nullptr) {
        std::fprintf(stderr, "reference_loop: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window);
    const Uint32 start = SDL_GetTicks();
    if (still) {
        SDL_RaiseWindow(window);
        SDL_SetWindowInputFocus(window);
        SDL_Event e;
        while (SDL_GetTicks() - start < seconds * 1000 && SDL_WaitEventTimeout(&e, 1000) >= 0)
            if (e.type == SDL_QUIT) break;
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 0;
    }
    Uint32 next = start;
    int frames = 0;
    int x = 0;
    bool running = true;
    while (running && SDL_GetTicks() - start < seconds * 1000) {
        SDL_Event e;
        bool any = false;
        while (SDL_PollEvent(&e)) {
            any = true;
            if (e.type == SDL_QUIT) running = false;
        }
        const Uint32 now = SDL_GetTicks();
        if (static_cast<Sint32>(now - next) >= 0) {
            next += 11;
            SDL_Rect old{x, 224, 32, 32};
            x = (x + 4) % 608;
            SDL_Rect square{x, 224, 32, 32};
            SDL_FillRect(surface, &old, SDL_MapRGB(surface->format, 0, 0, 0));
            SDL_FillRect(surface, &square, SDL_MapRGB(surface->format, 0xFF, 0xC0, 0x20));
            SDL_Rect changed;
            SDL_UnionRect(&old, &square, &changed);
            SDL_UpdateWindowSurfaceRects(window, &changed, 1);
            ++frames;
        } else if (!any && sleeps) {
            SDL_Delay(1);
        }
    }
    std::printf("%d\n", frames);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
