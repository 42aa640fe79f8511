// The SDL host: the host window, the virtual display and its composition (by the host's client,
// host_client.h), presenting changed areas, host events into input state and the client, cursors,
// full screen, and the synthetic input that goes the same way as real input.
#include "host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "clock.h"
#include "display.h"
#include "gamepad_internal.h"
#include "host_client.h"
#include "host_testing.h"
#include "input.h"
#include "input_events.h"
#include "keymap.h"
#include "picture.h"
#include "pixel_store.h"
#include "process.h"
#include "report.h"
#include "synthetic_input.h"
#include "window_system_wait.h"

namespace platform {
namespace detail {
void warpHostPointer(int x, int y);
bool setHostIcon(SDL_Window* window);
namespace {

constexpr int kLargestDisplaySide = 4096;
constexpr Pixel kDesktop = makePixel(0x00, 0x80, 0x80);  // the backdrop: the Windows 95 teal
// Changed areas kept apart in one present; past them, one rectangle around them all. A frame of
// the game's busiest boards changes about 30 small areas far apart (its animated tiles, the
// piece): merged, they would be most of the board, composed and copied for nothing.
constexpr std::size_t kMostAreas = 64;

struct Host {
    bool running = false;
    bool sdlStarted = false;
    bool videoStarted = false;
    bool interactive = false;
    SDL_Window* window = nullptr;
    std::string title;

    int width = 640, height = 480, depth = 32;
    PixelVector display;

    std::vector<PixelRect> changed;    // display areas to compose and present
    std::vector<PixelRect> presented;  // what the last present showed
    // Display areas the host window was shown straight from one window's pixels (the client's
    // shownAlone) and not composed since: composed when the display is read.
    std::vector<PixelRect> stale;
    bool wholeWindow = true;  // the host window needs clearing (bars included)

    int scale = 1;
    // On a screen smaller than the display: the display shown shrunk by `zoom` (< 1) to fit.
    bool shrunk = false;
    double zoom = 1;  // window surface pixels per display pixel (scale, or less)
    int minimumWidth = 640, minimumHeight = 480;  // the window's least size
    int offsetX = 0, offsetY = 0;                 // of the display in the window surface, pixels
    double pixelsPerPoint = 1.0;                  // window surface pixels per window coordinate

    bool fullScreen = false;
    SDL_Rect windowed{0, 0, 0, 0};            // the window's place before full screen
    int surfaceWidth = 0, surfaceHeight = 0;  // what the layout was made for
    bool minimized = false;                   // by the program: the display is kept as it was
    bool focused = true;
    bool pumping = false;

    bool relative = false;  // SDL relative mouse mode in force
    double relativeX = 0, relativeY = 0;

