// The real clock (steady, from the first read) and the simulated one.
#include "clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {
bool simulated = false;
const IdleWaiter* waiter = nullptr;
std::uint32_t simulatedNow = 0;

std::chrono::steady_clock::time_point origin() {
    static const auto start = std::chrono::steady_clock::now();
    return start;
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

bool isClockSimulated() {
    return simulated;
}

void advanceSimulatedClock(std::uint32_t milliseconds) {
    if (simulated) simulatedNow += milliseconds;  // wraps modulo 2^32 like the real counter
}

void setIdleWaiter(const IdleWaiter* newWaiter) {
    waiter = newWaiter;
}

void idlePause() {
    if (waiter != nullptr && waiter->present != nullptr) waiter->present();
    if (simulated) {
        simulatedNow += 1;
    } else {
        // About a millisecond: enough to drop an idle loop from a whole core to a few percent.
        std::this_thread::sleep_for(std::chrono::microseconds(900));
    }
    if (waiter != nullptr && waiter->readEvents != nullptr) waiter->readEvents();
}

}  // namespace platform
