// KolbiPlayWindow: what the level and the playing piece ask of the game window (its sprite
// engine, the world's tile sprites, the sounds and options, energy, lives, the effect icon, the
// requests and the input step), and the program-wide pointer through which they reach it.
//
// The game window (KolbiWindow) implements it as a second base without data and sets
// `playWindow` when it is made; the rules never see the window's own class.
#pragma once
#include <cstdint>

#include "ObjectCode.h"

class KolbiLevel;
class KolbiSprite;
class ZBitMap;
class ZGDevice;
class ZSound;
class ZSprite;
class ZSpriteLayer;

// Sound resource ids of the game.
enum KolbiSounds : std::int16_t {
    BackgroundSound = 16384,
    HoleSound = 16385,
    IceSound = 16386,
    RoughFieldSound = 16387,
    TeleportSound = 16388,
    EaterSound = 16389,
    BounceSound = 16390,
    CrushSound = 16391,
    FallSound = 16392,
    AppearSound = 16393,
    ExitSound = 16394,
    PickupSound = 16395,
    UseEffectSound = 16396,
    LifeSound = 16397,
    LowEnergySound = 16398,
};
constexpr std::int16_t kFirstSound = BackgroundSound;
constexpr int kSoundCount = 15;

// Held effects of the piece (and the effect icon's types).
enum KolbiEffects : std::int32_t {
    NoEffect = 0,
    JumpEffect = 1,
    StopEffect = 2,
    EnergyEffect = 3,
    SpeedEffect = 4,
};

class KolbiPlayWindow {
  public:
    // The level the window holds (one for the whole run).
    virtual KolbiLevel* getLevel() = 0;

    // The world's tiles: the template of codes 2..20 of the loaded world, the piece template
    // for 21; any other code is the warning "No Sprite!" and none.
    virtual ZSprite* getSprite(std::int16_t code) = 0;
    virtual KolbiSprite* getPieceTemplate() = 0;
    virtual ZSpriteLayer* getPieceLayer() = 0;
    virtual ZSpriteLayer* getEffectLayer() = 0;

    // The sprite window: its two offscreen bitmaps, the window itself as a device (drawing on
    // it reaches the screen at once), its background sprites, the full repaint and the three
    // phases of a frame.
    virtual ZBitMap& getBackgroundBitmap() = 0;
    virtual ZBitMap& getCompositionBitmap() = 0;
    virtual ZGDevice& getScreenDevice() = 0;
    virtual void addBackSprite(ZSprite* sprite) = 0;
    virtual void removeBackSprite(ZSprite* sprite) = 0;
    virtual void removeAllBackSprites() = 0;
    virtual void redrawAll() = 0;
    virtual void updateSprites() = 0;
    virtual void composeSprites() = 0;
    virtual void showSprites() = 0;
    // One play tick: the window's idle operation.
    virtual void runPlayTick() = 0;

    // Sounds by resource id (16384..16398; none otherwise) and the options.
    virtual ZSound* getSound(std::int32_t id) = 0;
    virtual bool getSoundEffects() const = 0;
    virtual bool getBackgroundSounds() const = 0;
    virtual bool getExpertMode() const = 0;

    // Energy and lives.
    virtual std::int32_t getEnergy() const = 0;
    virtual void useEnergy(std::int32_t amount) = 0;
    virtual void addEnergy(std::int32_t amount) = 0;
    virtual void addLife() = 0;

    // Requests, handled by a later play tick.
    virtual void signalLevelDone() = 0;
    virtual void signalLifeLost() = 0;

    // The held-effect icon.
    virtual void showEffectIcon(std::int32_t type) = 0;
    virtual void hideEffectIcon() = 0;

    // Input.
    virtual void resetInput() = 0;
    virtual void readArrowKeys() = 0;
    virtual void steerPiece() = 0;

    // The head-up display.
    virtual void drawStatusLine() = 0;
    virtual void drawEnergy() = 0;
    virtual void drawLives() = 0;

  protected:
    KolbiPlayWindow() = default;
    ~KolbiPlayWindow() = default;
};

// The game window, as the rules see it; null while there is none.
extern KolbiPlayWindow* playWindow;

// Plays the sound when the window's "Sound Effects" option is on; with `unlessPlaying`, not
// while it still sounds.
void playEffectSound(std::int32_t id, bool unlessPlaying);
// Stops the sound (whatever the options say).
void stopSound(std::int32_t id);
// One pass of the application's idle pass, then the platform's short pause, so that a wait
// built from it keeps everything animating, ends under the simulated clock and does not spin.
void runIdlePass();
// Runs idle passes until `milliseconds` have passed on a ZTimer.
void waitRunningIdle(std::uint32_t milliseconds);
// One play tick of the window followed by the short pause (the piece's sequences wait so).
void runPlayTickAndPause();