    SDL_Cursor* cursors[8] = {};  // arrow, wait, I-beam, cross; the four sizing arrows
    int appliedShape = -1;
    int appliedVisible = -1;
};

Host host;
void (*closeHandler)() = nullptr;
const HostClient* client = nullptr;
void (*pumpHook)() = nullptr;

void hostCloseRequested() {
    if (closeHandler != nullptr) {
        closeHandler();
        return;
    }
    if (client != nullptr && client->close != nullptr)
        client->close();
    else
        endProcess(0);
}

PixelView displayView() {
    return {host.display.data(), host.width, host.height, host.width};
}

// --- The virtual display and its composition ------------------------------------------------

// Adds `area` (cut to the display) to a list of display areas: nothing when one of them holds it
// already, those it holds go; past kMostAreas pieces one rectangle around them all.
void addArea(std::vector<PixelRect>& areas, const PixelRect& area) {
    PixelRect r = intersectRects(area, makeRect(0, 0, host.width, host.height));
    if (r.empty()) return;
    for (PixelRect& c : areas) {
        if (sameRect(intersectRects(c, r), r)) return;  // already covered
    }
    areas.erase(
        std::remove_if(areas.begin(), areas.end(),
                       [&](const PixelRect& c) { return sameRect(intersectRects(c, r), c); }),
        areas.end());
    if (areas.size() >= kMostAreas) {
        // Too many pieces: one rectangle around them all costs less than the bookkeeping.
        PixelRect all = r;
        for (const PixelRect& c : areas) all = unionRects(all, c);
        areas.clear();
        areas.push_back(all);
        return;
    }
    areas.push_back(r);
}

void composeArea(const PixelRect& area) {
    PixelView v = displayView();
    PixelRect r = intersectRects(area, makeRect(0, 0, v.width, v.height));
    if (r.empty()) return;
    const bool composed = client != nullptr && client->compose != nullptr;
    if (!composed || client->covers == nullptr || !client->covers(r))
        for (int y = r.top; y < r.bottom(); ++y)
            std::fill(v.row(y) + r.left, v.row(y) + r.right(), kDesktop);
    if (composed) client->compose(v, r);
}

void markAll() {
    host.changed.clear();
    host.changed.push_back(makeRect(0, 0, host.width, host.height));
}

// The display up to date where the host window was shown straight from a window.
void composeStale() {
    for (const PixelRect& r : host.stale) composeArea(r);
    host.stale.clear();
}

// --- Presenting in the host window ----------------------------------------------------------

void setMinimumWindowSize();
void windowSizeForDisplay(int& width, int& height);

void updateLayout() {
    if (host.window == nullptr) {
        host.scale = 1;
        host.offsetX = host.offsetY = 0;
        return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(host.window);
    int pw = surface != nullptr ? surface->w : host.width;
    int ph = surface != nullptr ? surface->h : host.height;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(host.window, &ww, &wh);
    host.pixelsPerPoint = ww > 0 ? static_cast<double>(pw) / ww : 1.0;
    host.surfaceWidth = pw;
    host.surfaceHeight = ph;
    host.shrunk = pw < host.width || ph < host.height;
    if (host.shrunk) {
        host.scale = 1;
        host.zoom =
            std::min(static_cast<double>(pw) / host.width, static_cast<double>(ph) / host.height);
        host.offsetX = (pw - static_cast<int>(host.width * host.zoom)) / 2;
        host.offsetY = (ph - static_cast<int>(host.height * host.zoom)) / 2;
    } else {
        host.scale = std::max(1, std::min(pw / host.width, ph / host.height));
        host.zoom = host.scale;
        host.offsetX = (pw - host.width * host.scale) / 2;
        host.offsetY = (ph - host.height * host.scale) / 2;
    }
    host.wholeWindow = true;
    markAll();
}

// The display shrunk into a window surface smaller than it: each surface pixel shows the display
// pixel under its centre (the same rule for every area, so areas meet without seams). Thin lines
// may fall out, but all of the game stays in view and answers the pointer where it is shown.
SDL_Rect showShrunkArea(SDL_Surface* surface, const PixelRect& area) {
    const double z = host.zoom;
    const int left = host.offsetX + static_cast<int>(std::floor(area.left * z));
    const int top = host.offsetY + static_cast<int>(std::floor(area.top * z));
    const int right = host.offsetX + static_cast<int>(std::ceil((area.left + area.width) * z));
    const int bottom = host.offsetY + static_cast<int>(std::ceil((area.top + area.height) * z));
    SDL_Rect target{left, top, right - left, bottom - top};
    SDL_Rect clip{0, 0, surface->w, surface->h};
    SDL_Rect visible;
    if (!SDL_IntersectRect(&target, &clip, &visible)) return SDL_Rect{0, 0, 0, 0};
    const bool direct =
        surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0x00FF0000 &&
        surface->format->Gmask == 0x0000FF00 && surface->format->Bmask == 0x000000FF;
    if (!direct) {
        SDL_Surface* view =
            SDL_CreateRGBSurfaceWithFormatFrom(host.display.data(), host.width, host.height, 32,
                                               host.width * 4, SDL_PIXELFORMAT_RGB888);
        if (view != nullptr) {
            SDL_Rect from{area.left, area.top, area.width, area.height};
            SDL_BlitScaled(view, &from, surface, &target);
            SDL_FreeSurface(view);
        }
        return visible;
    }
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const Pixel alpha = surface->format->Amask != 0 ? 0xFF000000u : 0;
    auto* base = static_cast<unsigned char*>(surface->pixels);
    for (int sy = visible.y; sy < visible.y + visible.h; ++sy) {
        const int dy =
            std::clamp(static_cast<int>((sy - host.offsetY + 0.5) / z), 0, host.height - 1);
        const Pixel* from = displayView().row(dy);
        auto* to = reinterpret_cast<Pixel*>(base + static_cast<long>(sy) * surface->pitch);
        for (int sx = visible.x; sx < visible.x + visible.w; ++sx) {
            const int dx =
                std::clamp(static_cast<int>((sx - host.offsetX + 0.5) / z), 0, host.width - 1);
            to[sx] = from[dx] | alpha;
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return visible;
}

// Each of `count` display pixels S times side by side, the top byte or'ed with `alpha` (a fixed
// S lets the compiler unroll the copies).
template <int S>
void widenRowBy(Pixel* out, const Pixel* from, int count, Pixel alpha) {
    for (int i = 0; i < count; ++i) {
        const Pixel p = from[i] | alpha;
        for (int k = 0; k < S; ++k) out[i * S + k] = p;
    }
}

void widenRow(Pixel* out, const Pixel* from, int count, int s, Pixel alpha) {
    switch (s) {
        case 2:
            widenRowBy<2>(out, from, count, alpha);
            return;
        case 3:
            widenRowBy<3>(out, from, count, alpha);
            return;
        case 4:
            widenRowBy<4>(out, from, count, alpha);
            return;
        default:
            for (int i = 0; i < count; ++i) {
                const Pixel p = from[i] | alpha;
                for (int k = 0; k < s; ++k) *out++ = p;
            }
    }
}

bool isDirectFormat(const SDL_Surface* surface) {
    return surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0x00FF0000 &&
           surface->format->Gmask == 0x0000FF00 && surface->format->Bmask == 0x000000FF;
}

// Copies one display area into the window surface, scaled, from `pixels`: a view of exactly
// that area (the display's, or those of the one window that alone shows it). Answers the
// surface rectangle. Shrunk, the display is read (around the area too).
SDL_Rect showArea(SDL_Surface* surface, const PixelRect& area, const PixelView& pixels) {
    if (host.shrunk) return showShrunkArea(surface, area);
    int s = host.scale;
    SDL_Rect target{host.offsetX + area.left * s, host.offsetY + area.top * s, area.width * s,
                    area.height * s};
    SDL_Rect clip{0, 0, surface->w, surface->h};
    SDL_Rect visible;
    if (!SDL_IntersectRect(&target, &clip, &visible)) return SDL_Rect{0, 0, 0, 0};
    if (isDirectFormat(surface)) {
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        // Without an alpha channel the display's unused top byte is copied as it is; with one it
        // is made opaque.
        const Pixel alpha = surface->format->Amask != 0 ? 0xFF000000u : 0;
        auto* base = static_cast<unsigned char*>(surface->pixels);
        auto surfaceRow = [&](int sy) {
            return reinterpret_cast<Pixel*>(base + static_cast<long>(sy) * surface->pitch);
        };
        // The display pixels behind the visible part (the clip may cut a pixel at its edges).
        const int firstX = (visible.x - host.offsetX) / s;
        const int lastX = (visible.x + visible.w - 1 - host.offsetX) / s;
        const int firstY = (visible.y - host.offsetY) / s;
        const int lastY = (visible.y + visible.h - 1 - host.offsetY) / s;
        const std::size_t rowBytes = static_cast<std::size_t>(visible.w) * sizeof(Pixel);
        const int fetchedPixels = lastX - firstX + 1;
        for (int dy = firstY; dy <= lastY; ++dy) {
            // The row's pixels from the first one shown on.
            const Pixel* from = pixels.row(dy - area.top) + (firstX - area.left);
            const int top = std::max(visible.y, host.offsetY + dy * s);
            const int bottom = std::min(visible.y + visible.h, host.offsetY + (dy + 1) * s);
            if (dy + kRowsFetchedAhead <= lastY) {
                fetchRowForReading(from + static_cast<long>(kRowsFetchedAhead) * pixels.stride,
                                   fetchedPixels);
                const int aheadTop = host.offsetY + (dy + kRowsFetchedAhead) * s;
                const int aheadBottom = std::min(aheadTop + s, visible.y + visible.h);
                for (int sy = aheadTop; sy < aheadBottom; ++sy)
                    fetchRowForWriting(surfaceRow(sy) + visible.x, visible.w);
            }
            Pixel* to = surfaceRow(top) + visible.x;
            if (s == 1 && alpha == 0) {
                std::memcpy(to, from, rowBytes);
            } else if (s == 1) {
                for (int x = 0; x < visible.w; ++x) to[x] = from[x] | alpha;
            } else {
                // The row is widened once; its other copies are whole-row copies of it. The
                // clip may cut the first and the last display pixel; the ones between are whole.
                Pixel* out = to;
                const int right = visible.x + visible.w;
                const int firstEnd = std::min(right, host.offsetX + (firstX + 1) * s);
                for (int n = visible.x; n < firstEnd; ++n) *out++ = from[0] | alpha;
                if (lastX > firstX) {
                    const int whole = lastX - firstX - 1;
                    widenRow(out, from + 1, whole, s, alpha);
                    out += static_cast<long>(whole) * s;
                    for (int n = host.offsetX + lastX * s; n < right; ++n)
                        *out++ = from[lastX - firstX] | alpha;
                }
            }
            for (int sy = top + 1; sy < bottom; ++sy)
                std::memcpy(surfaceRow(sy) + visible.x, to, rowBytes);
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    } else {
        // Another surface format: let SDL convert (and scale) from a view of the pixels.
        SDL_Surface* view =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels, pixels.width, pixels.height, 32,
                                               pixels.stride * 4, SDL_PIXELFORMAT_RGB888);
        if (view != nullptr) {
            SDL_Rect from{0, 0, pixels.width, pixels.height};
            SDL_Rect to = target;
            SDL_BlitScaled(view, &from, surface, &to);
            SDL_FreeSurface(view);
        }
    }
    return visible;
}

// The pixels a present shows `area` from: where one window alone shows all of it and the host
// copies pixels as they are (not shrunk), that window's, leaving the display stale there;
// otherwise the display, composed over the area.
PixelView presentedPixels(const SDL_Surface* surface, const PixelRect& area) {
    PixelView pixels;
    if (!host.shrunk && isDirectFormat(surface) && client != nullptr &&
        client->shownAlone != nullptr && client->shownAlone(area, &pixels) &&
        pixels.width == area.width && pixels.height == area.height) {
        addArea(host.stale, area);
        return pixels;
    }
    composeArea(area);
    return subView(displayView(), area);
}

// The whole display into the window surface, as the display holds it.
void showDisplay(SDL_Surface* surface) {
    const PixelRect all = makeRect(0, 0, host.width, host.height);
    showArea(surface, all, displayView());
}

void clearWindowSurface(SDL_Surface* surface) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
}

// --- Cursors and the pointer ----------------------------------------------------------------

void applyCursor() {
    if (host.window == nullptr) return;
    int shape = client != nullptr && client->cursor != nullptr
                    ? static_cast<int>(client->cursor(host.relative))
                    : static_cast<int>(cursorShape());
    if (shape != host.appliedShape && shape >= 0 && shape < 8 && host.cursors[shape] != nullptr) {
        SDL_SetCursor(host.cursors[shape]);
        host.appliedShape = shape;
    }
    int visible = cursorCounter() >= 0 ? 1 : 0;
    if (visible != host.appliedVisible) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
        host.appliedVisible = visible;
    }
    if (visible && host.relative) {
        // Steering is over: give the real pointer back where the program left it.
        SDL_SetRelativeMouseMode(SDL_FALSE);
        host.relative = false;
        int x = 0, y = 0;
        getPointerPosition(&x, &y);
        warpHostPointer(x, y);
    }
}

void displayToWindow(int x, int y, int* wx, int* wy) {
    double px = host.offsetX + (x + 0.5) * host.zoom;
    double py = host.offsetY + (y + 0.5) * host.zoom;
    *wx = static_cast<int>(px / host.pixelsPerPoint);
    *wy = static_cast<int>(py / host.pixelsPerPoint);
}

void windowToDisplay(int wx, int wy, int* x, int* y) {
    double px = wx * host.pixelsPerPoint - host.offsetX;
    double py = wy * host.pixelsPerPoint - host.offsetY;
    *x = std::clamp(static_cast<int>(std::floor(px / host.zoom)), 0, host.width - 1);
    *y = std::clamp(static_cast<int>(std::floor(py / host.zoom)), 0, host.height - 1);
}

void pointerWarped(int x, int y) {
    if (host.window == nullptr || !host.interactive) return;
    if (cursorCounter() < 0) {
        // A hidden cursor that the program moves is steering: relative motion keeps coming
        // even where the real pointer may not be moved (Wayland).
        if (!host.relative) {
            host.relative = SDL_SetRelativeMouseMode(SDL_TRUE) == 0;
            host.appliedVisible = -1;
        }
        host.relativeX = x;
        host.relativeY = y;
        if (host.relative) return;
    }
    warpHostPointer(x, y);
}

// --- Host events ----------------------------------------------------------------------------

void setModifierVariants(int vk, SDL_Scancode scan, bool down) {
    // Win32 keeps left and right modifiers apart as well (VK_LSHIFT 160 .. VK_RMENU 165).
    int side = -1;
    switch (scan) {
        case SDL_SCANCODE_LSHIFT:
            side = 160;
            break;
        case SDL_SCANCODE_RSHIFT:
            side = 161;
            break;
        case SDL_SCANCODE_LCTRL:
            side = 162;
            break;
        case SDL_SCANCODE_RCTRL:
            side = 163;
            break;
        case SDL_SCANCODE_LALT:
            side = 164;
            break;
        case SDL_SCANCODE_RALT:
            side = 165;
            break;
        default:
            break;
    }
    if (side >= 0) setKeyDown(side, down);
    (void)vk;
}

// --- Input: from the devices (or a source) to the program -----------------------------------

InputRecorder inputRecorder = nullptr;
InputSource* inputSource = nullptr;
// Device input waiting for the clock's tick while a recorder is installed, with the scan code of
// each key (0 for the others).
std::vector<std::pair<InputEvent, int>> pendingInput;

// One event into the input state and on to the client. `scanCode` 0 takes the scan code of the
// virtual key's usual key.
void applyInput(const InputEvent& e, int scanCode) {
    switch (e.kind) {
        case InputKind::KeyDown:
        case InputKind::KeyUp: {
            const bool down = e.kind == InputKind::KeyDown;
            SDL_Keysym key{};
            SDL_Scancode scan = static_cast<SDL_Scancode>(scanCode);
            if (scanCode == 0 && sdlKeyFor(e.key, &key)) scan = key.scancode;
            setKeyDown(e.key, down);
            setModifierVariants(e.key, scan, down);
            if (client != nullptr && client->key != nullptr)
                client->key(e.key, down, e.repeat, static_cast<int>(scan));
            break;
        }
        case InputKind::Text:
            // Text typed with Alt or Ctrl is not text (Alt+Enter, Ctrl+C).
            if ((!isKeyDown(vk::Control) || isKeyDown(vk::Menu)) && client != nullptr &&
                client->text != nullptr)
                client->text(e.text.c_str());
            break;
        case InputKind::PointerMove:
            setPointerPosition(e.x, e.y);
            if (client != nullptr && client->pointer != nullptr)
                client->pointer(PointerAction::Move, 0, e.x, e.y, 1);
            break;
        case InputKind::ButtonDown:
        case InputKind::ButtonUp: {
            const bool down = e.kind == InputKind::ButtonDown;
            setPointerPosition(e.x, e.y);
            setKeyDown(e.key, down);
            if (client != nullptr && client->pointer != nullptr)
                client->pointer(down ? PointerAction::Down : PointerAction::Up, e.key, e.x, e.y,
                                e.clicks);
            break;
        }
        case InputKind::Focus: {
            const bool gained = e.key != 0;
            if (gained == host.focused) break;
            host.focused = gained;
            // Keys released while another program had the keyboard would stay down.
            if (!gained) releaseAllKeys();
            if (client != nullptr && client->activation != nullptr) client->activation(gained);
            break;
        }
    }
    if (inputRecorder != nullptr) inputRecorder(clockMilliseconds(), e);
}

// An event of the host's own devices: dropped while a source replaces them, kept for the tick
// while a recorder listens, handed on at once otherwise.
void takeDeviceInput(InputEvent e, int scanCode = 0) {
    if (inputSource != nullptr) return;
    if (inputRecorder != nullptr) {
        pendingInput.emplace_back(std::move(e), scanCode);
        return;
    }
    applyInput(e, scanCode);
}

void applyPendingInput() {
    if (pendingInput.empty()) return;
    std::vector<std::pair<InputEvent, int>> due;
    due.swap(pendingInput);
    for (const auto& [event, scan] : due) applyInput(event, scan);
}

// The clock's tick (the end of every idle pause, after the clock moved on and the host's events
// were read): the input due now goes to the program.
void hostTick() {
    if (inputSource != nullptr) {
        InputEvent e;
        while (inputSource->nextInput(clockMilliseconds(), e)) applyInput(e, 0);
        return;
    }
    applyPendingInput();
}

void handleKey(const SDL_KeyboardEvent& e) {
    int vk = virtualKeyFor(e.keysym);
    if (vk == 0) return;
    bool down = e.type == SDL_KEYDOWN;
    // The host's own keys: full screen on Alt+Enter and F11; the program never sees them.
    bool alt = isKeyDown(vk::Menu);
    if ((vk == vk::Return && alt) || vk == vk::F11) {
        if (down && e.repeat == 0) setHostFullScreen(!host.fullScreen);
        return;
    }
    InputEvent event;
    event.kind = down ? InputKind::KeyDown : InputKind::KeyUp;
    event.key = vk;
    event.repeat = e.repeat != 0;
    takeDeviceInput(std::move(event), static_cast<int>(e.keysym.scancode));
}

void handleMotion(const SDL_MouseMotionEvent& e) {
    int x = 0, y = 0;
    if (host.relative) {
        host.relativeX = std::clamp(host.relativeX + e.xrel * host.pixelsPerPoint / host.zoom, 0.0,
                                    host.width - 1.0);
        host.relativeY = std::clamp(host.relativeY + e.yrel * host.pixelsPerPoint / host.zoom, 0.0,
                                    host.height - 1.0);
        x = static_cast<int>(host.relativeX);
        y = static_cast<int>(host.relativeY);
    } else {
        windowToDisplay(e.x, e.y, &x, &y);
    }
    InputEvent event;
    event.kind = InputKind::PointerMove;
    event.x = x;
    event.y = y;
    takeDeviceInput(std::move(event));
}

void handleButton(const SDL_MouseButtonEvent& e) {
    int button = e.button == SDL_BUTTON_LEFT     ? vk::LeftButton
                 : e.button == SDL_BUTTON_RIGHT  ? vk::RightButton
                 : e.button == SDL_BUTTON_MIDDLE ? vk::MiddleButton
                                                 : 0;
    if (button == 0) return;
    int x = 0, y = 0;
    if (host.relative)
        getPointerPosition(&x, &y);
    else
        windowToDisplay(e.x, e.y, &x, &y);
    InputEvent event;
    event.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputKind::ButtonDown : InputKind::ButtonUp;
    event.key = button;
    event.x = x;
    event.y = y;
    event.clicks = e.clicks;
    takeDeviceInput(std::move(event));
}

// The wheel scrolls what is under the pointer; a replay has no wheel, and a recording no place
// for it (the game does nothing with it).
void handleWheel(const SDL_MouseWheelEvent& e) {
    const int notches = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.y : e.y;
    if (notches == 0 || inputSource != nullptr || inputRecorder != nullptr) return;
    if (client == nullptr || client->pointer == nullptr) return;
    int x = 0, y = 0;
    getPointerPosition(&x, &y);
    client->pointer(PointerAction::Wheel, 0, x, y, notches);
}

void handleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            // Where no window manager keeps the minimum size, the window grows back to it: the
            // whole display stays in view.
            if (!host.fullScreen && (e.data1 < host.minimumWidth || e.data2 < host.minimumHeight))
                SDL_SetWindowSize(host.window, std::max(e.data1, host.minimumWidth),
                                  std::max(e.data2, host.minimumHeight));
            updateLayout();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            updateLayout();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            InputEvent event;
            event.kind = InputKind::Focus;
            event.key = e.event == SDL_WINDOWEVENT_FOCUS_GAINED ? 1 : 0;
            takeDeviceInput(std::move(event));
            break;
        }
        case SDL_WINDOWEVENT_CLOSE:
            hostCloseRequested();
            break;
        default:
            break;
    }
}

void handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(e.key);
            break;
        case SDL_TEXTINPUT: {
            InputEvent event;
            event.kind = InputKind::Text;
            event.text = e.text.text;
            takeDeviceInput(std::move(event));
            break;
        }
        case SDL_MOUSEMOTION:
            handleMotion(e.motion);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleButton(e.button);
            break;
        case SDL_MOUSEWHEEL:
            handleWheel(e.wheel);
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(e.window);
            break;
        case SDL_QUIT:
            hostCloseRequested();
            break;
        default:
            // A pad is a device too: a replay replaces it, and a recording has no place for it.
            if (inputSource == nullptr && inputRecorder == nullptr)
                handleGamepadEvent(e, host.focused);
            break;
    }
}

