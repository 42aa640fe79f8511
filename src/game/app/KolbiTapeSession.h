// Recording and replaying tapes in the game window. Both follow one level from the moment the
// game starts to its end (the exit reached, or the game over, or, for a replay, the tape run out
// with nothing more happening), and both need the simulated clock: the tape's times are its
// milliseconds, and under it a replay is the recorded run again, exactly.
#pragma once
#include <cstdint>
#include <string>

#include "KolbiTape.h"
#include "KolbiWindow.h"
#include "input_events.h"

// How a level stands for a tape: ended (and how), or still going. `elapsed` is the game time
// since the level started.
bool tapeLevelEnded(KolbiWindow& window, std::uint32_t elapsed, KolbiTapeEnd& end);

// Plays a tape: the tape's options and random seed, the game started at its level, and the
// tape's events as the only input (the keyboard and the mouse are not read meanwhile). Once the
// level has ended, play is held where it stands.
class KolbiTapePlayer : public KolbiGameWatcher, public platform::InputSource {
  public:
    // A replay gives up this long after the tape's last event when the level has not ended.
    static constexpr std::uint32_t kGraceMilliseconds = 10000;

    explicit KolbiTapePlayer(const KolbiTape& tape);
    ~KolbiTapePlayer() override;

    // Starts the tape's game in the window (which must be open), and returns once the level is
    // built and the tape running; the application's loop then plays it.
    void start(KolbiWindow& window);
    bool isOver() const { return over; }
    // Whether the tape's game has begun, and the clock's time at its start.
    bool hasStarted() const { return started; }
    std::uint32_t getStartTime() const { return origin; }
    // How the level ended (once isOver).
    const KolbiTapeEnd& result() const { return ending; }
    // Whether that is the end the tape was recorded with (a tape without an end line must have
    // finished its level).
    bool matchesTape() const;
    // Gives the keyboard and the mouse back and stops following the window.
    void stop();

    bool nextInput(std::uint32_t now, platform::InputEvent& event) override;
    void gameStarting(KolbiWindow& window) override;
    bool playTick(KolbiWindow& window) override;

  private:
    const KolbiTape& tape;
    KolbiWindow* window = nullptr;
    std::size_t next = 0;
    std::uint32_t origin = 0;
    bool started = false;
    bool over = false;
    KolbiTapeEnd ending;
};

// Records the first game started in the window as a tape, written to `path` when its first
// level ends. The player's input goes on as always; only its timing is tied to the clock's tick.
class KolbiTapeRecorder : public KolbiGameWatcher {
  public:
    explicit KolbiTapeRecorder(const std::string& path);
    ~KolbiTapeRecorder() override;

    void follow(KolbiWindow& window);
    bool isDone() const { return done; }
    // False when the tape could not be written.
    bool wasSaved() const { return saved; }
    const KolbiTape& getTape() const { return tape; }

    void gameStarting(KolbiWindow& window) override;
    bool playTick(KolbiWindow& window) override;

  private:
    static void record(std::uint32_t time, const platform::InputEvent& event);
    void finish(const KolbiTapeEnd& end);

    std::string path;
    KolbiTape tape;
    KolbiWindow* window = nullptr;
    std::uint32_t origin = 0;
    bool recording = false;
    bool done = false;
    bool saved = false;
};
