// The sprite window in a running application: the frame pace, the three phases and their guard,
// what a frame repaints and what reaches the display, layers and background sprites, and a
// frame path that allocates nothing (counted through operator new and the framework's memory
// blocks).
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "ZMachine.h"
#include "ZSprite.h"
#include "ZSpriteFrame.h"
#include "ZSpriteLayer.h"
#include "ZSpriteWindow.h"
#include "allocation_counter.h"
#include "clock.h"
#include "desktop_windows.h"
#include "host.h"
#include "host_testing.h"
#include "memory_blocks.h"
#include "menus.h"
#include "rect.h"
#include "shell_fixture.h"

namespace {

using platform::Pixel;

constexpr Pixel black = 0x000000, white = 0xFFFFFF, red = 0xFF0000, green = 0x00FF00,
                blue = 0x0000FF, sand = 0xC0A060;

// A frame of that size in `colour`; with `border`, a mask that leaves a ring of that width
// transparent (the image white there).
ZSpriteFrame* frameOf(int size, Pixel colour, int border = 0) {
    auto* frame = new ZSpriteFrame;
    frame->create(ZSize(size, size));
    const platform::PixelView& image = frame->getImagePixels();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) image.row(y)[x] = colour;
    if (border > 0) {
        frame->createMask();
        const platform::PixelView& mask = frame->getMaskPixels();
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const bool clear =
                    x < border || y < border || x >= size - border || y >= size - border;
                mask.row(y)[x] = clear ? white : black;
                if (clear) image.row(y)[x] = white;
            }
        }
    }
    return frame;
}

ZSprite* spriteOf(int x, int y, ZSpriteFrame* frame) {
    auto* sprite = new ZSprite;
    sprite->addFrame(frame);
    sprite->moveTo(x, y);
    return sprite;
}

// A sprite window opened on a sand-coloured scene, painted once, its display changes taken.
class SpriteWindowTest : public ShellTest {
  protected:
    ZSpriteWindow* openWindow() {
        window = new ZSpriteWindow;
        window->open();
        window->getBackground().fillRect(window->getBackground().getBounds(),
                                         ZColor(0xC0C0, 0xA0A0, 0x6060));
        pumpEvents();  // the first paint: redrawAll
        platform::presentDisplay();
        return window;
    }
    // The scenario in a running application, on a window opened by openWindow and closed after
    // it.
    void onOpenWindow(const std::function<void()>& scenario) {
        runApplication([&] {
            openWindow();
            scenario();
            window->close();
        });
    }
    // A new top layer of the window holding `sprites`.
    ZSpriteLayer* addLayerOf(std::initializer_list<ZSprite*> sprites) {
        auto* layer = new ZSpriteLayer;
        for (ZSprite* sprite : sprites) layer->add(sprite);
        window->addLayer(layer);
        return layer;
    }
    // A background cell that changes its frame at every frame and a masked piece in a layer
    // above, shown by a redraw; answers the piece.
    ZSprite* addBlinkingCellAndPiece() {
        ZSprite* piece = spriteOf(40, 150, frameOf(32, blue, 5));
        ZSprite* cell = spriteOf(200, 300, frameOf(32, red));
        cell->addFrame(frameOf(32, green));
        cell->setFramePeriod(1);
        window->addBackSprite(cell);
        addLayerOf({piece});
        window->redrawAll();
        return piece;
    }
    // One frame step once the frame interval has passed.
    void frame() {
        platform::advanceSimulatedClock(11);
        window->animate();
    }
    // What the next present shows.
    std::vector<platform::PixelRect> presented() {
        platform::presentDisplay();
        return platform::lastPresentedAreas();
    }
    Pixel composed(int x, int y) { return window->getComposition().getImagePixels().row(y)[x]; }
    Pixel shown(int x, int y) { return platform::pixelRGB(platform::displayPixels().row(y)[x]); }

    ZSpriteWindow* window = nullptr;
};