// --- The display backend --------------------------------------------------------------------

int backendWidth() {
    return host.width;
}
int backendHeight() {
    return host.height;
}
int backendDepth() {
    return host.depth;
}

bool backendChangeMode(int width, int height, int depth) {
    if (width < 1 || height < 1 || width > kLargestDisplaySide || height > kLargestDisplaySide)
        return false;
    if (depth != 8 && depth != 15 && depth != 16 && depth != 24 && depth != 32) return false;
    host.width = width;
    host.height = height;
    host.depth = depth;
    host.display.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                        kDesktop);
    host.stale.clear();
    if (host.window != nullptr) {
        setMinimumWindowSize();
        // The window takes the new display's size as a window made for it would get
        // (createHostWindow: the scale of a large screen, or shrunk to what fits a small one),
        // centred, so that a larger display (the level editor's) neither runs off the screen nor
        // sits small in a window sized for the old one.
        if (!host.fullScreen) {
            int shownWidth = 0, shownHeight = 0;
            windowSizeForDisplay(shownWidth, shownHeight);
            SDL_SetWindowSize(host.window, shownWidth, shownHeight);
            SDL_SetWindowPosition(host.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    updateLayout();
    markAll();
    return true;
}

const DisplayBackend kBackend{backendWidth, backendHeight, backendDepth, backendChangeMode};

// Headless, nothing but the program and its tests put events into SDL's queue (SDL_PushEvent,
// from any thread); the event watch below hears each one, so a wait can sleep until one comes.
std::mutex pushedMutex;
std::condition_variable pushedSignal;
bool eventPushed = false;

int SDLCALL noteEventPushed(void*, SDL_Event*) {
    {
        std::lock_guard<std::mutex> lock(pushedMutex);
        eventPushed = true;
    }
    pushedSignal.notify_one();
    return 0;
}

void waitHeadless(std::uint32_t microseconds) {
    // The watch hears an event before SDL has queued it: the queue is looked at again at least
    // every 100 ms, so an event pushed from another thread at that moment waits no longer.
    using namespace std::chrono;
    constexpr auto kLookAgain = milliseconds(100);
    const auto padSlice = milliseconds(gamepadWaitSlice(0xFFFFFFFFu));
    const auto end = steady_clock::now() + std::chrono::microseconds(microseconds);
    for (;;) {
        updateGamepads();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
        const auto now = steady_clock::now();
        if (now >= end) return;
        std::unique_lock<std::mutex> lock(pushedMutex);
        const auto slice = std::min<steady_clock::duration>({end - now, kLookAgain, padSlice});
        if (pushedSignal.wait_for(lock, slice, [] { return eventPushed; })) {
            eventPushed = false;
            return;
        }
    }
}

// Every event pushed so far has been read: what the watch heard is no news any more.
void forgetPushedEvents() {
    std::lock_guard<std::mutex> lock(pushedMutex);
    eventPushed = false;
}

// Waits in the window system until an event comes or `microseconds` pass; true for an event.
// Neither wait reads the pads (the host reads them): while one is open the wait goes in slices,
// and the pads are read after each. On an X server the host sleeps on the connection itself, to
// the microsecond. Elsewhere SDL waits, in whole milliseconds: the last part of one is slept,
// and what comes meanwhile is read by the next pass.
bool waitInWindowSystem(std::uint32_t microseconds) {
    using namespace std::chrono;
    const auto end = steady_clock::now() + std::chrono::microseconds(microseconds);
    if (canWaitOnWindowSystem()) {
        // One sleep to the microsecond on the connection itself (window_system_wait.h).
        for (;;) {
            const auto left = duration_cast<std::chrono::microseconds>(end - steady_clock::now());
            if (left.count() <= 0) return false;
            const bool padsOpen = gamepadWaitSlice(0xFFFFFFFFu) != 0xFFFFFFFFu;
            const auto slice = padsOpen
                                   ? std::min<std::int64_t>(left.count(), 1000LL * kPadReadInterval)
                                   : left.count();
            if (waitOnWindowSystem(static_cast<std::uint32_t>(slice))) return true;
            if (!padsOpen) continue;
            updateGamepads();
            if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
        }
    }
    for (;;) {
        const auto left = duration_cast<std::chrono::microseconds>(end - steady_clock::now());
        if (left.count() <= 0) return false;
        if (left < milliseconds(1)) {
            std::this_thread::sleep_until(end);
            return false;
        }
        const std::uint32_t slice =
            gamepadWaitSlice(static_cast<std::uint32_t>(duration_cast<milliseconds>(left).count()));
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(slice)) != 0) return true;
        updateGamepads();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
    }
}

