// The sprite window's frames: update the sprites, compose the changed rectangles in the
// composition bitmap, copy only those to the window.
//
// Sprites' own steps (move, nextFrame) are the game's code and may run a frame's phases, the
// window's idle operation or change the layers themselves; the loops therefore read the counts
// afresh on every turn and hold each sprite while its steps run.
#include "ZSpriteWindow.h"

#include "ZMachine.h"
#include "ZSprite.h"
#include "ZSpriteLayer.h"

namespace {
// Slots the redraw list keeps, and grows by, so that frames do not allocate.
constexpr std::int32_t kRedrawListSlots = 128;
// Slots the back sprites keep, and grow by: a bag shrinks at every removal below its size, and
// back sprites are removed during play (a pickup taken), so a window's worth of animated tiles
// fits without the bag ever resizing.
constexpr std::int32_t kBackSpriteSlots = 256;

ZSpriteLayer* layerAt(const ZBag& layers, std::int32_t index) {
    return static_cast<ZSpriteLayer*>(layers.getAt(index));
}
ZSprite* spriteAt(const ZBag& sprites, std::int32_t index) {
    return static_cast<ZSprite*>(sprites.getAt(index));
}

bool isEmptyRect(const ZRectangle& r) {
    return r.getWidth() <= 0 || r.getHeight() <= 0;
}

// The bounding box of both; an empty one counts for nothing.
void unionInto(ZRectangle& result, const ZRectangle& a, const ZRectangle& b) {
    if (isEmptyRect(a)) {
        result = b;
    } else if (isEmptyRect(b)) {
        result = a;
    } else {
        result.setBounds(a.getLeft() < b.getLeft() ? a.getLeft() : b.getLeft(),
                         a.getTop() < b.getTop() ? a.getTop() : b.getTop(),
                         a.getRight() > b.getRight() ? a.getRight() : b.getRight(),
                         a.getBottom() > b.getBottom() ? a.getBottom() : b.getBottom());
    }
}

void clearFlags(ZSprite& sprite) {
    sprite.setChanged(false);
    sprite.setHiddenChanged(false);
    sprite.setFrameDue(false);
    sprite.setMoveDue(false);
}

// A layer sprite's steps: the countdowns while it is shown, then what is due (a due flag set by
// setFrame or moveTo runs even for a hidden sprite). Background sprites count down always and
// never move.
void stepSprite(ZSprite& sprite, bool layerSprite) {
    ZThing::assign(&sprite);  // the sprite's own code may take it out of its list
    if (!layerSprite || sprite.isActive()) sprite.countDown();
    if (sprite.isFrameDue()) {
        sprite.nextFrame();
        sprite.setChanged(true);
    }
    if (layerSprite && sprite.isMoveDue()) {
        sprite.move();
        sprite.setChanged(true);
    }
    ZThing::unassign(&sprite);
}
}  // namespace

ZSpriteWindow::ZSpriteWindow() : framePhase(0), frameInterval(10) {
    redrawList.setGrowSize(kRedrawListSlots);
    redrawList.setMinSize(kRedrawListSlots);
    backSprites.setGrowSize(kBackSpriteSlots);
    backSprites.setMinSize(kBackSpriteSlots);
    frameTimer.start(static_cast<std::uint32_t>(frameInterval));
    ZRectangle screen;
    if (gMachine != nullptr) {
        gMachine->getScreenRect(screen);
    } else {
        ZMachine machine;
        machine.getScreenRect(screen);
    }
    // A pop-up without caption, system menu or sizing frame: nothing but its content.
    setFrameType(0);
    setFrameFlags(0);
    setBounds(screen, true);
}

ZSpriteWindow::~ZSpriteWindow() {
    redrawList.clear();
    layers.clear();
    backSprites.clear();
    background.release();
    composition.release();
}

void ZSpriteWindow::open() {
    ZMenuWindow::open();
    if (hasDeviceContext()) createBuffers();
}

void ZSpriteWindow::drawContent() {
    redrawAll();
}

void ZSpriteWindow::doIdle() {
    animate();
}

void ZSpriteWindow::createBuffers() {
    getLocalRect(contentRect);
    const ZSize size(contentRect.getWidth(), contentRect.getHeight());
    const ZColor black = gMachine != nullptr ? gMachine->black : ZColor(0, 0, 0);
    background.create(size);
    composition.create(size);
    background.fillRect(background.getBounds(), black);
    composition.fillRect(composition.getBounds(), black);
}

void ZSpriteWindow::addLayer(ZSpriteLayer* layer) {
    layers.append(layer);
}

void ZSpriteWindow::addBackSprite(ZSprite* sprite) {
    backSprites.append(sprite);
}

void ZSpriteWindow::removeBackSprite(ZSprite* sprite) {
    backSprites.remove(sprite);
}

void ZSpriteWindow::removeAllBackSprites() {
    backSprites.clear();
}