bool sameRects(const std::vector<platform::PixelRect>& got,
               const std::vector<platform::PixelRect>& want) {
    if (got.size() != want.size()) return false;
    for (std::size_t i = 0; i < got.size(); ++i)
        if (!platform::sameRect(got[i], want[i])) return false;
    return true;
}

TEST_F(SpriteWindowTest, ABorderlessWindowOverTheScreenWithBlackBuffers) {
    runApplication([&] {
        auto* w = new ZSpriteWindow;
        EXPECT_EQ(w->getFrameType(), 0);
        EXPECT_EQ(w->getFrameFlags(), 0);
        EXPECT_EQ(w->windowStyle() & platform::style::Caption, 0u);
        EXPECT_EQ(w->getBounds().getWidth(), 640);
        EXPECT_EQ(w->getBounds().getHeight(), 480);
        EXPECT_EQ(w->getFrameInterval(), 10);
        EXPECT_EQ(w->getFramePhase(), 0);
        EXPECT_FALSE(w->getBackground().hasImage());
        EXPECT_EQ(w->getRedrawList().getSize(), 128);  // room for a frame's sprites
        EXPECT_EQ(w->getRedrawList().getGrowSize(), 128);
        w->open();
        ZRectangle outer;
        w->getWindowRect(outer);
        EXPECT_EQ(outer.getLeft(), 0);  // no frame around the content
        EXPECT_EQ(outer.getWidth(), 640);
        for (ZBitMap* b : {&w->getBackground(), &w->getComposition()}) {
            ASSERT_TRUE(b->hasImage());
            EXPECT_EQ(b->getBounds().getWidth(), 640);
            EXPECT_EQ(b->getBounds().getHeight(), 480);
            EXPECT_EQ(b->getImagePixels().row(479)[639], black);
        }
        w->close();
    });
}

TEST_F(SpriteWindowTest, FramesFollowTheFrameTimer) {
    onOpenWindow([&] {
        ZSprite* sprite = spriteOf(10, 10, frameOf(8, red));
        addLayerOf({sprite});
        frame();
        EXPECT_FALSE(sprite->isChanged());
        // A frame step before the interval has passed since the last does nothing.
        sprite->moveTo(12, 10);
        window->animate();
        EXPECT_TRUE(sprite->isChanged());
        platform::advanceSimulatedClock(10);  // not more than the interval yet
        window->animate();
        EXPECT_TRUE(sprite->isChanged());
        platform::advanceSimulatedClock(1);
        window->doIdle();  // the idle operation is the frame step
        EXPECT_FALSE(sprite->isChanged());
        EXPECT_EQ(composed(10, 12), sand);
        EXPECT_EQ(composed(12, 12), red);
    });
}

TEST_F(SpriteWindowTest, AMoveOfTwoPixelsIsOneCopyOfBothRectangles) {
    onOpenWindow([&] {
        ZSprite* sprite = spriteOf(100, 100, frameOf(32, blue, 4));
        addLayerOf({sprite});
        frame();
        EXPECT_TRUE(sameRects(presented(), {{100, 100, 32, 32}}));
        EXPECT_EQ(shown(110, 110), blue);
        EXPECT_EQ(shown(101, 101), sand);  // the mask's transparent ring

        frame();  // nothing changed: nothing copied
        EXPECT_TRUE(presented().empty());

        sprite->moveTo(102, 100);
        frame();
        EXPECT_TRUE(sameRects(presented(), {{100, 100, 34, 32}}));
        EXPECT_EQ(sprite->getDirtyRect().getWidth(), 32);  // shown: dirty = current again
        EXPECT_EQ(sprite->getPreviousRect().getLeft(), 102);
        EXPECT_EQ(shown(105, 110), sand);  // where the opaque part was, erased
        EXPECT_EQ(shown(106, 110), blue);
        EXPECT_EQ(shown(129, 110), blue);
        EXPECT_EQ(shown(131, 110), sand);
    });
}