void waitForHostEvents(std::uint32_t microseconds) {
    if (!host.running || !host.sdlStarted) return;
    // Inside a pump (a handler that waits) nothing could be read: do not block there.
    const bool clientBusy = client != nullptr && client->busy != nullptr && client->busy();
    // The repeat of a held d-pad direction may be due sooner.
    const std::uint32_t whole = microseconds / 1000 + (microseconds % 1000 != 0 ? 1 : 0);
    const std::uint32_t repeat = detail::padRepeatWithin(whole);
    if (repeat < whole) microseconds = 1000 * repeat;
    if (microseconds > 0 && !host.pumping && !clientBusy) {
        if (host.interactive) {
            // A wait that ended with no event has nothing to read (the next pass reads what came
            // since), unless a held d-pad's repeat is due now.
            if (!waitInWindowSystem(microseconds) && detail::padRepeatWithin(1) != 0) return;
        } else {
            waitHeadless(microseconds);
        }
    }
    pumpHostEvents();
}

void waitThenTick(std::uint32_t microseconds) {
    waitForHostEvents(microseconds);
    hostTick();
}

const IdleWaiter kIdleWaiter{presentDisplay, waitThenTick};

// A program that only makes sense on a screen asks for it (startHostOnDisplay): then a missing
// display is its failure, not a reason to run unseen.
bool requireDisplay = false;
std::string videoFailure;

