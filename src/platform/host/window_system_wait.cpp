// The wait on the X server's connection (see window_system_wait.h).
#include "window_system_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(KOLBI_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11) && defined(__linux__)
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#define KOLBI_WAIT_ON_X11 1
#endif

namespace platform::detail {

#ifdef KOLBI_WAIT_ON_X11
namespace {
Display* display = nullptr;
// Counts the wakes since the last wait: written by any thread, drained by the waiting one.
int wakeFd = -1;

void drainWakes() {
    std::uint64_t count = 0;
    while (read(wakeFd, &count, sizeof count) == static_cast<ssize_t>(sizeof count)) {
    }
}
}  // namespace

void startWindowSystemWait(SDL_Window* window) {
    stopWindowSystemWait();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr)
        return;
    wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd < 0) return;  // SDL's wait then
    display = info.info.x11.display;
}

void stopWindowSystemWait() {
    if (wakeFd >= 0) close(wakeFd);
    wakeFd = -1;
    display = nullptr;
}

bool canWaitOnWindowSystem() {
    return display != nullptr;
}

void wakeWindowSystemWait() {
    if (wakeFd < 0) return;
    const std::uint64_t one = 1;
    // A full counter (never, at 2^64 - 2) still wakes the wait: nothing to do on failure.
    [[maybe_unused]] const ssize_t written = write(wakeFd, &one, sizeof one);
}

bool waitOnWindowSystem(std::uint32_t microseconds) {
    if (display == nullptr) return true;
    // A wake is written after its event was queued: an event that the look at the queue below
    // misses still ends the sleep. (A wake left from an event already taken ends one sleep
    // early, once.)
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
    XFlush(display);
    if (XEventsQueued(display, QueuedAlready) > 0) return true;
    pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {wakeFd, POLLIN, 0}};
    const timespec timeout{static_cast<time_t>(microseconds / 1000000),
                           static_cast<long>(microseconds % 1000000) * 1000};
    const int ready = ppoll(fds, 2, &timeout, nullptr);
    if (ready > 0 && (fds[1].revents & POLLIN) != 0) drainWakes();
    if (ready >= 0) return ready > 0;
    // A signal: the program looks at what it brings. Anything else is a connection this wait
    // cannot use; SDL's wait takes over.
    if (errno != EINTR) stopWindowSystemWait();
    return true;
}
#else
void startWindowSystemWait(SDL_Window*) {}
void stopWindowSystemWait() {}
bool canWaitOnWindowSystem() {
    return false;
}
void wakeWindowSystemWait() {}
bool waitOnWindowSystem(std::uint32_t) {
    return true;
}
#endif

}  // namespace platform::detail
