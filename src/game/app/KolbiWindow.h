// KolbiWindow: the one window the game is played in, a 640 x 480 sprite window. It holds the
// level, the piece's frames, the current world's tile sprites, the head-up display (energy bar,
// lives, held-effect icon, status line), the fifteen sounds and the three options. Its idle
// operation is the play tick: input every 100 ms, the held effect, the requests of the level and
// the piece (leave, life lost, level done), and the sprite engine's frame.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "KolbiBestResults.h"
#include "KolbiLevelText.h"
#include "KolbiOwnBests.h"
#include "KolbiPlayWindow.h"
#include "ObjectCode.h"
#include "TileRules.h"
#include "ZPoint.h"
#include "ZSpriteWindow.h"
#include "ZString.h"
#include "ZTimer.h"

class KolbiLevel;
class KolbiSprite;
class ZBitMap;
class ZSound;
class ZSprite;
class ZSpriteLayer;

class KolbiWindow;

// Follows the game in the window from its start, for recorded input: a recorder notes where a
// game begins and how its level ends, a replay also holds play once the level has ended.
class KolbiGameWatcher {
  public:
    virtual ~KolbiGameWatcher() = default;
    // startGame begins (the level number is set, nothing is read or built yet).
    virtual void gameStarting(KolbiWindow& window) = 0;
    // At the start of every play tick, before input and requests. Answering true holds play
    // where it is for this tick: no input step, no request handled, nothing moves.
    virtual bool playTick(KolbiWindow& window) = 0;
};

class KolbiWindow : public ZSpriteWindow, public KolbiPlayWindow {
  public:
    static constexpr std::int32_t kFullEnergy = ::kFullEnergy;  // the tile table's
    static constexpr std::int32_t kLowEnergy = 50000;
    static constexpr std::int16_t kMaxLives = 13;
    static constexpr std::int16_t kStartLives = 5;
    static constexpr std::uint32_t kInputInterval = 100;  // ms between input steps
    // Arrow bits of arrowKeys.
    enum ArrowBits : std::int16_t { UpArrow = 1, DownArrow = 2, RightArrow = 4, LeftArrow = 8 };

    KolbiWindow();
    ~KolbiWindow() override;

    // The close box (the host window's close button) ends the program as File > Quit does; a
    // game in progress is ended first, as Q ends it, and the program ends once it is over. The
    // application's own closing of every window as it ends closes the window.
    void close() override;
    // The sprite window's drawing, then the lives and the energy while a game runs.
    void drawContent() override;
    // The game keys while a game is in progress; any key is declined otherwise.
    bool doProcessKey(std::int8_t code, std::int16_t modifiers) override;
    // The play tick.
    void doIdle() override;

    // --- World tile set ----------------------------------------------------------------------
    void loadSprites(std::int16_t levelNumber);
    ZSprite* getSprite(std::int16_t code) override;
    void releaseSprites();

    // --- Energy, lives, effect icon, status line ---------------------------------------------
    std::int32_t getEnergy() const override { return energy; }
    void useEnergy(std::int32_t amount) override;
    void addEnergy(std::int32_t amount) override;
    void refillEnergy();
    void drawEnergy() override;
    void loseLife();
    void addLife() override;
    void drawLives() override;
    void showEffectIcon(std::int32_t type) override;
    void hideEffectIcon() override;
    void drawStatusLine() override;

    // --- Requests ----------------------------------------------------------------------------
    void signalLevelDone() override;
    void signalLifeLost() override;
    void signalGameOver();

    // --- Input -------------------------------------------------------------------------------
    void readArrowKeys() override;
    void clearArrowKeys() { arrowKeys = 0; }
    void steerPiece() override;
    void resetInput() override;
    void checkAction();
    void pauseGame();
    void resumeGame();

    // --- Best results ------------------------------------------------------------------------
    // Milliseconds since the piece entered the level, pauses left out.
    std::uint32_t levelClock() const;
    const KolbiBestResults& getBestResults() const { return bestResults; }
    // The "New best" moment after a level finished faster than ever: its text while it lasts.
    bool isNewBestShown() const { return newBestShown; }
    const ZString& getNewBestText() const { return newBestText; }