TEST_F(SpriteWindowTest, AnInactiveSpriteIsErasedAtTheNextFrameAndStaysAway) {
    onOpenWindow([&] {
        ZSprite* sprite = spriteOf(200, 150, frameOf(16, red));
        ZSpriteLayer* layer = addLayerOf({sprite});
        frame();
        presented();
        EXPECT_EQ(shown(205, 155), red);

        sprite->setActive(false);
        frame();
        EXPECT_TRUE(sameRects(presented(), {{200, 150, 16, 16}}));
        EXPECT_EQ(shown(205, 155), sand);
        EXPECT_FALSE(sprite->isHiddenChanged());
        EXPECT_EQ(layer->getCount(), 1);  // still in its layer

        for (int i = 0; i < 3; ++i) frame();
        EXPECT_TRUE(presented().empty());
        window->redrawAll();  // not even a whole repaint brings it back
        EXPECT_EQ(composed(205, 155), sand);

        sprite->setActive(true);
        frame();
        EXPECT_EQ(composed(205, 155), red);
    });
}

TEST_F(SpriteWindowTest, ABackgroundSpriteChangingUnderALayerSpriteDoesNotCoverIt) {
    onOpenWindow([&] {
        ZSprite* tile = spriteOf(64, 64, frameOf(32, red));
        tile->addFrame(frameOf(32, green));
        window->addBackSprite(tile);
        ZSprite* piece = spriteOf(80, 80, frameOf(32, blue, 4));
        addLayerOf({piece});
        frame();
        presented();
        EXPECT_EQ(shown(90, 90), blue);
        EXPECT_EQ(shown(81, 81), red);  // the tile through the piece's transparent ring

        tile->setFramePeriod(1);  // the tile animates every frame; the piece stands still
        frame();
        EXPECT_FALSE(piece->isChanged());
        EXPECT_EQ(tile->getFrame(), 1);
        EXPECT_EQ(composed(70, 70), green);
        EXPECT_EQ(composed(90, 90), blue);   // the piece's overlapping part put back
        EXPECT_EQ(composed(81, 81), green);  // and its transparent ring shows the new frame
        EXPECT_EQ(composed(120, 120), sand);
        EXPECT_TRUE(sameRects(presented(), {{64, 64, 32, 32}}));
        EXPECT_EQ(shown(90, 90), blue);
        // The background holds the tile's new frame, not the piece.
        EXPECT_EQ(window->getBackground().getImagePixels().row(90)[90], green);
    });
}

TEST_F(SpriteWindowTest, ThePhasesRunOnlyInTurn) {
    onOpenWindow([&] {
        ZSprite* sprite = spriteOf(10, 10, frameOf(8, red));
        ZSpriteLayer* layer = addLayerOf({sprite});

        window->composeSprites();  // out of turn
        window->showSprites();
        EXPECT_EQ(window->getFramePhase(), 0);
        EXPECT_EQ(composed(12, 12), sand);

        window->updateSprites();
        window->updateSprites();  // a second update waits for the frame to end
        EXPECT_EQ(window->getFramePhase(), 1);
        window->composeSprites();
        EXPECT_EQ(window->getFramePhase(), 2);
        EXPECT_EQ(composed(12, 12), red);
        EXPECT_EQ(window->getRedrawList().getCount(), 1);

        // A second composition without an update does nothing: a sprite added meanwhile
        // waits for the next frame.
        ZSprite* late = spriteOf(40, 40, frameOf(8, green));
        layer->add(late);
        window->composeSprites();
        EXPECT_EQ(window->getRedrawList().getCount(), 1);
        EXPECT_EQ(composed(42, 42), sand);
        EXPECT_EQ(window->getFramePhase(), 2);

        window->showSprites();
        EXPECT_EQ(window->getFramePhase(), 0);
        EXPECT_FALSE(sprite->isChanged());
        EXPECT_TRUE(late->isChanged());
        frame();
        EXPECT_EQ(composed(42, 42), green);
        EXPECT_EQ(composed(12, 12), red);
    });
}

