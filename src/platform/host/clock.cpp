// The real clock (steady, from the first read) and the simulated one.
#include "clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {
namespace {
bool simulated = false;
const IdleWaiter* waiter = nullptr;
// The longest an idle pause waits when no poll said when it has work again.
constexpr std::uint32_t kLongestIdleWait = 1000;
bool wakeSet = false;
std::uint32_t wakeTime = 0;
std::uint32_t simulatedNow = 0;
double pace = 0;
std::chrono::steady_clock::time_point paceStart;
std::uint32_t paceStartSimulated = 0;

void anchorPace() {
    paceStart = std::chrono::steady_clock::now();
    paceStartSimulated = simulatedNow;
}

// Waits until real time has reached the simulated time (at the pace's speed).
void keepPace() {
    using namespace std::chrono;
    const auto due =
        paceStart + duration_cast<steady_clock::duration>(duration<double, std::milli>(
                        static_cast<double>(simulatedNow - paceStartSimulated) / pace));
    const auto now = steady_clock::now();
    if (now > due + milliseconds(100)) {
        anchorPace();  // far behind (a slow frame, a suspended process): go on from here
        return;
    }
    if (now < due) std::this_thread::sleep_until(due);
}

std::chrono::steady_clock::time_point origin() {
    static const auto start = std::chrono::steady_clock::now();
    return start;
}

// Microseconds until the real clock reads `clockTime` (0 when it does already): the wait ends at
// the start of that millisecond, whatever fraction of the current one has passed.
std::uint32_t microsecondsUntil(std::uint32_t clockTime) {
    using namespace std::chrono;
    const auto now = steady_clock::now();
    const auto passed = duration_cast<milliseconds>(now - origin());
    const auto left =
        static_cast<std::int32_t>(clockTime - static_cast<std::uint32_t>(passed.count()));
    if (left <= 0) return 0;
    const auto due = origin() + passed + milliseconds(left);
    return static_cast<std::uint32_t>(duration_cast<microseconds>(due - now).count()) + 1;
}
}  // namespace

std::uint32_t clockMilliseconds() {
    if (simulated) return simulatedNow;
    auto elapsed = std::chrono::steady_clock::now() - origin();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    return static_cast<std::uint32_t>(static_cast<unsigned long long>(ms));
}

void useSimulatedClock(std::uint32_t startAt) {
    simulated = true;
    simulatedNow = startAt;
}

void useRealClock() {
    simulated = false;
}

void advanceSimulatedClock(std::uint32_t milliseconds) {
    if (simulated) simulatedNow += milliseconds;  // wraps modulo 2^32 like the real counter
}

void setSimulatedClockPace(double speed) {
    pace = speed > 0 ? speed : 0;
    anchorPace();
}

void setIdleWaiter(const IdleWaiter* newWaiter) {
    waiter = newWaiter;
}

void wakeWithin(std::uint32_t milliseconds) {
    const std::uint32_t at = clockMilliseconds() + std::min(milliseconds, kLongestIdleWait);
    if (!wakeSet || static_cast<std::int32_t>(at - wakeTime) < 0) wakeTime = at;
    wakeSet = true;
}

void idlePause() {
    if (waiter != nullptr && waiter->present != nullptr) waiter->present();
    const bool told = wakeSet;
    wakeSet = false;
    if (simulated) {
        simulatedNow += 1;
        if (pace > 0) keepPace();
        if (waiter != nullptr && waiter->waitForEvents != nullptr) waiter->waitForEvents(0);
        return;
    }
    const std::uint32_t wait = told ? microsecondsUntil(wakeTime) : 1000 * kLongestIdleWait;
    if (waiter != nullptr && waiter->waitForEvents != nullptr) {
        waiter->waitForEvents(wait);
        return;
    }
    // Without a host only time can end a wait: until the moment something is due, or else
    // about a millisecond at a time.
    std::this_thread::sleep_for(std::chrono::microseconds(told ? wait : 900));
}

}  // namespace platform
