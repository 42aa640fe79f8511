// Timers on the platform clock, and the timer manager.
#include "ZTimer.h"

#include "ZKeyboard.h"
#include "clock.h"

ZTimerManager* gTimerManager = nullptr;

ZTimer::ZTimer() : startTime(0), interval(0), running(false), target(nullptr), repeatMode(1) {}

ZTimer::~ZTimer() {
    target = unassign(target);
}

void ZTimer::start(std::uint32_t milliseconds) {
    startTime = getTime();
    interval = milliseconds;
    running = true;
}

void ZTimer::stop() {
    running = false;
}

namespace {
// A running timer is asked again: the program's idle pause need not wait longer than until it
// runs out (more than `interval` after `startTime`).
void wakeWhenDue(std::uint32_t now, std::uint32_t startTime, std::uint32_t interval) {
    const std::uint64_t due = static_cast<std::uint64_t>(interval) + 1;
    const std::uint32_t since = now - startTime;
    const std::uint64_t left = since >= due ? 0 : due - since;
    platform::wakeWithin(left > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(left));
}
}  // namespace

bool ZTimer::hasExpired() {
    if (!running) return false;
    std::uint32_t now = getTime();
    std::uint32_t elapsed = now - startTime;  // modulo 2^32: the clock may have wrapped
    if (elapsed <= interval) {
        wakeWhenDue(now, startTime, interval);
        return false;
    }
    if (repeatMode == 1)
        startTime = now;
    else
        startTime = now - elapsed + interval;
    wakeWhenDue(now, startTime, interval);
    return true;
}

void ZTimer::setTarget(ZThing* newTarget) {
    if (newTarget != nullptr) assign(newTarget);
    target = unassign(target);
    target = newTarget;
}

std::uint32_t ZTimer::getTime() {
    return platform::clockMilliseconds();
}

void ZTimer::delay(std::uint32_t milliseconds, bool breakOnEscape) {
    std::uint32_t begin = getTime();
    while (getTime() - begin <= milliseconds) {
        if (breakOnEscape && ZKeyboard::isEscapePressed()) return;
        wakeWhenDue(getTime(), begin, milliseconds);
        platform::idlePause();
    }
}

ZTimerManager::ZTimerManager() : busy(false) {
    ownTimer.start(10);
}

ZTimerManager::~ZTimerManager() = default;

void ZTimerManager::run() {
    // With no timer listed a run does nothing: its own timer is not even asked, so that it does
    // not wake an idle program every 10 ms for nothing.
    if (busy || timers.getCount() == 0 || !ownTimer.hasExpired()) return;
    busy = true;
    doTimerTask();
    busy = false;
}

void ZTimerManager::doTimerTask() {
    const std::int32_t n = timers.getCount();
    for (std::int32_t i = 0; i < n && i < timers.getCount(); ++i) {
        auto* timer = static_cast<ZTimer*>(timers.getAt(i));
        if (timer->isRunning() && timer->hasExpired() && timer->getTarget() != nullptr)
            timer->getTarget()->doTimerTask();
    }
    for (std::int32_t i = timers.getCount() - 1; i >= 0; --i) {
        auto* timer = static_cast<ZTimer*>(timers.getAt(i));
        if (!timer->isRunning()) timers.removeAt(i);
    }
}

void ZTimerManager::addTimer(ZTimer* timer) {
    timers.append(timer);
}