TEST_F(SpriteWindowTest, ALaterLayerIsDrawnAboveAnEarlierOne) {
    onOpenWindow([&] {
        ZSprite* low = spriteOf(50, 50, frameOf(20, red));
        ZSprite* high = spriteOf(60, 60, frameOf(20, green));
        addLayerOf({low});
        addLayerOf({high});
        frame();
        EXPECT_EQ(composed(65, 65), green);
        EXPECT_EQ(composed(55, 55), red);

        // The lower sprite moves under the unchanged upper one: the upper stays on top.
        low->moveTo(52, 52);
        frame();
        EXPECT_EQ(composed(65, 65), green);
        EXPECT_EQ(composed(71, 71), green);
        EXPECT_EQ(composed(53, 53), red);
        EXPECT_EQ(composed(51, 51), sand);
    });
}

TEST_F(SpriteWindowTest, BackgroundSpritesAnimateFromTheirCountdownsAndCanBeRemoved) {
    onOpenWindow([&] {
        ZSprite* tile = spriteOf(0, 0, frameOf(32, red));
        tile->addFrame(frameOf(32, green));
        tile->setFramePeriod(2);
        tile->setActive(false);  // background sprites count down whether shown or not
        window->addBackSprite(tile);
        int steps = 0;
        for (int i = 0; i < 10; ++i) {
            const int before = tile->getFrame();
            frame();
            steps += tile->getFrame() != before;
        }
        EXPECT_EQ(steps, 5);

        ZSprite* other = spriteOf(64, 0, frameOf(32, red));
        window->addBackSprite(other);
        EXPECT_EQ(window->getBackSprites().getCount(), 2);
        window->removeBackSprite(tile);
        EXPECT_EQ(window->getBackSprites().getAt(0), other);
        window->removeAllBackSprites();
        EXPECT_EQ(window->getBackSprites().getCount(), 0);
    });
}

// A cell listed twice (the window then visits every cell at every frame) still shows its
// changes, and so do the cells listed after it.
TEST_F(SpriteWindowTest, ABackgroundSpriteListedTwiceStillShowsItsChanges) {
    onOpenWindow([&] {
        ZSprite* twice = spriteOf(0, 0, frameOf(32, red));
        twice->addFrame(frameOf(32, green));
        ZThing::assign(twice);
        window->addBackSprite(twice);
        ZSprite* still = spriteOf(64, 0, frameOf(32, red));
        still->addFrame(frameOf(32, blue));
        window->addBackSprite(still);
        window->addBackSprite(twice);
        frame();
        presented();
        EXPECT_EQ(shown(10, 10), red);
        twice->setFrame(1);
        still->setFrame(1);
        frame();
        EXPECT_EQ(shown(10, 10), green);
        EXPECT_EQ(shown(70, 10), blue);
        window->removeAllBackSprites();
        EXPECT_EQ(twice->getWatcher(), nullptr);
        ZThing::unassign(twice);
    });
}

