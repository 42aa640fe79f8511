// The display record until the host installs its virtual display, and the error-sound counter.
#include "display.h"

#include "host_testing.h"

namespace platform {
namespace {
// The plain display: 640 x 480 at 32 bits; a mode change resizes it to what was asked.
struct PlainDisplay {
    int width = 640;
    int height = 480;
    int depth = 32;
} plain;

// Larger than any screen the game asks for, small enough that the host can still allocate it.
constexpr int kLargestSide = 16384;

const DisplayBackend* backend = nullptr;
int beeps = 0;
}  // namespace

int displayWidth() {
    return backend != nullptr ? backend->width() : plain.width;
}

int displayHeight() {
    return backend != nullptr ? backend->height() : plain.height;
}

int displayDepth() {
    return backend != nullptr ? backend->depth() : plain.depth;
}

bool changeDisplayMode(int width, int height, int depth) {
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) return false;
    if (depth < 1 || depth > 32) return false;
    if (backend != nullptr) return backend->changeMode(width, height, depth);
    plain.width = width;
    plain.height = height;
    plain.depth = depth;
    return true;
}

void setDisplayBackend(const DisplayBackend* newBackend) {
    backend = newBackend;
}

void beep() {
    ++beeps;
}

int beepCount() {
    return beeps;
}

}  // namespace platform
