// Sprites: frames, position, countdowns and change flags. Nothing here allocates once the frames
// are in place: the sprite window calls these on every frame.
#include "ZSprite.h"

#include "ZMachine.h"
#include "ZSpriteFrame.h"

namespace {
// A countdown's start: random over one period, so that sprites made together spread out.
std::int16_t randomStart(std::int16_t period) {
    // The highest start value, never below 0: a period of 5 draws from 0..4, while a period of 1,
    // 0 or less draws from 0..0.
    const std::int32_t top = period - 1 > 0 ? period - 1 : 0;
    if (gMachine != nullptr) return static_cast<std::int16_t>(gMachine->getRandom(0, top));
    // Before the machine exists (tests of a sprite alone) the same random sequence is used.
    ZMachine machine;
    return static_cast<std::int16_t>(machine.getRandom(0, top));
}
}  // namespace

ZSprite::ZSprite()
    : currentFrame(0),
      active(true),
      changed(true),
      hiddenChanged(false),
      moveDue(false),
      frameDue(false),
      movePeriod(0),
      moveCountdown(0),
      framePeriod(0),
      frameCountdown(0) {}

ZSprite::~ZSprite() {
    removeAllFrames();
}

void ZSprite::move() {}

// Moves the index only and sets no flag, so marking the sprite changed is left to the caller. With
// 4 frames, index 3 becomes 4 and wraps to 0; with no frames the index ends at 0.
void ZSprite::nextFrame() {
    if (framePeriod <= 0) return;
    ++currentFrame;
    if (currentFrame >= frames.getCount()) currentFrame = 0;
}

void ZSprite::addFrame(ZSpriteFrame* frame) {
    if (frame == nullptr) return;
    frames.append(frame);
    // This resets the position as well as the size, so a sprite has to be moved into place after
    // its first frame is added. Later frames leave the rectangle alone, whatever their size.
    if (frames.getCount() == 1) {
        const ZRectangle& bounds = frame->getBounds();
        rect.set(0, 0, bounds.getWidth(), bounds.getHeight());
    }
}

void ZSprite::setFramesFrom(const ZBag& frameBag) {
    // The sprite's own bag is emptied before frameBag is read, so frameBag must be a different
    // bag. The current index is kept: after a change to a shorter set it can lie past the end, and
    // getCurrentFrame gives null until setFrame or nextFrame brings it back in range.
    removeAllFrames();
    for (std::int32_t i = 0; i < frameBag.getCount(); ++i) frames.append(frameBag.getAt(i));
    if (ZSpriteFrame* first =
            frames.getCount() > 0 ? static_cast<ZSpriteFrame*>(frames.getAt(0)) : nullptr) {
        const ZRectangle& bounds = first->getBounds();
        rect.set(0, 0, bounds.getWidth(), bounds.getHeight());
    }
}

void ZSprite::removeAllFrames() {
    frames.clear();
}

ZSpriteFrame* ZSprite::getCurrentFrame() const {
    if (currentFrame < 0 || currentFrame >= frames.getCount()) return nullptr;
    return static_cast<ZSpriteFrame*>(frames.getAt(currentFrame));
}

void ZSprite::setFrame(std::int16_t index) {
    // The index is stored unchecked; getCurrentFrame does the range test, so an index outside the
    // frames draws nothing.
    currentFrame = index;
    changed = true;
    frameDue = true;
    wake();
}

void ZSprite::moveTo(long x, long y) {
    // The target goes through ZPoint first, so the test below compares coordinates in the form in
    // which the rectangle receives them.
    const ZPoint target(x, y);
    if (target.getX() == rect.getLeft() && target.getY() == rect.getTop()) return;
    rect.moveTo(target.getX(), target.getY());
    changed = true;
    moveDue = true;
    wake();
}

void ZSprite::getPosition(std::int16_t& x, std::int16_t& y) const {
    x = rect.getLeft();
    y = rect.getTop();
}

void ZSprite::setActive(bool flag) {
    active = flag;
    changed = true;
    // Showing the sprite again also withdraws a hidden mark that has not been handled yet.
    hiddenChanged = !flag;
    wake();
}

void ZSprite::setMovePeriod(std::int16_t period) {
    movePeriod = period;
    // countDown decrements before it tests, so with a period of 5 a start of 0 or 1 makes the
    // first step due on the first call and a start of 4 on the fourth; after that a step falls due
    // every 5 calls.
    moveCountdown = randomStart(period);
    if (period > 0) wake();
}

void ZSprite::setFramePeriod(std::int16_t period) {
    framePeriod = period;
    frameCountdown = randomStart(period);
    if (period > 0) wake();
}

void ZSprite::watchBy(ZSpriteWatcher* newWatcher, std::uint32_t order) {
    watcher = newWatcher;
    watchOrder = order;
    // Cleared before the wake below, which would stay silent if the mark from a previous watcher
    // were still set.
    listed = false;
    if (needsFrames()) wake();
}

// No wake is needed here: a countdown runs only while its period is above 0, and that alone makes
// needsFrames true. A due flag stays set until the sprite window clears it.
void ZSprite::countDown() {
    if (movePeriod > 0 && --moveCountdown <= 0) {
        moveDue = true;
        moveCountdown = movePeriod;
    }
    if (framePeriod > 0 && --frameCountdown <= 0) {
        frameDue = true;
        frameCountdown = framePeriod;
    }
}

void ZSprite::draw(ZGDevice& device) {
    if (ZSpriteFrame* frame = getCurrentFrame()) frame->drawTo(device, rect);
}

void ZSprite::drawPart(ZGDevice& device, const ZRectangle& source, const ZRectangle& destination) {
    if (ZSpriteFrame* frame = getCurrentFrame()) frame->copyTo(device, source, destination);
}