TEST_F(SpriteWindowTest, RedrawAllRepaintsTheWholeSceneAndAdvancesDueSteps) {
    onOpenWindow([&] {
        ZSprite* sprite = spriteOf(300, 200, frameOf(10, red));
        sprite->addFrame(frameOf(10, green));
        addLayerOf({sprite});
        frame();
        presented();

        // The scene changes in the background only; a whole repaint shows it.
        window->getBackground().fillRect(ZRectangle(0, 0, 20, 20), ZColor(0, 0, 0xFFFF));
        sprite->setFramePeriod(1);
        sprite->setFrame(0);  // a frame step due
        window->redrawAll();
        EXPECT_EQ(window->getFramePhase(), 0);
        EXPECT_EQ(sprite->getFrame(), 1);
        EXPECT_EQ(composed(5, 5), blue);
        EXPECT_EQ(composed(305, 205), green);
        const auto areas = presented();
        ASSERT_FALSE(areas.empty());
        EXPECT_TRUE(platform::sameRect(areas[0], platform::PixelRect{0, 0, 640, 480}));
        EXPECT_EQ(shown(5, 5), blue);

        // A cell changed in place reaches the display alone.
        window->getComposition().fillRect(ZRectangle(40, 48, 32, 32), ZColor(0, 0xFFFF, 0));
        window->showRect(ZRectangle(40, 48, 32, 32));
        EXPECT_TRUE(sameRects(presented(), {{40, 48, 32, 32}}));
        EXPECT_EQ(shown(50, 50), green);

        // A paint of the window repaints it all through redrawAll (which, and the idle passes,
        // go on animating the sprite).
        window->getComposition().fillRect(ZRectangle(0, 0, 640, 480), ZColor(0, 0, 0));
        window->invalidate(ZRectangle(0, 0, 640, 480));
        pumpEvents();
        EXPECT_EQ(shown(5, 5), blue);
        EXPECT_EQ(shown(305, 205), sprite->getFrame() == 1 ? green : red);
    });
}

// The first pixel where the two differ, as "x,y: got vs want", or empty when they agree.
std::string firstDifference(const platform::PixelView& got, const platform::PixelView& want) {
    for (int y = 0; y < want.height; ++y)
        for (int x = 0; x < want.width; ++x)
            if (platform::pixelRGB(got.row(y)[x]) != platform::pixelRGB(want.row(y)[x]))
                return std::to_string(x) + "," + std::to_string(y) + ": " +
                       std::to_string(platform::pixelRGB(got.row(y)[x])) + " vs " +
                       std::to_string(platform::pixelRGB(want.row(y)[x]));
    return {};
}

// Frame by frame, what the display shows is the whole scene composed afresh: the static scene
// with the current frame of every background sprite, and over it every shown layer sprite in
// layer order; and the background holds the scene with the background sprites only. A frame
// repaints only what changed, so this holds only if it finds every change: moves, animations
// (also of a cell that stood still and is told to change), a sprite hidden and shown again, a
// layer added, a cell taken away, and the scene replaced with all its cells (a new world).
TEST_F(SpriteWindowTest, EveryFrameShowsTheWholeSceneComposedAfresh) {
    onOpenWindow([&] {
        ZBitMap scene;
        const ZRectangle all(0, 0, 640, 480);
        std::vector<ZSprite*> cells;
        // A striped scene (so that a misplaced copy shows) with a grid of cells, every third
        // one animated at its own pace, the others standing still with a second frame.
        const auto buildWorld = [&](const ZColor& stripe, Pixel tint) {
            window->removeAllBackSprites();
            cells.clear();
            ZBitMap& background = window->getBackground();
            background.fillRect(all, ZColor(0xC0C0, 0xA0A0, 0x6060));
            for (int x = 0; x < 640; x += 16) background.fillRect(ZRectangle(x, 0, 5, 480), stripe);
            scene.create(ZSize(640, 480));
            background.copyTo(scene, all, all);
            for (int cell = 0; cell < 24; ++cell) {
                ZSprite* tile = spriteOf(64 + 40 * (cell % 8), 64 + 40 * (cell / 8),
                                         frameOf(32, tint + static_cast<Pixel>(cell)));
                tile->addFrame(frameOf(32, tint + 0x40 + static_cast<Pixel>(cell)));
                tile->addFrame(frameOf(32, tint + 0x80 + static_cast<Pixel>(cell)));
                if (cell % 3 == 0) tile->setFramePeriod(static_cast<std::int16_t>(1 + cell % 4));
                window->addBackSprite(tile);
                cells.push_back(tile);
            }
            window->redrawAll();
        };
        buildWorld(ZColor(0x2020, 0x4040, 0x2020), 0x100000);

        ZSprite* piece = spriteOf(60, 60, frameOf(32, blue, 5));
        piece->addFrame(frameOf(32, red, 3));
        piece->setFramePeriod(2);
        ZSprite* icon = spriteOf(70, 70, frameOf(16, green, 2));  // over an animated cell
        addLayerOf({piece, icon});
        ZSprite* above = nullptr;

        ZBitMap wholeScene, wholeBackground;
        wholeScene.create(ZSize(640, 480));
        wholeBackground.create(ZSize(640, 480));
        for (int step = 0; step < 60; ++step) {
            piece->moveTo(60 + 3 * (step % 40), 60 + 2 * (step % 40));
            if (step == 5) icon->setActive(false);
            if (step == 9) icon->setActive(true);
            if (step == 12) {
                above = spriteOf(100, 90, frameOf(24, white - 0x101010, 4));
                addLayerOf({above});  // drawn above the piece from now on
            }
            if (step == 15) cells[4]->setFrame(2);  // a still cell changes once
            if (step == 18) {
                // A cell taken away, as the board does: the scene goes back where it was.
                const ZRectangle r = cells[7]->getRect();
                window->removeBackSprite(cells[7]);
                scene.copyTo(window->getBackground(), r, r);
                scene.copyTo(window->getComposition(), r, r);
                window->showRect(r);
                cells.erase(cells.begin() + 7);
            }
            if (step == 20) above->moveTo(104, 92);
            if (step == 30) buildWorld(ZColor(0x6060, 0x2020, 0x2020), 0x200000);
            if (step == 40) piece->setActive(false);
            if (step == 44) piece->setActive(true);
            frame();
            platform::presentDisplay();

            scene.copyTo(wholeBackground, all, all);
            for (ZSprite* cell : cells) cell->draw(wholeBackground);
            wholeBackground.copyTo(wholeScene, all, all);
            for (std::int32_t l = 0; l < window->getLayers().getCount(); ++l) {
                auto* layer = static_cast<ZSpriteLayer*>(window->getLayers().getAt(l));
                for (std::int32_t i = 0; i < layer->getCount(); ++i)
                    if (layer->getAt(i)->isActive()) layer->getAt(i)->draw(wholeScene);
            }
            ASSERT_EQ(firstDifference(window->getBackground().getImagePixels(),
                                      wholeBackground.getImagePixels()),
                      "")
                << "background after frame " << step;
            ASSERT_EQ(firstDifference(platform::displayPixels(), wholeScene.getImagePixels()), "")
                << "display after frame " << step;
        }
    });
}