    // --- Game flow ---------------------------------------------------------------------------
    // The watcher of the games in this window (not owned; none: nullptr).
    void setGameWatcher(KolbiGameWatcher* newWatcher) { watcher = newWatcher; }
    void setLevelNumber(std::int16_t number) { levelNumber = number; }
    void startGame();
    // A game on one level text of the player's own (kolbi --level FILE): the level is read and
    // checked first; when it cannot be played the reason is shown (and written to standard
    // error), nothing starts and the answer is false. The game goes as on the game's levels
    // (five lives, the level replayed after a lost piece) and returns to the title when the
    // level is finished or the game is over; no progress is recorded.
    bool startLevelFile(const ZString& path);
    // A game on the player's own levels ("My Levels", KolbiOwnLevels.h), from the level after
    // the last one finished: each finished level is recorded and the next follows, with lives
    // and energy carried over; a text that cannot be played is reported and passed over. False,
    // with a note that says where the levels go, when there is none to play.
    bool startOwnLevels();
    // A level text already read and checked (a tape's board), played as startLevelFile plays
    // one; false while a game is in progress.
    bool startLevelText(const KolbiLevelText& text);
    bool isPlayingLevelFile() const { return playingLevelFile; }
    // The level text being played (while isPlayingLevelFile).
    const KolbiLevelText& getLevelText() const { return levelFile; }
    void doLifeLost();
    void doLevelDone();
    void doGameOver();

    // --- Options (set by the preferences; the S key changes the two sound options) ----------
    void setSoundEffects(bool flag) { soundEffects = flag; }
    void setBackgroundSounds(bool flag) { backgroundSounds = flag; }
    void setExpertMode(bool flag) { expertMode = flag; }
    bool getSoundEffects() const override { return soundEffects; }
    bool getBackgroundSounds() const override { return backgroundSounds; }
    bool getExpertMode() const override { return expertMode; }
    // The preferences record Data\PREFS.DAT: read into the options (a missing record is made
    // from them), and the options stored.
    void readPrefs();
    void writePrefs();

    // --- What the level, the piece, the menus and the dialogs read ----------------------------
    KolbiLevel* getLevel() override { return level; }
    KolbiSprite* getPieceTemplate() override { return pieceTemplate; }
    ZSpriteLayer* getPieceLayer() override { return pieceLayer; }
    ZSpriteLayer* getEffectLayer() override { return effectLayer; }
    ZSound* getSound(std::int32_t id) override;
    std::int16_t getLevelNumber() const { return levelNumber; }
    std::int16_t getLives() const { return lives; }
    std::int16_t getCurrentWorld() const { return currentWorld; }
    bool isPlaying() const { return playing; }
    bool isPaused() const { return paused; }
    std::int32_t getEffectIconType() const { return effectIconType; }
    ZSprite* getEffectIcon() const { return effectIcon; }
    bool isLowEnergyWarned() const { return lowEnergyWarned; }
    std::int16_t getArrowKeys() const { return arrowKeys; }
    std::int16_t getSteerSkip() const { return steerSkip; }
    const ZPoint& getCentre() const { return centre; }
    bool isLevelDonePending() const { return levelDonePending; }
    bool isLifeLostPending() const { return lifeLostPending; }
    bool isLeavePending() const { return leavePending; }
    ZBitMap* getEnergyBar() const { return energyBar; }
    ZSprite* getLifeIcon() const { return lifeIcon; }

    // --- The sprite window, as the rules use it -----------------------------------------------
    ZBitMap& getBackgroundBitmap() override { return getBackground(); }
    ZBitMap& getCompositionBitmap() override { return getComposition(); }
    ZGDevice& getScreenDevice() override { return *this; }
    void addBackSprite(ZSprite* sprite) override { ZSpriteWindow::addBackSprite(sprite); }
    void removeBackSprite(ZSprite* sprite) override { ZSpriteWindow::removeBackSprite(sprite); }
    void removeAllBackSprites() override { ZSpriteWindow::removeAllBackSprites(); }
    void redrawAll() override { ZSpriteWindow::redrawAll(); }
    void updateSprites() override { ZSpriteWindow::updateSprites(); }
    void composeSprites() override { ZSpriteWindow::composeSprites(); }
    void showSprites() override { ZSpriteWindow::showSprites(); }
    void runPlayTick() override { doIdle(); }

