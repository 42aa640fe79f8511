// Fuzz target of the two records, inside the running game: an input is both the level progress
// record and the preferences record (in the user's folder, where the game keeps them). The game
// reads them, continues at the level after the one recorded as the File menu does (leaving again
// with Q), and stores both again; whatever the records hold, the options read back as stored and
// the progress never shrinks.
#include <cstddef>
#include <cstdint>

#include "KolbiProgress.h"
#include "game_harness.h"
#include "host.h"
#include "input.h"
#include "synthetic_input.h"

const bool kFuzzWantsBuiltLevels = true;

namespace {
bool notPlaying() {
    return gameWindow == nullptr || !gameWindow->isPlaying();
}
}  // namespace

void fuzzGameInput(KolbiWindow& window, const std::uint8_t* data, std::size_t size) {
    fuzzgame::writeFile("user/LEVL.DAT", data, size);
    fuzzgame::writeFile("user/PREFS.DAT", data, size);
    const std::int16_t progress = readLevelProgress();
    window.readPrefs();
    const bool effects = window.getSoundEffects(), background = window.getBackgroundSounds(),
               expert = window.getExpertMode();

    // "Enter Level": the one after the progress, brought into the game by the start.
    std::int32_t next = progress + 1;
    if (next > INT16_MAX) next = INT16_MAX;
    window.setBackgroundSounds(false);
    window.setLevelNumber(static_cast<std::int16_t>(next));
    window.startGame();
    if (window.isPlaying()) {
        fuzzgame::runFor(300);
        platform::injectKeyStroke('Q', "q");
        fuzzgame::runUntil(&notPlaying, 60000);
    }
    window.setBackgroundSounds(background);

    saveLevelProgress(progress);
    if (readLevelProgress() < progress) __builtin_trap();
    window.writePrefs();
    window.setSoundEffects(!effects);
    window.readPrefs();
    if (window.getSoundEffects() != effects || window.getBackgroundSounds() != background ||
        window.getExpertMode() != expert)
        __builtin_trap();
}