// A background sprite's new frame reaches the background only where the background is read
// (a layer sprite's old place put back, getBackground), in the order the frames were drawn:
// with cells that overlap, some of them masked, and the piece gliding across them, what the
// background holds when it is read and what the display shows are still one scene, the piece
// over the background, every few frames (each read draws everything that waited).
TEST_F(SpriteWindowTest, OverlappingBackgroundSpritesReachTheBackgroundInOrder) {
    onOpenWindow([&] {
        const ZRectangle all(0, 0, 640, 480);
        ZBitMap& background = window->getBackground();
        background.fillRect(all, ZColor(0xC0C0, 0xA0A0, 0x6060));
        for (int x = 0; x < 640; x += 16)
            background.fillRect(ZRectangle(x, 0, 5, 480), ZColor(0x6060, 0x2020, 0x2020));
        // A row of cells 20 apart, 32 wide: each overlaps the next; every third one masked, its
        // frames with rings of different widths (one frame shows through the next).
        for (int cell = 0; cell < 12; ++cell) {
            const bool masked = cell % 3 == 2;
            const auto tint = static_cast<Pixel>(0x101010 * (cell + 1));
            ZSprite* tile = spriteOf(60 + 20 * cell, 100, frameOf(32, tint, masked ? 6 : 0));
            tile->addFrame(frameOf(32, tint + 0x400000, masked ? 10 : 0));
            tile->addFrame(frameOf(32, tint + 0x004000, masked ? 3 : 0));
            // The masked ones change every frame: several frames wait over one another.
            tile->setFramePeriod(static_cast<std::int16_t>(masked ? 1 : 1 + cell % 3));
            window->addBackSprite(tile);
        }
        window->redrawAll();
        ZSprite* piece = spriteOf(40, 96, frameOf(24, blue, 4));
        addLayerOf({piece});

        ZBitMap wholeScene;
        wholeScene.create(ZSize(640, 480));
        for (int step = 0; step < 84; ++step) {
            piece->moveTo(40 + 4 * step, 96 + (step % 3) * 4);
            frame();
            platform::presentDisplay();
            if (step % 7 != 6) continue;  // meanwhile the late draws pile up
            window->getBackground().copyTo(wholeScene, all, all);
            piece->draw(wholeScene);
            ASSERT_EQ(firstDifference(platform::displayPixels(), wholeScene.getImagePixels()), "")
                << "display after frame " << step;
        }
    });
}