// True for the drivers that show nothing (SDL falls back to "offscreen" by itself).
bool isUnseenDriver(const char* driver) {
    return driver != nullptr &&
           (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

bool startVideo() {
    const char* askedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string asked = askedFor != nullptr ? askedFor : "";
    // Without a runtime folder no Wayland compositor can be reached, and the probe would only
    // print the Wayland library's complaint before the program says so in its own words.
    const bool narrowed =
        requireDisplay && asked.empty() && SDL_getenv("XDG_RUNTIME_DIR") == nullptr;
    if (narrowed) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (narrowed) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started) {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!requireDisplay || !isUnseenDriver(driver) ||
            (!asked.empty() && SDL_strcasestr(asked.c_str(), driver) != nullptr))
            return true;
        // A driver that shows nothing, chosen for want of a display rather than asked for.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (requireDisplay) {
        videoFailure = asked.empty() ? "no X server or Wayland compositor answers"
                                     : std::string(SDL_GetError());
        return false;
    }
    // No usable display: run on the dummy driver, headless.
    std::fprintf(stderr, "host: no video device (%s); running without a display\n", SDL_GetError());
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    return SDL_VideoInit("dummy") == 0;
}

// The window's least size: the display's, or on a screen too small for it the largest that fits
// the screen's usable area (the display is then shown shrunk).
void setMinimumWindowSize() {
    host.minimumWidth = host.width;
    host.minimumHeight = host.height;
    SDL_Rect usable;
    const int screen = host.window != nullptr ? SDL_GetWindowDisplayIndex(host.window) : 0;
    // Room is left for the window's title bar, as for the scale of a large screen.
    if (host.interactive && SDL_GetDisplayUsableBounds(std::max(0, screen), &usable) == 0 &&
        usable.w > 0 && usable.h > 80 && (usable.w < host.width || usable.h - 40 < host.height)) {
        const double fit = std::min(static_cast<double>(usable.w) / host.width,
                                    static_cast<double>(usable.h - 40) / host.height);
        host.minimumWidth = std::max(1, static_cast<int>(host.width * fit));
        host.minimumHeight = std::max(1, static_cast<int>(host.height * fit));
    }
    if (host.window != nullptr)
        SDL_SetWindowMinimumSize(host.window, host.minimumWidth, host.minimumHeight);
}

