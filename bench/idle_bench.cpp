// CPU taken by a program that waits: a loop at 90 frames per second that polls the message
// queue without blocking, with the queue's idle pause (what the program does) and without it
// (a spinning loop). The "cpu_share" counter is process CPU time over wall time: about 0.03
// with the pause, about 1 (a whole core) without.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

#include "clock.h"
#include "desktop_windows.h"
#include "host.h"
#include "messages.h"

using namespace platform;

namespace {

struct Frames {
    WindowHandle window = 0;
    std::uint32_t next = 0;
    int frame = 0;

    Frames() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);  // an explicit driver is kept
        startHost("Idle");
        WindowDescription d;
        d.style = style::Popup | style::Visible;
        d.outer = {0, 0, 640, 480};
        window = createWindow(d);
        next = clockMilliseconds();
    }
    ~Frames() { stopHost(); }

    // One frame of a small animation when its time has come (every 11 ms: 90 per second).
    void step() {
        std::uint32_t now = clockMilliseconds();
        if (static_cast<std::int32_t>(now - next) < 0) {
            wakeWithin(next - now);  // as the program's timers say when they are due
            return;
        }
        next += 11;
        PixelView v = getWindowPixels(window);
        int x = (frame++ * 4) % 600;
        for (int y = 200; y < 232; ++y)
            for (int i = 0; i < 32; ++i) v.row(y)[x + i] = static_cast<Pixel>(frame * 2654435761u);
        markWindowDrawn(window, {x, 200, 32, 32});
    }
};

void runFor(benchmark::State& state, bool pause) {
    Frames frames;
    Message m;
    for (auto _ : state) {
        std::clock_t cpuStart = std::clock();
        std::uint32_t start = clockMilliseconds();
        while (clockMilliseconds() - start < 1000) {
            bool got = pause ? takeMessage(&m) : hasPendingMessage() && takeMessage(&m);
            if (got) {
                translateMessage(m);
                dispatchMessage(m);
            } else {
                if (!pause) presentDisplay();
                frames.step();
            }
        }
        double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        state.counters["cpu_share"] = cpu / ((clockMilliseconds() - start) / 1000.0);
    }
}

void BM_IdleLoopAt90FramesPerSecond(benchmark::State& state) {
    runFor(state, true);
}
void BM_SpinningLoopAt90FramesPerSecond(benchmark::State& state) {
    runFor(state, false);
}

}  // namespace

BENCHMARK(BM_IdleLoopAt90FramesPerSecond)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SpinningLoopAt90FramesPerSecond)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
