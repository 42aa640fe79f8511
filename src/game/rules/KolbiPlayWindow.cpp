// The program-wide pointer to the game window, and the sound and waiting helpers of the rules.
#include "KolbiPlayWindow.h"

#include "ZApplication.h"
#include "ZSound.h"
#include "ZTimer.h"
#include "clock.h"

// Starts and stops sounds through the shared window pointer and keeps the program running while a
// rule waits. The sound helpers do nothing while that pointer is null, and only starting a sound
// asks the option. The waits block their caller: waitRunningIdle repeats the application's idle
// pass, runPlayTickAndPause runs a single play tick.
KolbiPlayWindow* playWindow = nullptr;

void playEffectSound(std::int32_t id, bool unlessPlaying) {
    if (playWindow == nullptr || !playWindow->getSoundEffects()) return;
    ZSound* sound = playWindow->getSound(id);
    if (sound == nullptr) return;
    if (unlessPlaying && sound->isPlaying()) return;
    sound->play();
}

void stopSound(std::int32_t id) {
    if (playWindow == nullptr) return;
    if (ZSound* sound = playWindow->getSound(id)) sound->stop(false);
}

void runIdlePass() {
    if (gApplication != nullptr) gApplication->doProcessIdle();
    platform::idlePause();
}

void waitRunningIdle(std::uint32_t milliseconds) {
    ZTimer timer;
    timer.start(milliseconds);
    while (!timer.hasExpired()) runIdlePass();
}

void runPlayTickAndPause() {
    if (playWindow != nullptr) playWindow->runPlayTick();
    platform::idlePause();
}