// A frame is drawn straight into the window's pixels and shown from them where nothing else
// lies over it. With another window over part of the sprite window (a dialog) and the piece
// gliding in under it and out again, at scales 1 to 3: after every present the host window
// shows exactly the display, the display shows the other window where it lies and the scene
// everywhere else (also right after a present, as a screenshot reads it), and where the other
// window goes away the scene shows again.
TEST_F(SpriteWindowTest, TheSceneShowsRightAroundAndUnderAnotherWindow) {
    onOpenWindow([&] {
        ZSprite* piece = addBlinkingCellAndPiece();

        platform::WindowDescription d;
        d.title = "Dialog";
        d.style = platform::style::Popup | platform::style::Caption;
        d.outer = {180, 120, 140, 90};
        const platform::WindowHandle dialog = platform::createWindow(d);
        ASSERT_NE(dialog, 0u);
        platform::showWindow(dialog, platform::ShowCommand::ShowNoActivate);
        pumpEvents();
        const platform::PixelRect over = platform::getWindowRect(dialog);

        ZBitMap scene;
        scene.create(ZSize(640, 480));
        const ZRectangle all(0, 0, 640, 480);
        // Where the display differs from the scene outside the dialog, or from the dialog's
        // pixels on it.
        const auto wrongPixels = [&]() {
            window->getBackground().copyTo(scene, all, all);
            if (piece->isActive()) piece->draw(scene);
            const platform::PixelView shown = platform::displayPixels();
            const platform::PixelView dialogPixels = platform::getWindowPixels(dialog);
            const platform::PixelRect client = platform::getClientRect(dialog);
            const bool dialogShown = platform::isWindowVisible(dialog);
            int left = 0, top = 0;
            platform::clientToScreen(dialog, &left, &top);
            int wrong = 0;
            for (int y = 0; y < 480; ++y) {
                for (int x = 0; x < 640; ++x) {
                    Pixel want = scene.getImagePixels().row(y)[x];
                    if (dialogShown && over.contains(x, y)) {
                        if (!client.contains(x - left, y - top)) continue;  // its frame
                        want = dialogPixels.row(y - top)[x - left];
                    }
                    if (platform::pixelRGB(shown.row(y)[x]) != platform::pixelRGB(want)) ++wrong;
                }
            }
            return wrong;
        };
        for (const auto& [width, height, scale] :
             {std::tuple{640, 480, 1}, std::tuple{1280, 960, 2}, std::tuple{1920, 1440, 3}}) {
            platform::resizeHostWindow(width, height);
            ASSERT_EQ(platform::hostScale(), scale);
            platform::presentDisplay();
            for (int step = 0; step < 16; ++step) {
                // Right along a row through the dialog, then down through its bottom edge.
                if (step < 10) {
                    piece->moveTo(130 + 23 * step, 150 + scale);
                } else {
                    piece->moveTo(250, 150 + 13 * (step - 10));
                }
                frame();
                platform::presentDisplay();
                ASSERT_EQ(wrongPixels(), 0) << "display, scale " << scale << ", step " << step;
                ASSERT_EQ(platform::hostPixelsShownWrongly(), 0)
                    << "host window, scale " << scale << ", step " << step;
            }
        }
        platform::destroyWindow(dialog);
        frame();
        platform::presentDisplay();
        EXPECT_EQ(wrongPixels(), 0) << "after the dialog went";
        EXPECT_EQ(platform::hostPixelsShownWrongly(), 0) << "after the dialog went";
        platform::resizeHostWindow(640, 480);
    });
}

