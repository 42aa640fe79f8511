// One frame of the sprite window under the game's load: 260 background cells of 32 x 32, about
// 30 of them animated (the cells of one kind sharing their frames, as in the game), and the
// masked 32 x 32 piece moving over them; the frame's update, composition, copies to the window
// and the display's present. A second case adds a whole repaint (redrawAll) for comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "ZApplication.h"
#include "ZSprite.h"
#include "ZSpriteFrame.h"
#include "ZSpriteLayer.h"
#include "ZSpriteWindow.h"
#include "clock.h"
#include "host.h"
#include "host_testing.h"

namespace {

ZSpriteFrame* frameOf(platform::Pixel colour, bool masked) {
    auto* frame = new ZSpriteFrame;
    frame->create(ZSize(32, 32));
    const platform::PixelView& image = frame->getImagePixels();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) image.row(y)[x] = colour + static_cast<platform::Pixel>(x);
    if (masked) {
        frame->createMask();
        const platform::PixelView& mask = frame->getMaskPixels();
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const int dx = x - 16, dy = y - 16;
                const bool clear = dx * dx + dy * dy > 15 * 15;  // a round piece
                mask.row(y)[x] = clear ? 0xFFFFFF : 0;
                if (clear) image.row(y)[x] = 0xFFFFFF;
            }
        }
    }
    return frame;
}

// The whole program around the window: an application whose start-up runs the measurement.
class BenchApplication : public ZApplication {
  public:
    std::function<void()> body;
    void doStartup() override {
        body();
        quit();
    }
};

// The bytes a plain copy of the rectangles a frame changed moves at the display's scale: what
// the frame is measured against.
double copiedBytes(int scale) {
    double bytes = 0;
    for (const platform::PixelRect& r : platform::lastPresentedAreas())
        bytes += 4.0 * r.width * r.height * scale * scale;
    return bytes;
}

// The rectangles the last present showed, copied once row by row at the display's scale
// between two buffers of the host window's size: one pass over the changed pixels in the
// layout a frame meets them in (every frame passes them through several such buffers).
// Answers the seconds it took.
double rectangleCopySeconds(int scale, std::vector<platform::Pixel>& from,
                            std::vector<platform::Pixel>& to) {
    const long stride = 640L * scale;
    const auto start = std::chrono::steady_clock::now();
    for (const platform::PixelRect& r : platform::lastPresentedAreas()) {
        const std::size_t rowBytes = sizeof(platform::Pixel) * r.width * scale;
        for (long y = static_cast<long>(r.top) * scale; y < static_cast<long>(r.bottom()) * scale;
             ++y) {
            const long at = y * stride + static_cast<long>(r.left) * scale;
            std::memcpy(to.data() + at, from.data() + at, rowBytes);
        }
    }
    benchmark::DoNotOptimize(to.data());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

// Seconds one memcpy of `bytes` takes (the best of many, warm).
double memcpySeconds(std::size_t bytes) {
    std::vector<unsigned char> from(bytes + 64, 1), to(bytes + 64);
    double best = 1e9;
    for (int round = 0; round < 200; ++round) {
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

void runFrames(benchmark::State& state, bool repaintAll, int scale = 1) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // an explicit driver is kept
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::useSimulatedClock(1000);
    platform::startHost("Sprite window");
    // Applications are never destroyed (the destructor ends the process); they stay reachable.
    static auto* applications = new std::vector<BenchApplication*>();
    auto* application = new BenchApplication;
    applications->push_back(application);
    application->body = [&] {
        auto* window = new ZSpriteWindow;
        window->open();
        // The tiles of one kind share their frames, as the game's do (each takes them from its
        // kind's template).
        auto* still = new ZSprite;
        still->addFrame(frameOf(0x203040, false));
        auto* animated = new ZSprite;
        animated->addFrame(frameOf(0x203040, false));
        for (int f = 1; f < 8; ++f) animated->addFrame(frameOf(0x102030 * f, false));
        for (int cell = 0; cell < 260; ++cell) {
            auto* tile = new ZSprite;
            if (cell % 9 == 0) {  // 29 animated tiles, as the game's eaters, pickups and exits
                tile->setFramesFrom(animated->getFrames());
                tile->setFramePeriod(10);
            } else {
                tile->setFramesFrom(still->getFrames());
            }
            tile->moveTo(32 * (cell % 20), 48 + 32 * (cell / 20));
            window->addBackSprite(tile);
        }
        auto* piece = new ZSprite;
        for (int f = 0; f < 15; ++f) piece->addFrame(frameOf(0x400000 + 0x100 * f, true));
        piece->setFramePeriod(3);
        auto* layer = new ZSpriteLayer;
        layer->add(piece);
        window->addLayer(layer);
        window->redrawAll();
        platform::resizeHostWindow(640 * scale, 480 * scale);
        platform::presentDisplay();

        int step = 0;
        double bytes = 0;
        double frameSeconds = 0;
        double copySeconds = 0;
        std::vector<platform::Pixel> copyFrom(640L * 480 * scale * scale, 1),
            copyTo(640L * 480 * scale * scale);
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            // The piece glides two pixels a frame along a row and back.
            const int x = 32 + 2 * (step % 280);
            piece->moveTo(step / 280 % 2 == 0 ? x : 600 - x, 48 + 32 * 6);
            ++step;
            platform::advanceSimulatedClock(11);
            window->animate();
            if (repaintAll) window->redrawAll();
            platform::presentDisplay();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            frameSeconds += took.count();
            bytes += copiedBytes(scale);
            state.PauseTiming();  // the reference is not the frame's time
            copySeconds += rectangleCopySeconds(scale, copyFrom, copyTo);
            state.ResumeTiming();
        }
        const double frames = static_cast<double>(state.iterations());
        if (frames > 0 && bytes > 0) {
            const double perFrame = bytes / frames;
            state.counters["vs_memcpy"] =
                frameSeconds / frames / memcpySeconds(static_cast<std::size_t>(perFrame));
            state.counters["vs_rectangle_copy"] = frameSeconds / copySeconds;
        }
        window->close();
    };
    application->run();
    ZApplication::releaseSingletons();
    platform::stopHost();
    platform::useRealClock();
}

void BM_SpriteWindowFrame(benchmark::State& state) {
    runFrames(state, false);
}
void BM_SpriteWindowFrameWithRedrawAll(benchmark::State& state) {
    runFrames(state, true);
}
// The whole frame (update, composition, the copies to the window and into the host window's
// surface) at display scale 1, 2 or 3; vs_memcpy: its time over one memcpy of as many bytes as
// the rectangles it changed at that scale, in one warm block; vs_rectangle_copy: over one copy
// of those rectangles, row by row, between two buffers of the host window's size.
void BM_FrameAtScale(benchmark::State& state) {
    runFrames(state, false, static_cast<int>(state.range(0)));
}

}  // namespace

BENCHMARK(BM_SpriteWindowFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpriteWindowFrameWithRedrawAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameAtScale)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
