// Tapes in the game window: the replay as an input source, the recording as an input recorder,
// and the one rule both use for the end of a level.
#include "KolbiTapeSession.h"

#include "KolbiLevel.h"
#include "ZMachine.h"
#include "ZReport.h"
#include "clock.h"
#include "host.h"
#include "input.h"
#include "level_text.h"

namespace {
KolbiTapeRecorder* activeRecorder = nullptr;

// The game window may be gone already when the program ends (Quit closes it before the
// application lets go of the tape); the one game window clears gameWindow as it goes.
bool isLiveGameWindow(const KolbiWindow* window) {
    return window != nullptr && window == gameWindow;
}
}  // namespace

bool tapeLevelEnded(KolbiWindow& window, std::uint32_t elapsed, KolbiTapeEnd& end) {
    const bool finished = window.isLevelDonePending();
    // The game is over: no lives left, or the player left it.
    const bool gameOver = window.isLeavePending() || !window.isPlaying();
    if (!finished && !gameOver) return false;
    end.finished = finished;
    end.time = elapsed;
    end.energy = window.getEnergy();
    end.lives = window.getLives();
    return true;
}

// --- Replay -----------------------------------------------------------------------------------

KolbiTapePlayer::KolbiTapePlayer(const KolbiTape& tape) : tape(tape) {}

KolbiTapePlayer::~KolbiTapePlayer() {
    stop();
}

void KolbiTapePlayer::start(KolbiWindow& gameWindowToPlay) {
    window = &gameWindowToPlay;
    window->setExpertMode(tape.expertMode);
    window->setSoundEffects(tape.soundEffects);
    window->setBackgroundSounds(tape.backgroundSounds);
    window->setGameWatcher(this);
    platform::setInputSource(this);
    if (tape.board.empty()) {
        window->setLevelNumber(tape.level);
        window->startGame();
        return;
    }
    // A level of the player's own, checked by the game's rules as a level text is: a board it
    // cannot play ends the replay unfinished at once.
    std::string text;
    for (std::size_t row = 0; row < tape.board.size(); row += kBoardColumns)
        text += tape.board.substr(row, kBoardColumns) + "\n";
    KolbiLevelText level;
    ZString problem;
    const bool playable = levelTextFrom("the tape's board", text, level, problem);
    if (playable) {
        level.artLevel = tape.level;
        window->startLevelText(level);
        return;
    }
    writeWarningLine("KolbiTapePlayer::start", problem.getText());
    ending = KolbiTapeEnd();
    over = true;
}

void KolbiTapePlayer::gameStarting(KolbiWindow&) {
    // The random numbers and the clock of the level start here, as they did when it was
    // recorded.
    ZMachine::setRandomSeed(tape.seed);
    origin = platform::clockMilliseconds();
    next = 0;
    started = true;
}

bool KolbiTapePlayer::nextInput(std::uint32_t now, platform::InputEvent& event) {
    if (!started || over || next >= tape.events.size()) return false;
    if (now - origin < tape.events[next].time) return false;
    event = tape.events[next++].input;
    return true;
}

bool KolbiTapePlayer::playTick(KolbiWindow& playing) {
    if (!started) return false;
    if (over) return true;
    const std::uint32_t elapsed = platform::clockMilliseconds() - origin;
    if (tapeLevelEnded(playing, elapsed, ending)) {
        over = true;
        return true;
    }
    const std::uint32_t last = tape.events.empty() ? 0 : tape.events.back().time;
    const std::uint32_t limit =
        (tape.hasEnd && tape.end.time > last ? tape.end.time : last) + kGraceMilliseconds;
    if (elapsed > limit) {
        ending.finished = false;
        ending.time = elapsed;
        ending.energy = playing.getEnergy();
        ending.lives = playing.getLives();
        over = true;
        return true;
    }
    return false;
}

bool KolbiTapePlayer::matchesTape() const {
    if (!over) return false;
    return tape.hasEnd ? ending == tape.end : ending.finished;
}

void KolbiTapePlayer::stop() {
    if (platform::hasInputSource()) platform::setInputSource(nullptr);
    if (isLiveGameWindow(window)) window->setGameWatcher(nullptr);
    window = nullptr;
}

// --- Recording --------------------------------------------------------------------------------

KolbiTapeRecorder::KolbiTapeRecorder(const std::string& path) : path(path) {}

KolbiTapeRecorder::~KolbiTapeRecorder() {
    if (activeRecorder == this) {
        platform::setInputRecorder(nullptr);
        activeRecorder = nullptr;
    }
    if (isLiveGameWindow(window)) window->setGameWatcher(nullptr);
}

void KolbiTapeRecorder::follow(KolbiWindow& gameWindowToFollow) {
    window = &gameWindowToFollow;
    window->setGameWatcher(this);
    // From now on input reaches the program at the clock's tick, as it will in the replay.
    activeRecorder = this;
    platform::setInputRecorder(&KolbiTapeRecorder::record);
}

void KolbiTapeRecorder::gameStarting(KolbiWindow& playing) {
    if (recording || done) return;
    tape = KolbiTape();
    std::int16_t level = playing.getLevelNumber();
    tape.level = level < 1 ? 1 : (level > 100 ? 100 : level);
    // A level text's board goes on the tape, so that the tape replays without the file.
    if (playing.isPlayingLevelFile())
        for (ObjectCode code : playing.getLevelText().cells)
            tape.board += leveltext::characterOfCode(code);
    tape.seed = ZMachine::getRandomSeed();
    tape.expertMode = playing.getExpertMode();
    tape.soundEffects = playing.getSoundEffects();
    tape.backgroundSounds = playing.getBackgroundSounds();
    origin = platform::clockMilliseconds();
    recording = true;
    // What the player holds as the game starts is on the tape as its first events.
    KolbiTapeEvent at;
    at.input.kind = platform::InputKind::PointerMove;
    platform::getPointerPosition(&at.input.x, &at.input.y);
    tape.events.push_back(at);
    for (int key = 1; key < 256; ++key) {
        if (!platform::isKeyDown(key)) continue;
        KolbiTapeEvent held;
        const bool button = key == platform::vk::LeftButton || key == platform::vk::RightButton ||
                            key == platform::vk::MiddleButton;
        held.input.kind = button ? platform::InputKind::ButtonDown : platform::InputKind::KeyDown;
        held.input.key = key;
        held.input.x = at.input.x;
        held.input.y = at.input.y;
        tape.events.push_back(held);
    }
}

void KolbiTapeRecorder::record(std::uint32_t time, const platform::InputEvent& event) {
    KolbiTapeRecorder* self = activeRecorder;
    if (self == nullptr || !self->recording) return;
    KolbiTapeEvent e;
    e.time = time - self->origin;
    e.input = event;
    self->tape.events.push_back(e);
}

bool KolbiTapeRecorder::playTick(KolbiWindow& playing) {
    if (!recording) return false;
    KolbiTapeEnd end;
    if (tapeLevelEnded(playing, platform::clockMilliseconds() - origin, end)) finish(end);
    return false;
}

void KolbiTapeRecorder::finish(const KolbiTapeEnd& end) {
    recording = false;
    done = true;
    tape.hasEnd = true;
    tape.end = end;
    saved = tape.save(path);
    platform::setInputRecorder(nullptr);
    activeRecorder = nullptr;
}
