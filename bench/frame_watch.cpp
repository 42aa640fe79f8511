// frame_watch WINDOW SECONDS [FRAMES]: the frames an X window receives, as the X server sees them,
// without touching the program that draws them. The DAMAGE extension reports every rectangle
// drawn into the window; the rectangles of one present arrive together (one burst of image
// requests and a sync), so a report that comes at least kFrameGap after the one before begins a
// new frame.
//
// A program that presents only what changed sends nothing for a frame in which nothing changed:
// the gap to the next frame is then two (or more) frame periods long without any frame being
// late. The period is the median gap; a gap of k periods (rounded) counts as k frames, the
// first k - 1 on time, so that the interval of the frame that was shown is the gap less
// (k - 1) periods. A frame that is late by half a period or more would be taken for an unchanged
// one: the figures are for pacing within a period, which is what they are asked about.
//
// Prints one line: the median and the 99th percentile of the frame intervals (ms), the frames
// per second made (shown and unchanged), the frames per second shown, and the unchanged frames.
// FRAMES, when given, gets one line per frame shown: the moment its first rectangle arrived
// (microseconds, monotonic clock), the server's own time of it (milliseconds), its rectangles
// and its pixels.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

constexpr long long kFrameGap = 2000;  // microseconds

long long nowMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

bool failed = false;
int noteError(Display*, XErrorEvent*) {
    failed = true;
    return 0;
}

// The figures of the line printed, from the arrival of each frame shown.
void summarize(const std::vector<long long>& starts) {
    if (starts.size() < 3) {
        std::printf("- - - - -\n");
        return;
    }
    std::vector<double> gaps;
    for (std::size_t i = 1; i < starts.size(); ++i)
        gaps.push_back(static_cast<double>(starts[i] - starts[i - 1]) / 1000.0);
    std::vector<double> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    const double period = sorted[(sorted.size() - 1) / 2];
    std::vector<double> intervals;
    long long made = 0;
    for (double gap : gaps) {
        const long long k = std::max(1LL, std::llround(gap / period));
        intervals.push_back(gap - static_cast<double>(k - 1) * period);
        made += k;
    }
    std::sort(intervals.begin(), intervals.end());
    const auto percentile = [&](double p) {
        const std::size_t at = static_cast<std::size_t>(std::ceil(p * intervals.size()));
        return intervals[std::min(intervals.size(), std::max<std::size_t>(at, 1)) - 1];
    };
    const double seconds = static_cast<double>(starts.back() - starts.front()) / 1e6;
    std::printf("%.1f %.1f %.1f %.1f %lld\n", percentile(0.5), percentile(0.99),
                static_cast<double>(made) / seconds, static_cast<double>(gaps.size()) / seconds,
                made - static_cast<long long>(gaps.size()));
}

}  // namespace

int main(int argc, char** argv) {
    char* end = nullptr;
    const bool known = argc == 3 || argc == 4;
    const Window window = known ? std::strtoul(argv[1], &end, 0) : 0;
    const double seconds = known ? std::atof(argv[2]) : 0;
    if (window == 0 || end == nullptr || *end != '\0' || !(seconds > 0)) {
        std::fprintf(stderr, "usage: frame_watch WINDOW SECONDS [FRAMES]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "frame_watch: no X display\n");
        return 1;
    }
    int eventBase = 0, errorBase = 0;
    if (!XDamageQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "frame_watch: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(noteError);
    const Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
    if (failed) {
        std::fprintf(stderr, "frame_watch: no such window %s\n", argv[1]);
        return 1;
    }

    FILE* frames = argc == 4 ? std::fopen(argv[3], "w") : nullptr;
    if (argc == 4 && frames == nullptr) {
        std::fprintf(stderr, "frame_watch: cannot write %s\n", argv[3]);
        return 1;
    }
    std::vector<long long> starts;
    const long long stop = nowMicroseconds() + static_cast<long long>(seconds * 1e6);
    long long last = 0, frameStart = 0, frameServer = 0, rects = 0, pixels = 0;
    auto flush = [&] {
        if (rects == 0) return;
        starts.push_back(frameStart);
        if (frames != nullptr)
            std::fprintf(frames, "%lld %lld %lld %lld\n", frameStart, frameServer, rects, pixels);
        rects = pixels = 0;
    };
    for (;;) {
        const long long now = nowMicroseconds();
        if (now >= stop) break;
        if (XPending(display) == 0) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, static_cast<int>((stop - now) / 1000) + 1);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != eventBase + XDamageNotify) continue;
        const auto& notice = reinterpret_cast<const XDamageNotifyEvent&>(event);
        const long long at = nowMicroseconds();
        if (at - last >= kFrameGap) {
            flush();
            frameStart = at;
            frameServer = static_cast<long long>(notice.timestamp);
        }
        last = at;
        ++rects;
        pixels += static_cast<long long>(notice.area.width) * notice.area.height;
    }
    flush();
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    if (frames != nullptr) std::fclose(frames);
    summarize(starts);
    return 0;
}
