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

// Called by every polling loop of the program when a pass found nothing to do: shows what
// changed on the display, yields the processor for about a millisecond under the real clock
// (advances the simulated clock by one millisecond instead), then reads the host's events that
// arrived. This keeps an idle program off the processor, lets every wait see the keys as they
// are, and makes every busy wait end under the simulated clock.
void idlePause();

// The host's part of every idle pause: `present` runs at its start (the program's waits take no
// messages, so this is where each of their frames reaches the screen); `readEvents` runs at its
// end and reads what the host delivered into the input state and the message queue.
struct IdleWaiter {
    void (*present)();
    void (*readEvents)();
};
// The host installs itself (null: idle pauses only pass the time).
void setIdleWaiter(const IdleWaiter* waiter);

}  // namespace platform
