// The machine: display facts and mode change over the platform's display, random numbers,
// feature tests.
#include "ZMachine.h"

#include "ZTimer.h"
#include "display.h"

ZMachine* gMachine = nullptr;

namespace {
std::uint32_t randomSeed = ZMachine::kInitialSeed;

// The display-mode connection: open from the first change that needed one until the saved
// size is asked for again.
struct DisplayModeConnection {
    bool open = false;
    ZRectangle savedScreen;
    std::int32_t savedDepth = 0;
} displayMode;

// The speech engine test runs once; its answer is remembered.
bool speechTested = false;
bool speechPresent = false;

bool speechEnginePresent() {
    if (!speechTested) {
        speechTested = true;
        // The engine's library does not exist on this platform: loading it fails.
        speechPresent = false;
    }
    return speechPresent;
}
}  // namespace

ZMachine::ZMachine()
    : black(0, 0, 0),
      white(65535, 65535, 65535),
      red(65535, 0, 0),
      green(0, 65535, 0),
      blue(0, 0, 65535),
      yellow(65535, 65535, 0),
      cyan(0, 65535, 65535),
      magenta(65535, 0, 65535),
      darkGray(16384, 16384, 16384),
      gray(32768, 32768, 32768),
      lightGray(49152, 49152, 49152),
      shadowGray(35072, 35072, 35072),
      paleGray(56832, 56832, 56832) {}

ZMachine::~ZMachine() = default;

void ZMachine::beep() {
    platform::beep();
}

void ZMachine::getScreenRect(ZRectangle& rect) {
    rect.set(0, 0, platform::displayWidth(), platform::displayHeight());
}

std::int32_t ZMachine::getScreenDepth() {
    int depth = platform::displayDepth();
    return depth > 0 ? depth : 0;
}

bool ZMachine::changeDisplayMode(const ZRectangle& rect) {
    const int width = rect.getWidth();
    const int height = rect.getHeight();
    if (!displayMode.open) {
        getScreenRect(displayMode.savedScreen);
        displayMode.savedDepth = getScreenDepth();
        if (displayMode.savedScreen.getWidth() == width &&
            displayMode.savedScreen.getHeight() == height)
            return true;
        // Exclusive control of the display: the virtual display is the program's own.
        displayMode.open = true;
    } else if (displayMode.savedScreen.getWidth() == width &&
               displayMode.savedScreen.getHeight() == height) {
        // Closing the connection brings back the mode in force before the first change.
        displayMode.open = false;
        platform::changeDisplayMode(width, height, displayMode.savedDepth);
        return true;
    }
    if (!platform::changeDisplayMode(width, height, 16)) return false;
    // The movie library would be restarted here; it does not exist on this platform.
    return true;
}

bool ZMachine::setDepth(std::int32_t) {
    return true;
}

void ZMachine::randomize() {
    randomSeed = ZTimer::getTime();
}

std::int32_t ZMachine::getRandom(std::int32_t lo, std::int32_t hi) {
    const auto low = static_cast<std::uint16_t>(lo);
    const auto high = static_cast<std::uint16_t>(hi);
    randomSeed *= 69069u;
    const std::uint32_t r = randomSeed & 0xFFFFu;
    const std::uint32_t span = static_cast<std::uint32_t>(high) - low + 1u;
    auto v = static_cast<std::uint16_t>(low + (r * span) / 65536u);
    if (v < low) v = low;
    if (v > high) v = high;
    return v;
}

std::uint32_t ZMachine::getRandomSeed() {
    return randomSeed;
}

void ZMachine::setRandomSeed(std::uint32_t seed) {
    randomSeed = seed;
}

bool ZMachine::hasFeature(std::int32_t feature, std::int32_t variant) {
    switch (feature) {
        case MovieLibrary:
            return false;  // the movie library cannot be started here
        case 2:
        case 3:
            return true;
        case SpeechEngine:
            if (variant == 1) return speechEnginePresent();
            if (variant == 2) return false;
            return speechEnginePresent();
        default:
            return false;
    }
}
