// One frame of the sprite window under the game's load: 260 background cells of 32 x 32, about
// 30 of them animated, and the masked 32 x 32 piece moving over them; the frame's update,
// composition, copies to the window and the display's present. A second case adds a whole
// repaint (redrawAll) for comparison.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "ZApplication.h"
#include "ZSprite.h"
#include "ZSpriteFrame.h"
#include "ZSpriteLayer.h"
#include "ZSpriteWindow.h"
#include "clock.h"
#include "host.h"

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

void runFrames(benchmark::State& state, bool repaintAll) {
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
        for (int cell = 0; cell < 260; ++cell) {
            auto* tile = new ZSprite;
            tile->addFrame(frameOf(0x203040, false));
            if (cell % 9 == 0) {  // 29 animated tiles, as the game's eaters, pickups and exits
                for (int f = 1; f < 8; ++f) tile->addFrame(frameOf(0x102030 * f, false));
                tile->setFramePeriod(10);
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
        platform::presentDisplay();

        int step = 0;
        for (auto _ : state) {
            // The piece glides two pixels a frame along a row and back.
            const int x = 32 + 2 * (step % 280);
            piece->moveTo(step / 280 % 2 == 0 ? x : 600 - x, 48 + 32 * 6);
            ++step;
            platform::advanceSimulatedClock(11);
            window->animate();
            if (repaintAll) window->redrawAll();
            platform::presentDisplay();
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

}  // namespace

BENCHMARK(BM_SpriteWindowFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpriteWindowFrameWithRedrawAll)->Unit(benchmark::kMicrosecond);
