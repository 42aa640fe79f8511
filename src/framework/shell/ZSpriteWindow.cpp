// The sprite window's frames: update the sprites, compose the changed rectangles in the
// composition (the window's own pixels), announce only those to the display.
//
// Sprites' own steps (move, nextFrame) are the game's code and may run a frame's phases, the
// window's idle operation or change the layers themselves; the loops therefore read the counts
// afresh on every turn and hold each sprite while its steps run.
//
// Of the background sprites a frame visits only the awake ones: those that need frames
// (ZSprite::needsFrames) when they are added or tell the window so later. A sprite that needs
// none leaves every phase as it was, so skipping it changes nothing; the awake ones keep the
// order of the background sprites, so the frames draw and copy in the same order as before.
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
    lateDraws.reserve(kBackSpriteSlots);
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
    stopWatchingBackSprites();
    backSprites.clear();
    forgetLateDraws();
    background.release();
    composition.release();
}

void ZSpriteWindow::open() {
    ZMenuWindow::open();
    if (hasDeviceContext()) createBuffers();
}

void ZSpriteWindow::close() {
    if (composition.isView()) composition.release();
    ZMenuWindow::close();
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
    forgetLateDraws();  // they were for the background made anew here
    prepareDrawing();
    const platform::DrawingContext* context = getDeviceContext();
    if (context != nullptr && context->pixels().width == size.getWidth() &&
        context->pixels().height == size.getHeight()) {
        composition.attach(context->pixels());
    } else {
        composition.create(size);
    }
    background.fillRect(background.getBounds(), black);
    composition.fillRect(composition.getBounds(), black);
}

void ZSpriteWindow::addLayer(ZSpriteLayer* layer) {
    layers.append(layer);
}

void ZSpriteWindow::addBackSprite(ZSprite* sprite) {
    backSprites.append(sprite);
    if (visitingAll || sprite == nullptr) return;
    if (sprite->getWatcher() != nullptr || nextWatchOrder == UINT32_MAX) {
        visitAllBackSprites();
        return;
    }
    // Room for every background sprite to be awake, in the bag's steps.
    const auto count = static_cast<std::size_t>(backSprites.getCount());
    if (awake.capacity() < count) awake.reserve(count + kBackSpriteSlots);
    sprite->watchBy(this, nextWatchOrder++);
}

void ZSpriteWindow::removeBackSprite(ZSprite* sprite) {
    if (!visitingAll && sprite != nullptr && sprite->getWatcher() == this) {
        if (sprite->isListed()) {
            const std::size_t at = awakeFrom(sprite->getWatchOrder());
            if (at < awake.size() && awake[at] == sprite) awake.erase(awake.begin() + at);
        }
        sprite->watchBy(nullptr, 0);
    }
    backSprites.remove(sprite);
}

void ZSpriteWindow::removeAllBackSprites() {
    stopWatchingBackSprites();
    backSprites.clear();
    visitingAll = false;
    nextWatchOrder = 0;
}

void ZSpriteWindow::spriteNeedsFrames(ZSprite& sprite) {
    sprite.setListed(true);
    const std::uint32_t order = sprite.getWatchOrder();
    // Usually the last; the room is kept, so this never allocates.
    std::size_t at = awake.size();
    if (at > 0 && awake[at - 1]->getWatchOrder() > order) at = awakeFrom(order);
    awake.insert(awake.begin() + static_cast<std::ptrdiff_t>(at), &sprite);
}

