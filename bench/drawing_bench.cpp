// Block transfers on the frame path: a 32 x 32 masked sprite, a 640 x 480 copy, a stretch, and
// one line of wrapped text.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "drawing.h"
#include "text.h"

using platform::DrawingContext;
using platform::PixelRect;

namespace {

DrawingContext filled(int w, int h, platform::Pixel seed) {
    DrawingContext c;
    c.createBitmap(w, h);
    // Each pixel is the seed times (x + 7y + 1), cut to 24 bits, so neighbours differ: seed
    // 0x010203 at x 2, y 1 gives ten times the seed, 0x0A141E.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) c.pixels().row(y)[x] = (seed * (x + 7 * y + 1)) & 0xFFFFFF;
    return c;
}

void maskedSprite(benchmark::State& state) {
    DrawingContext screen = filled(640, 480, 0x010203);
    DrawingContext image = filled(32, 32, 0x040506), mask = filled(32, 32, 0x0F0F0F);
    int x = 0;
    for (auto _ : state) {
        screen.transferMasked(x, 200, image.pixels(), mask.pixels(), PixelRect{0, 0, 32, 32});
        // x runs 0, 3, ... 597 and wraps to 0; the right edge reaches at most 629, so the sprite
        // stays inside the 640 columns.
        x = (x + 3) % 600;
        // Makes the compiler assume memory is read here, so the pixel writes cannot be dropped as
        // unused.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(maskedSprite);

// The same sprite as the framework's bitmap draws it by default: two raster operations.
void maskedSpriteTwoPasses(benchmark::State& state) {
    DrawingContext screen = filled(640, 480, 0x010203);
    DrawingContext image = filled(32, 32, 0x040506), mask = filled(32, 32, 0x0F0F0F);
    int x = 0;
    for (auto _ : state) {
        screen.transfer(x, 200, mask.pixels(), PixelRect{0, 0, 32, 32},
                        platform::RasterOp::MergePaint);
        // Works on what the mask pass left on the screen, so it comes second and at the same x,
        // which moves on only afterwards.
        screen.transfer(x, 200, image.pixels(), PixelRect{0, 0, 32, 32}, platform::RasterOp::And);
        x = (x + 3) % 600;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(maskedSpriteTwoPasses);

void copy640x480(benchmark::State& state) {
    DrawingContext screen = filled(640, 480, 0x010203), back = filled(640, 480, 0x070809);
    for (auto _ : state) {
        screen.transfer(0, 0, back.pixels(), PixelRect{0, 0, 640, 480});
        benchmark::ClobberMemory();
    }
    // Counts the bytes copied once, 1,228,800 an iteration at 4 bytes a pixel; starting from
    // iterations() keeps the product in its 64-bit type.
    state.SetBytesProcessed(state.iterations() * 640 * 480 * 4);
}
BENCHMARK(copy640x480);

void stretch320To640(benchmark::State& state) {
    DrawingContext screen = filled(640, 480, 0x010203), picture = filled(320, 240, 0x070809);
    for (auto _ : state) {
        // Doubles both sides, so 76,800 source pixels fill 307,200 on the screen.
        screen.stretch(PixelRect{0, 0, 640, 480}, picture.pixels(), PixelRect{0, 0, 320, 240});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(stretch320To640);

void textLine(benchmark::State& state) {
    DrawingContext screen = filled(640, 480, 0x010203);
    platform::TextStyle style;
    style.font = platform::systemGuiFont();
    style.colour = 0xFFFFFF;
    const char* text = "Level 12   Lives 3   Energy 87";
    for (auto _ : state) {
        // The screen is not cleared between iterations: after the first, the line is drawn over
        // itself.
        platform::drawText(screen, text, std::strlen(text), PixelRect{10, 10, 300, 20}, style);
    }
}
BENCHMARK(textLine);

}  // namespace