// The size a window made for the display gets: the largest whole scale the screen holds (room
// left for the title bar), or, on a screen too small for the display, the least size
// (setMinimumWindowSize, called first), where the display is shown shrunk.
void windowSizeForDisplay(int& width, int& height) {
    if (host.minimumWidth != host.width || host.minimumHeight != host.height) {
        width = host.minimumWidth;
        height = host.minimumHeight;
        return;
    }
    int scale = 1;
    SDL_Rect usable;
    if (host.interactive && SDL_GetDisplayUsableBounds(0, &usable) == 0)
        scale = std::max(1, std::min(usable.w / host.width, (usable.h - 40) / host.height));
    width = host.width * scale;
    height = host.height * scale;
}

void createHostWindow() {
    // The window surface without the default OpenGL detour: about a tenth of the CPU.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    setMinimumWindowSize();
    int shownWidth = 0, shownHeight = 0;
    windowSizeForDisplay(shownWidth, shownHeight);
    host.window =
        SDL_CreateWindow(host.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         shownWidth, shownHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (host.window == nullptr) {
        std::fprintf(stderr, "host: cannot open a window (%s)\n", SDL_GetError());
        return;
    }
    // Never smaller than the display (or than fits the screen): all of it, the menu bar
    // included, stays in view.
    setMinimumWindowSize();
    setHostIcon(host.window);
    host.cursors[0] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    host.cursors[1] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    host.cursors[2] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM);
    host.cursors[3] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
    host.cursors[4] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZEWE);
    host.cursors[5] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENS);
    host.cursors[6] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENWSE);
    host.cursors[7] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENESW);
    SDL_StartTextInput();
}

Uint32 hostWindowId() {
    return host.window != nullptr ? SDL_GetWindowID(host.window) : 0;
}

bool pushEvent(SDL_Event& e) {
    if (!host.sdlStarted) return false;
    const bool pushed = SDL_PushEvent(&e) == 1;
    // From another thread, the event is news to a wait on the window system.
    if (pushed) wakeWindowSystemWait();
    return pushed;
}

}  // namespace

void warpHostPointer(int x, int y) {
    if (host.window == nullptr || !host.interactive) return;
    int wx = 0, wy = 0;
    displayToWindow(x, y, &wx, &wy);
    SDL_WarpMouseInWindow(host.window, wx, wy);
}

}  // namespace detail

using detail::host;

void setHostClient(const HostClient* client) {
    detail::client = client;
}

void markDisplayChanged(const PixelRect& area) {
    if (!host.running) return;
    detail::addArea(host.changed, area);
}

void settleDisplay() {
    if (!host.running || host.minimized) return;
    detail::composeStale();
}

bool hostHasFocus() {
    return host.focused;
}