  private:
    // The live piece of the level, or none.
    KolbiSprite* livePiece() const;
    // The cursor shown or hidden once, whatever was asked before (the platform counts).
    static void showMouse();
    static void hideMouse();
    // The results of the mode the game is set to.
    KolbiBestResults::Mode bestMode() const;
    // The level clock: started when the piece has entered, stopped while paused.
    void startLevelClock();
    void clockPaused();
    void clockResumed();
    // The piece reached the exit: its time and the energy left.
    void noteFinish();
    // The finished level's result into the record; a better time is shown for a moment.
    void keepResult();
    void drawNewBest(ZGDevice& device);
    // The level's best time on the status line, and the moment carried onto the next level.
    void drawBestStatus();
    // The bests of the level being played: the game's level, or the player's own in My Levels;
    // none for a level text played on its own (kolbi --level), which keeps no results.
    KolbiBestResults::Best currentBest() const;
    // A column of the plain shading of the strip below the board (left of the key hints), which
    // stretched covers what the strip's picture shows elsewhere.
    static const ZRectangle& plainStripColumn();
    // The moment over: what lay under its line put back.
    void endNewBest();
    void tickNewBest();
    // A game begins or ends: the pads type the game's keys while it runs.
    void setPlaying(bool flag);
    // The game-over picture and its wait (spoken title or a click, a key or 5 s).
    void showGameOverScreen();
    // The title again after a game: sounds stopped, the title picture, the menu bar and the
    // cursor back, pending input dropped, level 1 next.
    void returnToTitle();
    // The level being played read into the grid: the game's level file (readLevel of
    // levelNumber), or the level text kept in memory. A level file that cannot be played is
    // refused: its alert, then the title (false).
    bool readPlayableLevel();
    // The level text at levelChain[chainIndex] read, or the first after it that can be played
    // (each that cannot is reported); false when none is left.
    bool readPlayableLevelText();
    // Words over the board's background, a pause, and the title with the menus again.
    void endWithWords(const char* words);

    std::int16_t levelNumber;
    KolbiLevel* level;
    KolbiSprite* pieceTemplate;
    ZBitMap* energyBar;
    std::int32_t energy;
    ZSprite* tileSprites[Life - Field + 1];  // codes 2..20 of the current world
    ZSprite* effectIcon;
    std::int32_t effectIconType;
    ZSprite* lifeIcon;
    ZSpriteLayer* effectLayer;
    ZSpriteLayer* pieceLayer;
    ZSound* sounds[kSoundCount];
    bool paused;
    bool playing;
    ZPoint centre;
    ZTimer inputTimer;
    bool levelDonePending;
    bool lifeLostPending;
    bool leavePending;
    bool quitAfterGame = false;  // the close box was used during the game
    std::int16_t lives;
    std::int16_t currentWorld;
    bool soundEffects;
    bool backgroundSounds;
    bool expertMode;
    bool lowEnergyWarned;
    std::int16_t arrowKeys;
    std::int16_t steerSkip;
    // A game on level texts: the files in the order played, the one being played, and whether
    // finished ones are recorded (the player's own levels; a single --level file is not).
    bool playingLevelFile;
    KolbiLevelText levelFile;
    std::vector<std::string> levelChain;
    std::size_t chainIndex;
    bool chainRecorded;
    KolbiGameWatcher* watcher = nullptr;
    // Best results (the records of the game's levels and of the player's own, the level clock,
    // the "New best" moment).
    KolbiBestResults bestResults;
    KolbiOwnBests ownBests;
    std::uint32_t levelStart;
    std::uint32_t pausedTime;
    std::uint32_t pauseStart;
    std::uint32_t finishTime;
    std::int32_t finishEnergy;
    ZString newBestText;
    ZTimer newBestTimer;
    bool newBestShown;
    bool newBestSaved;  // what lies under the line is in newBestUnder
    ZBitMap* newBestUnder;
};

// The one game window, kept by the application's start-up (and by tests); null before.
extern KolbiWindow* gameWindow;
