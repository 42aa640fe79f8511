// ZSpriteWindow: a borderless menu window over the whole screen that shows a static scene with
// animated sprites over it, flicker-free, at a fixed frame pace.
//
// Two bitmaps of the window's size: the background (the static scene, and the current frame of
// every background sprite) and the composition (background plus layer sprites), which is what
// the window shows. A background sprite's new frame goes into the composition at once and into
// the background when the background is next read there (a layer sprite's old place put back,
// a whole redraw, getBackground): most animated cells are never read back, so a frame writes
// them once instead of twice. Once the window is open the composition is a view of the
// window's own pixels, so that a frame draws each change once, straight where the display
// takes it from.
// Each frame advances the sprites (updateSprites), repaints in the composition only what
// changed (composeSprites) and shows only the changed rectangles (showSprites): they alone
// reach the display. Nothing in a frame allocates.
//
// A frame visits only the background sprites that need it (they animate, or a change waits to be
// shown): the window watches its background sprites (ZSpriteWatcher), so that the still cells
// of a board cost nothing from frame to frame.
#pragma once
#include <cstdint>
#include <vector>

#include "ZBag.h"
#include "ZBitMap.h"
#include "ZMenuWindow.h"
#include "ZRectangle.h"
#include "ZSprite.h"
#include "ZSpriteFrame.h"
#include "ZTimer.h"

class ZSpriteLayer;

class ZSpriteWindow : public ZMenuWindow, private ZSpriteWatcher {
  public:
    // Both bitmaps empty, no layers or sprites, the frame timer started; the window's frame is
    // the whole screen, without caption or frame decorations.
    ZSpriteWindow();
    ~ZSpriteWindow() override;

    // The menu window's opening; then, with a drawing context, createBuffers.
    void open() override;
    // The composition lets go of the window's pixels, which go with the window.
    void close() override;
    // redrawAll.
    void drawContent() override;
    // One frame step: animate.
    void doIdle() override;

    // Both bitmaps at the size of the content rectangle, filled with the machine's black; the
    // composition over the window's pixels when the window has them at that size (its own
    // pixels otherwise, copied to the window when shown).
    void createBuffers();

    // The layer is drawn above the layers added before it.
    void addLayer(ZSpriteLayer* layer);
    void addBackSprite(ZSprite* sprite);
    void removeBackSprite(ZSprite* sprite);
    void removeAllBackSprites();

    // When more than the frame interval has passed since the last frame: updateSprites,
    // composeSprites, showSprites.
    void animate();
    // The frames count from now on: what starts now runs the same frames whatever the window
    // showed before (a recorded game replays move for move).
    void restartFrames();
    // The three phases of a frame; each runs only after the one before it (framePhase 0, 1, 2)
    // and does nothing when called out of turn.
    void updateSprites();
    void composeSprites();
    void showSprites();
    // Everything anew: every layer sprite marked changed, the background into the composition,
    // a frame's update and composition, the whole composition onto the window, then its show.
    void redrawAll();

    // `rect` of the composition reaches the display, and only that (for callers that change
    // the scene in place, as the play field does for single cells). What is drawn into the
    // composition is in the window's pixels at once, but shown only by this or a frame.
    void showRect(const ZRectangle& rect);

    // The background, with every background sprite's current frame drawn in.
    ZBitMap& getBackground();
    // The composition, over the window's pixels wherever they now lie.
    ZBitMap& getComposition();
    const ZBag& getLayers() const { return layers; }
    const ZBag& getBackSprites() const { return backSprites; }
    const ZBag& getRedrawList() const { return redrawList; }
    std::int32_t getFramePhase() const { return framePhase; }
    std::int32_t getFrameInterval() const { return frameInterval; }

  protected:
    // Puts back the parts of an active, unchanged layer sprite that the background sprites or
    // the restored rectangles of this frame may have painted over.
    void repaintOverlaps(ZSprite& sprite);

  private:
    // `rect` of the composition to the display: announced, or copied to the window (which
    // announces the copy) while the composition has pixels of its own.
    void copyToWindow(const ZRectangle& rect);
    // The composition over the window's pixels whenever they have its size (again after the
    // platform moved them, or once a menu bar gone from the window gave them that size), and
    // pixels of its own while they have another size.
    void followWindowPixels();

    // A watched background sprite needs frames: listed among the awake ones, in order.
    void spriteNeedsFrames(ZSprite& sprite) override;
    // The index in `awake` of the first sprite whose watch order is `order` or later.
    std::size_t awakeFrom(std::uint32_t order) const;
    // The background sprites a frame visits: the awake ones, or all while the window visits
    // all of them.
    std::size_t backCount() const;
    ZSprite& backAt(std::size_t index) const;
    // No background sprite watched any more.
    void stopWatchingBackSprites();
    // From now on every frame visits every background sprite (one is listed twice, or in
    // another window as well, or the order numbers ran out).
    void visitAllBackSprites();

    // A background sprite's frame that the composition shows and the background does not yet
    // hold. The frame is held (assigned) until drawn: the sprite may go meanwhile.
    struct LateDraw {
        ZSpriteFrame* frame;
        // The rectangle's edges (right and bottom exclusive), kept plain: the list is searched
        // and compacted every frame.
        std::int32_t left, top, right, bottom;
        static LateDraw of(ZSpriteFrame* frame, const ZRectangle& rect) {
            return {frame, rect.getLeft(), rect.getTop(), rect.getRight(), rect.getBottom()};
        }
        bool meets(const LateDraw& other) const {
            return left < other.right && other.left < right && top < other.bottom &&
                   other.top < bottom;
        }
        bool within(const LateDraw& other) const {
            return left >= other.left && top >= other.top && right <= other.right &&
                   bottom <= other.bottom;
        }
    };
    // `sprite`'s current frame is to go into the background (after every late draw before it).
    void drawLater(ZSprite& sprite);
    // The late draws that meet `area` (all of them without one) into the background, in order.
    void drawLateInto(const ZRectangle* area);
    void forgetLateDraws();

    ZBitMap background;
    ZBitMap composition;
    // In the order they were made; room for kBackSpriteSlots is kept (a frame never allocates).
    std::vector<LateDraw> lateDraws;
    ZBag layers;
    ZBag redrawList;
    ZBag backSprites;
    // The watched background sprites that need frames, in the order of backSprites (their
    // watch order); room for all of them is kept, so that a frame never allocates.
    std::vector<ZSprite*> awake;
    std::uint32_t nextWatchOrder = 0;
    bool visitingAll = false;
    ZTimer frameTimer;
    ZRectangle contentRect;
    ZRectangle overlap;
    ZRectangle source;
    std::int32_t framePhase;
    std::int32_t frameInterval;
};