void ZSpriteWindow::restartFrames() {
    frameTimer.start(static_cast<std::uint32_t>(frameInterval));
}

void ZSpriteWindow::animate() {
    if (!frameTimer.hasExpired()) return;
    updateSprites();
    composeSprites();
    showSprites();
}

void ZSpriteWindow::updateSprites() {
    if (framePhase != 0) return;
    framePhase = 1;
    for (std::int32_t l = 0; l < layers.getCount(); ++l) {
        ZSpriteLayer* layer = layerAt(layers, l);
        ZThing::assign(layer);
        for (std::int32_t i = 0; i < layer->getCount(); ++i) stepSprite(*layer->getAt(i), true);
        ZThing::unassign(layer);
    }
    for (std::int32_t i = 0; i < backSprites.getCount(); ++i)
        stepSprite(*spriteAt(backSprites, i), false);
}

void ZSpriteWindow::composeSprites() {
    if (framePhase != 1) return;
    framePhase = 2;

    // The background sprites' new frames become part of the scene.
    for (std::int32_t i = 0; i < backSprites.getCount(); ++i) {
        ZSprite* sprite = spriteAt(backSprites, i);
        if (!sprite->isChanged()) continue;
        sprite->draw(background);
        sprite->draw(composition);
    }

    // Erase where the changed and the just hidden layer sprites were.
    redrawList.clear();
    for (std::int32_t l = 0; l < layers.getCount(); ++l) {
        ZSpriteLayer* layer = layerAt(layers, l);
        for (std::int32_t i = 0; i < layer->getCount(); ++i) {
            ZSprite* sprite = layer->getAt(i);
            const bool shownChanged = sprite->isChanged() && sprite->isActive();
            const bool justHidden = sprite->isHiddenChanged() && !sprite->isActive();
            if (!shownChanged && !justHidden) continue;
            redrawList.append(sprite);
            ZRectangle dirty;
            unionInto(dirty, sprite->getPreviousRect(), sprite->getRect());
            sprite->setDirtyRect(dirty);
            background.copyTo(composition, sprite->getPreviousRect(), sprite->getPreviousRect());
        }
    }

    // Draw the shown sprites layer by layer, and put back what the steps above painted over.
    for (std::int32_t l = 0; l < layers.getCount(); ++l) {
        ZSpriteLayer* layer = layerAt(layers, l);
        for (std::int32_t i = 0; i < layer->getCount(); ++i) {
            ZSprite* sprite = layer->getAt(i);
            if (!sprite->isActive()) continue;
            if (sprite->isChanged()) {
                sprite->draw(composition);
            } else {
                repaintOverlaps(*sprite);
            }
        }
    }
}

void ZSpriteWindow::repaintOverlaps(ZSprite& sprite) {
    const ZRectangle& rect = sprite.getRect();
    auto repaint = [&](const ZRectangle& other) {
        overlap = rect;
        overlap.intersect(other);
        source = overlap;
        source.offset(-rect.getLeft(), -rect.getTop());
        sprite.drawPart(composition, source, overlap);
    };
    for (std::int32_t i = 0; i < backSprites.getCount(); ++i) {
        const ZRectangle& other = spriteAt(backSprites, i)->getRect();
        if (other.intersects(rect)) repaint(other);
    }
    for (std::int32_t i = 0; i < redrawList.getCount(); ++i) {
        const ZRectangle& other = spriteAt(redrawList, i)->getDirtyRect();
        if (other.intersects(rect)) repaint(other);
    }
}

void ZSpriteWindow::showSprites() {
    if (framePhase != 2) return;
    framePhase = 0;
    prepareDrawing();
    for (std::int32_t i = 0; i < backSprites.getCount(); ++i) {
        ZSprite* sprite = spriteAt(backSprites, i);
        if (!sprite->isChanged()) continue;
        copyToWindow(sprite->getRect());
        clearFlags(*sprite);
    }
    for (std::int32_t i = 0; i < redrawList.getCount(); ++i) {
        ZSprite* sprite = spriteAt(redrawList, i);
        copyToWindow(sprite->getDirtyRect());
        sprite->setPreviousRect(sprite->getRect());
        sprite->setDirtyRect(sprite->getRect());
        clearFlags(*sprite);
    }
}

void ZSpriteWindow::redrawAll() {
    for (std::int32_t l = 0; l < layers.getCount(); ++l) {
        ZSpriteLayer* layer = layerAt(layers, l);
        for (std::int32_t i = 0; i < layer->getCount(); ++i) layer->getAt(i)->setChanged(true);
    }
    getLocalRect(contentRect);
    background.drawTo(composition, contentRect);
    updateSprites();
    composeSprites();
    composition.drawTo(*this, contentRect);
    showSprites();
}

void ZSpriteWindow::showRect(const ZRectangle& rect) {
    copyToWindow(rect);
}

void ZSpriteWindow::copyToWindow(const ZRectangle& rect) {
    composition.copyTo(*this, rect, rect);
}
