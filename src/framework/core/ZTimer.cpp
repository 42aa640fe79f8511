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

bool ZTimer::hasExpired() {
    if (!running) return false;
    std::uint32_t now = getTime();
    std::uint32_t elapsed = now - startTime;  // modulo 2^32: the clock may have wrapped
    if (elapsed <= interval) return false;
    if (repeatMode == 1)
        startTime = now;
    else
        startTime = now - elapsed + interval;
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
        platform::idlePause();
    }
}

ZTimerManager::ZTimerManager() : busy(false) {
    ownTimer.start(10);
}

ZTimerManager::~ZTimerManager() = default;

void ZTimerManager::run() {
    if (busy || !ownTimer.hasExpired()) return;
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
