// ZSprite: one animated image on a sprite window: its frames, the current frame, a position and
// size, a velocity, the countdowns that pace its moves and its animation, and the change flags
// through which the sprite window learns what to repaint. The sprite window runs it; subclasses
// give move (and nextFrame) their meaning.
#pragma once
#include <cstdint>

#include "ZBag.h"
#include "ZPoint.h"
#include "ZRectangle.h"
#include "ZThing.h"

class ZGDevice;
class ZSprite;
class ZSpriteFrame;

// Told when a sprite it watches starts to need frames (see ZSprite::needsFrames): the sprite
// window watches its background sprites, so that a frame visits only those that animate or
// have a change to show instead of every cell of the board.
class ZSpriteWatcher {
  public:
    // Called once when the sprite starts to need frames; again only after the watcher has
    // marked it unlisted (ZSprite::setListed(false)).
    virtual void spriteNeedsFrames(ZSprite& sprite) = 0;

  protected:
    ~ZSpriteWatcher() = default;
};

class ZSprite : public ZThing {
  public:
    ZSprite();
    ~ZSprite() override;

    // One move step; nothing in a plain sprite.
    virtual void move();
    // One animation step: with a frame period above 0, the next frame, back to 0 after the last.
    virtual void nextFrame();

    // Appends the frame (held by the sprite); the first frame sets the rectangle to
    // (0, 0, its width, its height).
    void addFrame(ZSpriteFrame* frame);
    // The frames of the bag in order, shared, in place of the sprite's own; the rectangle
    // becomes (0, 0, size of the first frame) when there is one.
    void setFramesFrom(const ZBag& frameBag);
    void removeAllFrames();
    const ZBag& getFrames() const { return frames; }
    std::int32_t getFrameCount() const { return frames.getCount(); }
    // The current frame, or null when the index lies outside the frames.
    ZSpriteFrame* getCurrentFrame() const;

    // Current frame = index; marks the sprite changed and a frame step due.
    void setFrame(std::int16_t index);
    std::int16_t getFrame() const { return currentFrame; }
    // Moves the rectangle there (size kept), marking the sprite changed and a move step due;
    // nothing when the sprite is there already.
    void moveTo(long x, long y);
    void getPosition(std::int16_t& x, std::int16_t& y) const;
    void setVelocity(const ZPoint& point) { velocity = point; }
    const ZPoint& getVelocity() const { return velocity; }
    // Shown or not; marks the sprite changed, and hidden-changed when it is hidden.
    void setActive(bool flag);
    bool isActive() const { return active; }

    // Frames per move step (0 or less: never); the countdown starts at a random 0..period - 1,
    // so that sprites made together do not all step in the same frame.
    void setMovePeriod(std::int16_t period);
    std::int16_t getMovePeriod() const { return movePeriod; }
    std::int16_t getMoveCountdown() const { return moveCountdown; }
    // Frames per animation step, as above.
    void setFramePeriod(std::int16_t period);
    std::int16_t getFramePeriod() const { return framePeriod; }
    std::int16_t getFrameCountdown() const { return frameCountdown; }
    // One frame of both countdowns: a countdown that reaches 0 sets its step due and starts
    // again at its period.
    void countDown();

    const ZRectangle& getRect() const { return rect; }
    void setPreviousRect(const ZRectangle& r) { previousRect = r; }
    const ZRectangle& getPreviousRect() const { return previousRect; }
    void setDirtyRect(const ZRectangle& r) { dirtyRect = r; }
    const ZRectangle& getDirtyRect() const { return dirtyRect; }

    // The current frame at the sprite's rectangle (through its mask); nothing without one.
    void draw(ZGDevice& device);
    // The part `source` of the current frame into `destination` of the device.
    void drawPart(ZGDevice& device, const ZRectangle& source, const ZRectangle& destination);

    // The flags, set directly by the sprite window.
    void setChanged(bool flag) {
        changed = flag;
        if (flag) wake();
    }
    void setHiddenChanged(bool flag) { hiddenChanged = flag; }
    void setFrameDue(bool flag) {
        frameDue = flag;
        if (flag) wake();
    }
    void setMoveDue(bool flag) { moveDue = flag; }
    bool isChanged() const { return changed; }
    bool isHiddenChanged() const { return hiddenChanged; }
    bool isFrameDue() const { return frameDue; }
    bool isMoveDue() const { return moveDue; }

    // Whether a frame of a background sprite has anything to do with this sprite: a countdown
    // runs, or a change or a frame step waits. Without, a frame leaves it as it is.
    bool needsFrames() const { return changed || frameDue || framePeriod > 0 || movePeriod > 0; }
    // The watcher told from now on (null: none), with the order the watcher keeps it in; the
    // sprite starts unlisted, and the watcher is told at once if it needs frames already.
    void watchBy(ZSpriteWatcher* newWatcher, std::uint32_t order);
    ZSpriteWatcher* getWatcher() const { return watcher; }
    std::uint32_t getWatchOrder() const { return watchOrder; }
    // Kept by the watcher: whether it lists the sprite as needing frames.
    void setListed(bool flag) { listed = flag; }
    bool isListed() const { return listed; }

  protected:
    ZBag frames;
    std::int16_t currentFrame;
    ZPoint velocity;
    ZRectangle rect;
    ZRectangle previousRect;
    ZRectangle dirtyRect;
    bool active;
    bool changed;
    bool hiddenChanged;
    bool moveDue;
    bool frameDue;
    std::int16_t movePeriod;
    std::int16_t moveCountdown;
    std::int16_t framePeriod;
    std::int16_t frameCountdown;

  private:
    // Tells the watcher, once, that the sprite needs frames.
    void wake() {
        if (watcher != nullptr && !listed) watcher->spriteNeedsFrames(*this);
    }

    ZSpriteWatcher* watcher = nullptr;
    std::uint32_t watchOrder = 0;
    bool listed = false;
};
