// ZMachine: the machine's standard colours, its screen (size, depth, display-mode change), the
// error sound, the random numbers and the test for optional platform features.
#pragma once
#include <cstdint>

#include "ZColor.h"
#include "ZRectangle.h"
#include "ZThing.h"

class ZMachine : public ZThing {
  public:
    // Features for hasFeature.
    enum Feature : std::int32_t { MovieLibrary = 1, SpeechEngine = 4 };
    // The seed every run starts from, until randomize.
    static constexpr std::uint32_t kInitialSeed = 3929580112u;

    ZMachine();
    ~ZMachine() override;

    void beep();
    // (0, 0, screen width, screen height).
    void getScreenRect(ZRectangle& rect);
    // Bits per pixel; 0 when the display cannot be asked.
    std::int32_t getScreenDepth();
    // True when the screen has the rectangle's size afterwards. The first change saves the screen
    // rectangle; asking for the saved size later restores the mode in force before it.
    bool changeDisplayMode(const ZRectangle& rect);
    // The depth comes with changeDisplayMode (always 16 bits): true, nothing done.
    bool setDepth(std::int32_t bits);
    void beginScreenUpdate() {}
    void endScreenUpdate() {}

    // seed = the platform clock.
    void randomize();
    // A number in lo..hi (both taken as unsigned 16-bit): seed = seed * 69069 modulo 2^32, then
    // lo + (low 16 bits of seed) * (hi - lo + 1) / 65536.
    std::int32_t getRandom(std::int32_t lo, std::int32_t hi);
    // The process-wide seed, for tests and for replays that must repeat a run.
    static std::uint32_t getRandomSeed();
    static void setRandomSeed(std::uint32_t seed);

    // 1 movie library, 4 speech engine (variant 1 the engine, 2 never, others either): absent on
    // this platform, so false; 2 and 3 true; anything else false.
    static bool hasFeature(std::int32_t feature, std::int32_t variant);

    ZColor black, white, red, green, blue, yellow, cyan, magenta;
    ZColor darkGray, gray, lightGray, shadowGray, paleGray;
};

extern ZMachine* gMachine;