// The game's window opens with a menu bar and hides it while a level is played: the frames draw
// into pixels of the composition's own while the bar takes part of the window, and straight
// into the window's pixels once they have the scene's size again; each way the scene is whole
// after every frame.
TEST_F(SpriteWindowTest, FramesFollowTheWindowsPixelsAsAMenuBarComesAndGoes) {
    onOpenWindow([&] {
        ZSprite* piece = addBlinkingCellAndPiece();
        EXPECT_TRUE(window->getComposition().isView());

        const platform::MenuHandle bar = platform::createMenuBar();
        ASSERT_NE(bar, 0u);
        ASSERT_TRUE(platform::appendMenuItem(bar, 1, "&File"));
        const ZRectangle all(0, 0, 640, 480);
        ZBitMap scene;
        scene.create(ZSize(640, 480));
        const auto sceneNow = [&]() -> const platform::PixelView& {
            window->getBackground().copyTo(scene, all, all);
            if (piece->isActive()) piece->draw(scene);
            return scene.getImagePixels();
        };
        for (const bool barShown : {true, false, true, false}) {
            ASSERT_TRUE(platform::setWindowMenu(window->getNativeWindow(), barShown ? bar : 0));
            pumpEvents();
            for (int step = 0; step < 8; ++step) {
                piece->moveTo(40 + 17 * step, 150 + 3 * step);
                frame();
                platform::presentDisplay();
                ASSERT_EQ(window->getComposition().isView(), !barShown) << "step " << step;
                ASSERT_EQ(firstDifference(window->getComposition().getImagePixels(), sceneNow()),
                          "")
                    << (barShown ? "with" : "without") << " the bar, step " << step;
                if (!barShown) {
                    ASSERT_EQ(firstDifference(platform::displayPixels(), sceneNow()), "")
                        << "display without the bar, step " << step;
                }
            }
        }
        platform::setWindowMenu(window->getNativeWindow(), 0);
        platform::destroyMenu(bar);
    });
}

// The game's load: 260 background cells, about 30 of them animated, and a masked 32 x 32 piece
// moving over them.
TEST_F(SpriteWindowTest, AFrameAllocatesNothing) {
    onOpenWindow([&] {
        for (int cell = 0; cell < 260; ++cell) {
            ZSprite* tile = spriteOf(32 * (cell % 20), 48 + 32 * (cell / 20), frameOf(32, red));
            if (cell % 9 == 0) {
                tile->addFrame(frameOf(32, green));
                tile->setFramePeriod(10);
            }
            window->addBackSprite(tile);
        }
        ZSprite* piece = spriteOf(100, 100, frameOf(32, blue, 3));
        ZSprite* icon = spriteOf(600, 10, frameOf(16, green));
        addLayerOf({piece, icon});
        auto* stillCell = static_cast<ZSprite*>(window->getBackSprites().getAt(1));
        // The same frames twice: the first run sets up whatever is made on first use.
        const auto frames = [&] {
            for (int i = 0; i < 100; ++i) {
                piece->moveTo(100 + 2 * (i % 50), 100 + (i % 7));
                if (i % 25 == 0) icon->setActive(i % 50 == 0);
                if (i % 10 == 5) stillCell->setFrame(0);  // a still cell woken for one frame
                frame();
                platform::presentDisplay();
            }
        };
        frames();
        const unsigned long long blocks = platform::allocatedBlockCount();
        startCountingAllocations();
        frames();
        EXPECT_EQ(stopCountingAllocations(), 0);
        EXPECT_EQ(platform::allocatedBlockCount(), blocks);
    });
}

}  // namespace