void startHost(const char* applicationName) {
    if (host.running) return;
    host.title = applicationName != nullptr ? applicationName : "";
    host.width = displayWidth() > 0 ? displayWidth() : 640;
    host.height = displayHeight() > 0 ? displayHeight() : 480;
    host.depth = displayDepth() > 0 ? displayDepth() : 32;
    host.display.assign(static_cast<std::size_t>(host.width) * host.height, detail::kDesktop);
    host.changed.clear();
    host.presented.clear();
    host.stale.clear();
    // Room for as many areas as the lists ever hold: a frame's present allocates nothing.
    host.changed.reserve(detail::kMostAreas);
    host.presented.reserve(detail::kMostAreas);
    host.stale.reserve(detail::kMostAreas);
    host.focused = true;
    host.running = true;
    // Interrupt and terminate signals keep their usual effect instead of becoming quit events
    // that a busy program might never read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    host.sdlStarted = SDL_Init(SDL_INIT_EVENTS) == 0;
    if (host.sdlStarted) {
        host.videoStarted = detail::startVideo();
        if (host.videoStarted) {
            const char* driver = SDL_GetCurrentVideoDriver();
            host.interactive = driver != nullptr && !detail::isUnseenDriver(driver);
            detail::createHostWindow();
            if (host.interactive) detail::startWindowSystemWait(host.window);
        }
        if (!host.interactive) SDL_AddEventWatch(detail::noteEventPushed, nullptr);
        detail::startGamepads(detail::desktopKeyRepeat(host.window));
    } else {
        std::fprintf(stderr, "host: SDL does not start (%s)\n", SDL_GetError());
    }
    setDisplayBackend(&detail::kBackend);
    setPointerWarper(detail::pointerWarped);
    // Waits that take no messages (the game's pauses and sequences) still show each frame and
    // see the keys as they are; the clock's tick is also where recorded and replayed input
    // reaches the program.
    setIdleWaiter(&detail::kIdleWaiter);
    if (host.interactive && detail::client != nullptr && detail::client->report != nullptr)
        setReportPresenter(detail::client->report);
    detail::updateLayout();
    detail::markAll();
}

bool startHostOnDisplay(const char* applicationName, std::string* failure) {
    if (host.running) return true;
    detail::requireDisplay = true;
    detail::videoFailure.clear();
    startHost(applicationName);
    detail::requireDisplay = false;
    if (host.videoStarted) return true;
    if (failure != nullptr)
        *failure =
            detail::videoFailure.empty() ? std::string(SDL_GetError()) : detail::videoFailure;
    stopHost();
    return false;
}

void stopHost() {
    if (!host.running) return;
    detail::pendingInput.clear();
    detail::inputRecorder = nullptr;
    detail::inputSource = nullptr;
    if (detail::client != nullptr && detail::client->stopped != nullptr) detail::client->stopped();
    setPointerWarper(nullptr);
    setIdleWaiter(nullptr);
    setDisplayBackend(nullptr);
    if (host.interactive) setReportPresenter(nullptr);
    for (SDL_Cursor*& c : host.cursors) {
        if (c != nullptr) SDL_FreeCursor(c);
        c = nullptr;
    }
    detail::stopWindowSystemWait();
    if (host.window != nullptr) SDL_DestroyWindow(host.window);
    if (host.sdlStarted && !host.interactive) SDL_DelEventWatch(detail::noteEventPushed, nullptr);
    detail::stopGamepads();
    if (host.sdlStarted) SDL_Quit();
    host = detail::Host{};
}

void setInputRecorder(InputRecorder recorder) {
    detail::applyPendingInput();
    detail::inputRecorder = recorder;
}

void setInputSource(InputSource* source) {
    detail::inputSource = source;
    if (source == nullptr) return;
    detail::pendingInput.clear();
    releaseAllKeys();
}

bool hasInputSource() {
    return detail::inputSource != nullptr;
}

void deliverInput(const InputEvent& event) {
    detail::applyInput(event, 0);
}

void setHostCloseHandler(void (*handler)()) {
    detail::closeHandler = handler;
}

bool isHostRunning() {
    return host.running;
}
bool isHostInteractive() {
    return host.running && host.interactive;
}

void setHostFullScreen(bool fullScreen) {
    if (host.fullScreen == fullScreen) return;
    host.fullScreen = fullScreen;
    if (host.window == nullptr) return;
    // Full screen is a borderless window over the whole screen, placed by the host itself: a
    // full-screen request that no window manager carries out would leave SDL with a size the
    // window does not have. The layout follows the window's real size (presentDisplay).
    SDL_Window* w = host.window;
    if (fullScreen) {
        SDL_GetWindowPosition(w, &host.windowed.x, &host.windowed.y);
        SDL_GetWindowSize(w, &host.windowed.w, &host.windowed.h);
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(w)), &screen) != 0) return;
        SDL_SetWindowBordered(w, SDL_FALSE);
        SDL_SetWindowPosition(w, screen.x, screen.y);
        SDL_SetWindowSize(w, screen.w, screen.h);
        SDL_RaiseWindow(w);
    } else {
        SDL_SetWindowBordered(w, SDL_TRUE);
        SDL_SetWindowSize(w, host.windowed.w, host.windowed.h);
        SDL_SetWindowPosition(w, host.windowed.x, host.windowed.y);
    }
    detail::updateLayout();
}

void minimizeHostWindow() {
    if (!host.running || host.minimized) return;
    host.minimized = true;
    if (host.window != nullptr) SDL_MinimizeWindow(host.window);
}

void restoreHostWindow() {
    if (!host.running || !host.minimized) return;
    host.minimized = false;
    if (host.window != nullptr && (SDL_GetWindowFlags(host.window) & SDL_WINDOW_MINIMIZED) != 0)
        SDL_RestoreWindow(host.window);
    host.wholeWindow = true;
    detail::markAll();
}

bool isHostMinimized() {
    return host.minimized;
}

bool isHostFullScreen() {
    return host.fullScreen;
}

