// The millisecond clock, real or simulated, and the short pause of a poll that found no work.
#pragma once
#include <cstdint>

namespace platform {

// Milliseconds since the clock started, 32 bits, wrapping after about 49.7 days. Every
// difference the framework takes is modulo 2^32.
std::uint32_t clockMilliseconds();

// The simulated clock: time stands still until the program waits (idlePause) or a test advances
// it. With it, a run is fast and exactly repeatable. `startAt` lets tests put the clock close to
// the wrap.
void useSimulatedClock(std::uint32_t startAt = 0);
void useRealClock();
bool isClockSimulated();
// Moves the simulated clock forward (does nothing under the real clock).
void advanceSimulatedClock(std::uint32_t milliseconds);

// Called by every polling loop of the program when a pass found nothing to do: yields the
// processor for about a millisecond under the real clock, advances the simulated clock by one
// millisecond instead. This keeps an idle program off the processor and makes every busy wait
// end under the simulated clock.
void idlePause();

// Runs at the start of every idlePause. The host takes in its pending events there and shows
// what changed on the display, so that the program's waits (which take no messages) still see
// keys and buttons as they are and bring each frame to the screen.
void setIdlePauseHook(void (*hook)());

}  // namespace platform