std::size_t ZSpriteWindow::awakeFrom(std::uint32_t order) const {
    std::size_t low = 0, high = awake.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (awake[middle]->getWatchOrder() < order) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

std::size_t ZSpriteWindow::backCount() const {
    return visitingAll ? static_cast<std::size_t>(backSprites.getCount()) : awake.size();
}

ZSprite& ZSpriteWindow::backAt(std::size_t index) const {
    return visitingAll ? *spriteAt(backSprites, static_cast<std::int32_t>(index)) : *awake[index];
}

void ZSpriteWindow::stopWatchingBackSprites() {
    if (!visitingAll) {
        for (std::int32_t i = 0; i < backSprites.getCount(); ++i) {
            ZSprite* sprite = spriteAt(backSprites, i);
            if (sprite != nullptr && sprite->getWatcher() == this) sprite->watchBy(nullptr, 0);
        }
    }
    awake.clear();
}

void ZSpriteWindow::visitAllBackSprites() {
    stopWatchingBackSprites();
    visitingAll = true;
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
    if (visitingAll) {
        for (std::int32_t i = 0; i < backSprites.getCount(); ++i)
            stepSprite(*spriteAt(backSprites, i), false);
        return;
    }
    // A step may wake, add or remove background sprites: each turn goes on after the sprite
    // just stepped, wherever the list now has it. Mostly it is still where it was; only then
    // is the list searched (that search touched several sprites a step, each one cold).
    std::size_t i = 0;
    while (i < awake.size()) {
        ZSprite* sprite = awake[i];
        const std::uint32_t order = sprite->getWatchOrder();
        stepSprite(*sprite, false);
        i = i < awake.size() && awake[i] == sprite ? i + 1 : awakeFrom(order + 1);
    }
}

void ZSpriteWindow::composeSprites() {
    if (framePhase != 1) return;
    framePhase = 2;
    followWindowPixels();

    // The background sprites' new frames become part of the scene.
    for (std::size_t i = 0; i < backCount(); ++i) {
        ZSprite& sprite = backAt(i);
        if (!sprite.isChanged()) continue;
        sprite.draw(composition);
        drawLater(sprite);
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
            drawLateInto(&sprite->getPreviousRect());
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
    for (std::size_t i = 0; i < backCount(); ++i) {
        ZSprite& sprite = backAt(i);
        if (!sprite.isChanged()) continue;
        copyToWindow(sprite.getRect());
        clearFlags(sprite);
    }
    if (!visitingAll) {
        // What needs no more frames goes back to sleep until it tells the window again.
        std::size_t kept = 0;
        for (ZSprite* sprite : awake) {
            if (sprite->needsFrames()) {
                awake[kept++] = sprite;
            } else {
                sprite->setListed(false);
            }
        }
        awake.resize(kept);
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
    followWindowPixels();
    drawLateInto(nullptr);
    background.drawTo(composition, contentRect);
    updateSprites();
    composeSprites();
    copyToWindow(contentRect);
    showSprites();
}

void ZSpriteWindow::showRect(const ZRectangle& rect) {
    followWindowPixels();
    copyToWindow(rect);
}

ZBitMap& ZSpriteWindow::getBackground() {
    drawLateInto(nullptr);
    return background;
}

void ZSpriteWindow::drawLater(ZSprite& sprite) {
    ZSpriteFrame* frame = sprite.getCurrentFrame();
    if (frame == nullptr) return;
    const LateDraw draw = LateDraw::of(frame, sprite.getRect());
    // The latest draw that meets this one: where it lies wholly inside and the new frame is
    // opaque, the new one takes its place (it covers all of it, and nothing after it meets it):
    // an animated cell waits once, with its latest frame.
    for (std::size_t i = lateDraws.size(); i-- > 0;) {
        LateDraw& late = lateDraws[i];
        if (!late.meets(draw)) continue;
        if (!frame->hasMask() && late.within(draw)) {
            ZThing::unassign(late.frame);
            late = draw;
            ZThing::assign(frame);
            return;
        }
        break;
    }
    if (lateDraws.size() == lateDraws.capacity()) drawLateInto(nullptr);
    lateDraws.push_back(draw);
    ZThing::assign(frame);
}

void ZSpriteWindow::drawLateInto(const ZRectangle* area) {
    if (lateDraws.empty()) return;
    bool all = area == nullptr;
    const LateDraw read = all ? LateDraw{} : LateDraw::of(nullptr, *area);
    if (!all) {
        // A draw left waiting must not lie under a later one drawn now: it would end up over
        // it. Then (seldom: background sprites overlap) everything is drawn.
        bool any = false;
        for (std::size_t j = 0; j < lateDraws.size() && !all; ++j) {
            if (!lateDraws[j].meets(read)) continue;
            any = true;
            for (std::size_t k = 0; k < j; ++k) {
                if (!lateDraws[k].meets(read) && lateDraws[k].meets(lateDraws[j])) {
                    all = true;
                    break;
                }
            }
        }
        if (!any) return;
    }
    std::size_t kept = 0;
    for (LateDraw& late : lateDraws) {
        if (!all && !late.meets(read)) {
            lateDraws[kept++] = late;
            continue;
        }
        late.frame->drawTo(background, ZRectangle(late.left, late.top, late.right - late.left,
                                                  late.bottom - late.top));
        ZThing::unassign(late.frame);
    }
    lateDraws.resize(kept);
}

void ZSpriteWindow::forgetLateDraws() {
    for (LateDraw& late : lateDraws) ZThing::unassign(late.frame);
    lateDraws.clear();
}

ZBitMap& ZSpriteWindow::getComposition() {
    followWindowPixels();
    return composition;
}

void ZSpriteWindow::copyToWindow(const ZRectangle& rect) {
    if (!composition.isView()) {
        composition.copyTo(*this, rect, rect);
        return;
    }
    // The pixels are the window's already: the display only needs to hear of them (as it
    // would of a copy, not while the window paints: the paint tells of its whole area).
    if (const platform::DrawingContext* context = getDeviceContext())
        context->reportDamage(pixelRectOf(rect));
}

void ZSpriteWindow::followWindowPixels() {
    if (!composition.hasImage()) return;
    prepareDrawing();
    const platform::DrawingContext* context = getDeviceContext();
    if (context == nullptr) return;
    const platform::PixelView& now = context->pixels();
    const ZRectangle& size = composition.getBounds();
    const bool fits = now.width == size.getWidth() && now.height == size.getHeight();
    if (composition.isView()) {
        if (fits) {
            const platform::PixelView& shown = composition.getImagePixels();
            if (now.pixels != shown.pixels || now.stride != shown.stride) composition.attach(now);
            return;
        }
        // The window's pixels no longer have the scene's size (a menu bar took part of the
        // window). The old ones may be gone already: the composition takes pixels of its own,
        // made afresh from the background and the shown layer sprites.
        composition.create(ZSize(size.getWidth(), size.getHeight()));
        drawLateInto(nullptr);
        background.copyTo(composition, size, size);
        for (std::int32_t l = 0; l < layers.getCount(); ++l) {
            ZSpriteLayer* layer = layerAt(layers, l);
            for (std::int32_t i = 0; i < layer->getCount(); ++i)
                if (layer->getAt(i)->isActive()) layer->getAt(i)->draw(composition);
        }
        return;
    }
    if (!fits) return;
    // The window's pixels have the scene's size now (the window opened with a menu bar that has
    // gone, as the game's does while a level is played): they take what the composition holds
    // and become it, so that frames are drawn once again.
    ZBitMap windowPixels;
    windowPixels.attach(now);
    composition.copyTo(windowPixels, size, size);
    composition.attach(now);
    copyToWindow(size);  // the display hears of the whole scene once
}
