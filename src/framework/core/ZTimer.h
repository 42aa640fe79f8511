// ZTimer: a polled interval on the platform's 32-bit millisecond clock; ZTimerManager: runs the
// timers that have a target from the application's idle pass.
#pragma once
#include <cstdint>

#include "ZBag.h"
#include "ZThing.h"

class ZTimer : public ZThing {
  public:
    ZTimer();
    ~ZTimer() override;

    // Begins an interval of `milliseconds` from now.
    void start(std::uint32_t milliseconds);
    void stop();
    // True at most once per interval; re-arms from now (repeatMode 1, so late checks drift) or
    // from the scheduled moment (any other mode). A stopped timer never expires.
    bool hasExpired();

    bool isRunning() const { return running; }
    std::uint32_t getInterval() const { return interval; }
    std::uint32_t getStartTime() const { return startTime; }
    std::int32_t getRepeatMode() const { return repeatMode; }
    void setRepeatMode(std::int32_t mode) { repeatMode = mode; }
    // The object whose doTimerTask the timer manager calls; held while it is the target.
    void setTarget(ZThing* target);
    ZThing* getTarget() const { return target; }

    // The platform clock in milliseconds.
    static std::uint32_t getTime();
    // Waits until more than `milliseconds` have passed, or, with breakOnEscape, until Escape is
    // down. Processes no messages; each pass yields through the platform's idle pause, so the
    // wait also ends under the simulated clock.
    static void delay(std::uint32_t milliseconds, bool breakOnEscape = false);

  private:
    std::uint32_t startTime;
    std::uint32_t interval;
    bool running;
    ZThing* target;
    std::int32_t repeatMode;
};

class ZTimerManager : public ZThing {
  public:
    ZTimerManager();
    ~ZTimerManager() override;

    // From the idle pass: every 10 ms (and never inside itself), doTimerTask.
    void run();
    // The target of every running timer of the list that has run out gets its doTimerTask; then
    // the timers that no longer run leave the list.
    void doTimerTask() override;

    // The list holds the timer (no operation of the game adds one).
    void addTimer(ZTimer* timer);
    std::int32_t getTimerCount() const { return timers.getCount(); }

  private:
    ZBag timers;
    ZTimer ownTimer;
    bool busy;
};

extern ZTimerManager* gTimerManager;