void pumpHostEvents() {
    if (!host.running || !host.sdlStarted || host.pumping) return;
    if (detail::client != nullptr && detail::client->busy != nullptr && detail::client->busy())
        return;
    host.pumping = true;
    detail::updateGamepads();
    SDL_PumpEvents();
    detail::repeatHeldPadKeys(host.focused);
    SDL_Event events[64];
    int n = 0;
    if (!host.interactive) detail::forgetPushedEvents();
    while ((n = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0)
        for (int i = 0; i < n; ++i) detail::handleEvent(events[i]);
    detail::applyCursor();
    host.pumping = false;
    static bool hooked = false;  // a hook that pumps again is not re-entered
    if (detail::pumpHook != nullptr && !hooked) {
        hooked = true;
        detail::pumpHook();
        hooked = false;
    }
}

void setHostPumpHook(void (*hook)()) {
    detail::pumpHook = hook;
}

void presentDisplay() {
    if (!host.running) return;
    host.presented.clear();
    if (host.window != nullptr) {
        // The window's surface is the drawable's real size: a change not yet announced by an
        // event (full screen, a resize) redoes the layout before anything is shown.
        SDL_Surface* surface = SDL_GetWindowSurface(host.window);
        if (surface != nullptr &&
            (surface->w != host.surfaceWidth || surface->h != host.surfaceHeight))
            detail::updateLayout();
    }
    if (host.minimized) {
        // The windows are minimised: the host window goes on showing the display as it was
        // (where the desktop did not minimise it), also when it must be drawn again.
        if (host.wholeWindow && host.window != nullptr) {
            if (SDL_Surface* surface = SDL_GetWindowSurface(host.window)) {
                detail::clearWindowSurface(surface);
                detail::showDisplay(surface);
                SDL_UpdateWindowSurface(host.window);
            }
        }
        host.wholeWindow = false;
        return;
    }
    if (host.changed.empty() && !host.wholeWindow) return;
    host.presented.swap(host.changed);
    host.changed.clear();
    SDL_Surface* surface = host.window != nullptr ? SDL_GetWindowSurface(host.window) : nullptr;
    if (surface == nullptr) {
        for (const PixelRect& r : host.presented) detail::composeArea(r);
        host.wholeWindow = host.wholeWindow && host.window != nullptr;
        return;
    }
    if (host.wholeWindow) {
        detail::clearWindowSurface(surface);
        for (const PixelRect& r : host.presented)
            detail::showArea(surface, r, detail::presentedPixels(surface, r));
        SDL_UpdateWindowSurface(host.window);
        host.wholeWindow = false;
        return;
    }
    SDL_Rect rects[detail::kMostAreas + 1];
    int count = 0;
    for (const PixelRect& r : host.presented) {
        SDL_Rect shown = detail::showArea(surface, r, detail::presentedPixels(surface, r));
        if (shown.w > 0 && shown.h > 0 && count < static_cast<int>(std::size(rects)))
            rects[count++] = shown;
    }
    if (count > 0) SDL_UpdateWindowSurfaceRects(host.window, rects, count);
}

PixelView displayPixels() {
    if (!host.running) return {};
    // Compose without taking the areas from the next present (not while minimised: the
    // display stays as it was shown).
    if (!host.minimized) {
        detail::composeStale();
        for (const PixelRect& r : host.changed) detail::composeArea(r);
    }
    return detail::displayView();
}

bool writeDisplayImage(const std::string& path) {
    PixelView v = displayPixels();
    return !v.empty() && writePngFile(v, path);
}

const std::vector<PixelRect>& lastPresentedAreas() {
    return host.presented;
}

void resizeHostWindow(int width, int height) {
    if (host.window == nullptr) return;
    SDL_SetWindowSize(host.window, width, height);
    pumpHostEvents();
}

int hostScale() {
    return host.scale;
}

PixelView hostWindowPixels() {
    SDL_Surface* surface = host.window != nullptr ? SDL_GetWindowSurface(host.window) : nullptr;
    if (surface == nullptr || surface->format->BytesPerPixel != 4) return {};
    return {static_cast<Pixel*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
}

int hostPixelsShownWrongly() {
    const PixelView shown = hostWindowPixels();
    const PixelView display = displayPixels();
    if (shown.empty() || display.empty()) return 0;
    const int s = hostScale();
    const int left = (shown.width - display.width * s) / 2;
    const int top = (shown.height - display.height * s) / 2;
    int wrong = 0;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const int dx = x - left, dy = y - top;
            const bool inside =
                dx >= 0 && dy >= 0 && dx < display.width * s && dy < display.height * s;
            const Pixel expected = inside ? pixelRGB(display.row(dy / s)[dx / s]) : 0;
            if (pixelRGB(shown.row(y)[x]) != expected) ++wrong;
        }
    }
    return wrong;
}

void injectKey(int virtualKey, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = detail::hostWindowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    if (!detail::sdlKeyFor(virtualKey, &e.key.keysym)) return;
    detail::pushEvent(e);
}

void injectText(const char* utf8) {
    if (utf8 == nullptr) return;
    std::size_t length = std::strlen(utf8);
    // SDL carries at most 31 bytes per text event; longer text goes in pieces (not inside a
    // character).
    std::size_t start = 0;
    while (start < length) {
        std::size_t end = std::min(length, start + 31);
        while (end > start && end < length &&
               (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            --end;
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = detail::hostWindowId();
        std::memcpy(e.text.text, utf8 + start, end - start);
        e.text.text[end - start] = '\0';
        detail::pushEvent(e);
        start = end;
    }
}

void injectKeyStroke(int virtualKey, const char* text) {
    injectKey(virtualKey, true);
    if (text != nullptr) injectText(text);
    injectKey(virtualKey, false);
}

void injectPointerMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = detail::hostWindowId();
    int wx = 0, wy = 0, px = 0, py = 0;
    detail::displayToWindow(x, y, &wx, &wy);
    getPointerPosition(&px, &py);
    e.motion.x = wx;
    e.motion.y = wy;
    e.motion.xrel = static_cast<int>(std::lround((x - px) * host.zoom));
    e.motion.yrel = static_cast<int>(std::lround((y - py) * host.zoom));
    detail::pushEvent(e);
}

namespace {
void pushButton(int button, bool down, int x, int y, int clicks) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = detail::hostWindowId();
    e.button.button = button == vk::LeftButton    ? SDL_BUTTON_LEFT
                      : button == vk::RightButton ? SDL_BUTTON_RIGHT
                                                  : SDL_BUTTON_MIDDLE;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = static_cast<Uint8>(clicks);
    int wx = 0, wy = 0;
    detail::displayToWindow(x, y, &wx, &wy);
    e.button.x = wx;
    e.button.y = wy;
    detail::pushEvent(e);
}
}  // namespace

void injectButton(int button, bool down, int x, int y) {
    pushButton(button, down, x, y, 1);
}

void injectDoubleClick(int x, int y) {
    pushButton(vk::LeftButton, true, x, y, 1);
    pushButton(vk::LeftButton, false, x, y, 1);
    pushButton(vk::LeftButton, true, x, y, 2);
    pushButton(vk::LeftButton, false, x, y, 2);
}

void injectWheel(int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = detail::hostWindowId();
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    detail::pushEvent(e);
}

void injectHostFocus(bool gained) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = detail::hostWindowId();
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    detail::pushEvent(e);
}

}  // namespace platform
