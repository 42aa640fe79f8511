// Fuzz target of the level files, inside the running game: the first 1,040 bytes of an input
// are level 1's file (a shorter input is a file cut short), and what follows steers the piece,
// one byte per 100 ms step: bit 0 up, 1 down, 2 right, 3 left, 4 fires the held pickup, and a
// step of 0xFF gives up the piece (Escape). A level is read, refused or built, and played for
// at most 60 steps (a short steering tail is continued by a fixed pseudo-random one), then the
// game is left with Q. Whatever the file holds, nothing may crash, and no error box may come.
#include <cstddef>
#include <cstdint>

#include "KolbiLevel.h"
#include "game_harness.h"
#include "host.h"
#include "input.h"
#include "synthetic_input.h"

const bool kFuzzWantsBuiltLevels = false;

namespace {
namespace vk = platform::vk;
constexpr std::size_t kLevelBytes = 1040;
constexpr int kSteps = 60;            // some 300 moves of the piece, one every 20 ms
constexpr std::uint32_t kStep = 100;  // ms, the game's input interval

void setKey(int key, bool down) {
    platform::injectKey(key, down);
}

void steer(std::uint8_t step) {
    setKey(vk::Up, step & 1);
    setKey(vk::Down, step & 2);
    setKey(vk::Right, step & 4);
    setKey(vk::Left, step & 8);
    setKey(vk::Space, step & 16);
}

bool notPlaying() {
    return gameWindow == nullptr || !gameWindow->isPlaying();
}
}  // namespace

void fuzzGameInput(KolbiWindow& window, const std::uint8_t* data, std::size_t size) {
    const std::size_t fileBytes = size < kLevelBytes ? size : kLevelBytes;
    fuzzgame::writeFile("Data/Levels/Level1D.DAT", data, fileBytes);
    const std::uint8_t* moves = data + fileBytes;
    const std::size_t moveCount = size - fileBytes;

    window.setBackgroundSounds(false);  // the game-over picture waits 5 s, not for a voice
    window.setLevelNumber(1);
    window.startGame();
    std::uint32_t mix = 2166136261u;  // the steering that follows a short tail, from the input
    for (std::size_t i = 0; i < size; ++i) mix = (mix ^ data[i]) * 16777619u;
    for (int i = 0; i < kSteps && window.isPlaying(); ++i) {
        std::uint8_t step = 0;
        if (static_cast<std::size_t>(i) < moveCount) {
            step = moves[i];
        } else {
            mix = mix * 1103515245u + 12345u;
            step = static_cast<std::uint8_t>((mix >> 16) & 0x1F);
        }
        if (step == 0xFF) {
            steer(0);
            platform::injectKeyStroke(vk::Escape, "\x1b");
        } else {
            steer(step);
        }
        fuzzgame::runFor(kStep);
    }
    steer(0);
    if (window.isPlaying()) platform::injectKeyStroke('Q', "q");
    // The game-over picture and the title; a level done at the end may still be on its way.
    fuzzgame::runUntil(&notPlaying, 60000);
    fuzzgame::runFor(kStep);
    if (window.isPlaying()) __builtin_trap();  // the game must have ended
}
