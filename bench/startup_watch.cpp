// startup_watch [--until X,Y,RRGGBB] [--shot FILE] PROGRAM [ARGUMENTS...]: how long PROGRAM
// takes from being started to its window being shown and drawn, as the X server of DISPLAY sees
// it, without touching the program. It watches the screen's top-level windows (the root's
// substructure) before it starts the program: the first window the program maps is its window,
// and the DAMAGE extension reports every rectangle drawn into it from the moment it is made. The
// rectangles of one present arrive together: a gap of kFrameGap ends a paint.
//
// The start-up is complete at the end of the first paint after the window was mapped, or with
// --until at the end of the first paint after which the window shows the colour RRGGBB (hex) at
// X,Y (what the program shows once it is ready: a box it opens at start, say).
//
// Prints one line, in milliseconds from the moment the program was started (just before its
// process is made): the window mapped, its first paint complete, the start-up complete, and the
// processor time the program had used by then (all its threads). Then it ends the program
// (SIGTERM, then SIGKILL). --shot writes what the window showed when the start-up was complete,
// as a PPM file. Exits 1 when the start-up is not complete within kTimeout.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

extern char** environ;

namespace {

constexpr long long kFrameGap = 2000;       // microseconds
constexpr long long kTimeout = 10000000;    // microseconds
constexpr long long kEndTimeout = 2000000;  // microseconds

long long nowMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

int noteError(Display*, XErrorEvent*) {
    return 0;
}

// Nanoseconds the process (every thread) has been on a processor.
long long processorNanoseconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (folder == nullptr) return -1;
    long long total = 0;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.') continue;
        FILE* file = std::fopen((tasks + "/" + entry->d_name + "/schedstat").c_str(), "r");
        if (file == nullptr) continue;
        long long running = 0;
        if (std::fscanf(file, "%lld", &running) == 1) total += running;
        std::fclose(file);
    }
    closedir(folder);
    return total;
}

unsigned long pixelAt(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return ~0UL;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

bool writeShot(Display* display, Window window, const char* path) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return false;
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    FILE* file = std::fopen(path, "wb");
    if (file != nullptr) {
        std::fprintf(file, "P6\n%d %d\n255\n", image->width, image->height);
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                              static_cast<unsigned char>(pixel >> 8),
                                              static_cast<unsigned char>(pixel)};
                std::fwrite(rgb, 1, 3, file);
            }
        }
        std::fclose(file);
    }
    XDestroyImage(image);
    return file != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    const char* shot = nullptr;
    bool until = false;
    int untilX = 0, untilY = 0;
    unsigned long untilColour = 0;
    for (; first + 1 < argc; first += 2) {
        if (std::strcmp(argv[first], "--shot") == 0) {
            shot = argv[first + 1];
        } else if (std::strcmp(argv[first], "--until") == 0 &&
                   std::sscanf(argv[first + 1], "%d,%d,%lx", &untilX, &untilY, &untilColour) == 3) {
            until = true;
        } else {
            break;
        }
    }
    if (first >= argc || argv[first][0] == '-') {
        std::fprintf(stderr,
                     "usage: startup_watch [--until X,Y,RRGGBB] [--shot FILE] PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_watch: no X display\n");
        return 1;
    }
    int eventBase = 0, errorBase = 0;
    if (!XDamageQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "startup_watch: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(noteError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    pid_t pid = 0;
    const long long start = nowMicroseconds();
    if (posix_spawnp(&pid, argv[first], nullptr, nullptr, argv + first, environ) != 0) {
        std::fprintf(stderr, "startup_watch: cannot start %s\n", argv[first]);
        return 1;
    }

    Window window = 0;
    long long mapped = -1, firstPaint = -1, ready = -1, cpu = -1, lastDrawn = -1;
    const long long stop = start + kTimeout;
    for (;;) {
        const long long now = nowMicroseconds();
        if (lastDrawn >= 0 && now - lastDrawn >= kFrameGap) {
            // A paint is complete.
            if (firstPaint < 0) firstPaint = lastDrawn;
            if (!until || pixelAt(display, window, untilX, untilY) == untilColour) {
                ready = lastDrawn;
                cpu = processorNanoseconds(pid);
                break;
            }
            lastDrawn = -1;
        }
        if (now >= stop) break;
        if (XPending(display) == 0) {
            const long long wait = lastDrawn >= 0 ? lastDrawn + kFrameGap - now : stop - now;
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(wait / 1000) + 1);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const long long at = nowMicroseconds();
        if (event.type == CreateNotify) {
            // Watched from its creation, so that no drawing after its mapping is missed.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
        } else if (event.type == MapNotify && window == 0) {
            window = event.xmap.window;
            mapped = at;
        } else if (event.type == eventBase + XDamageNotify && window != 0 &&
                   reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == window) {
            lastDrawn = at;
        }
    }
    if (ready >= 0 && shot != nullptr && !writeShot(display, window, shot))
        std::fprintf(stderr, "startup_watch: cannot write %s\n", shot);
    // Asked to end as a desktop asks a program to (the game quits at once); one that does not
    // within kEndTimeout is made to.
    kill(pid, SIGTERM);
    int status = 0;
    const long long ending = nowMicroseconds();
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (nowMicroseconds() - ending > kEndTimeout) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        poll(nullptr, 0, 5);
    }
    XCloseDisplay(display);
    if (ready < 0) {
        std::fprintf(stderr, "startup_watch: %s was not ready within %lld s\n", argv[first],
                     kTimeout / 1000000);
        return 1;
    }
    std::printf("%.1f %.1f %.1f %.1f\n", (mapped - start) / 1000.0, (firstPaint - start) / 1000.0,
                (ready - start) / 1000.0, cpu / 1e6);
    return 0;
}
