// The millisecond clock, real or simulated, and the pause of a poll that found no work.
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
// Moves the simulated clock forward (does nothing under the real clock).
void advanceSimulatedClock(std::uint32_t milliseconds);
// Keeps the simulated clock in step with real time, `speed` times as fast: each idle pause then
// waits until real time has caught up. For a player in front of a simulated clock (recording a
// tape, watching one). 0, the default, lets it run as fast as the program does. A program that
// falls behind is not hurried to catch up.
void setSimulatedClockPace(double speed);

// Called by every polling loop of the program when a pass found nothing to do. It shows what
// changed on the display, then waits until the host delivers an event (a key, the pointer, the
// window) or the soonest moment a poll of the last pass said it will have work (wakeWithin),
// and reads the events that arrived. So a program where nothing on screen is due to change
// blocks until input comes, and one that animates wakes when its next frame is due. Under the
// simulated clock it never blocks: it advances the clock by one millisecond instead, which makes
// every busy wait end and a run exactly repeatable.
void idlePause();

// A poll that found something not yet due says how soon it will be: the next idle pause waits
// at most `milliseconds` (0: it does not wait). Each pause forgets what it was told, so only
// what was looked at since the last pause keeps the program awake. ZTimer says it for every
// running timer it is asked about, sound voices for their ends. A pause that was told nothing
// still ends after a second.
void wakeWithin(std::uint32_t milliseconds);

// The host's part of every idle pause: `present` runs at its start (the program's waits take no
// messages, so this is where each of their frames reaches the screen); `waitForEvents` waits
// until a host event arrives or `microseconds` pass (0: it does not wait), then reads what the
// host delivered into the input state and the message queue. The pause counts the wait to the
// very moment the clock reaches what it was told, not in whole milliseconds from a clock read
// at some fraction of one, so that a due timer is not up to a millisecond late.
struct IdleWaiter {
    void (*present)();
    void (*waitForEvents)(std::uint32_t microseconds);
};
// The host installs itself (null: idle pauses only pass the time).
void setIdleWaiter(const IdleWaiter* waiter);

}  // namespace platform
