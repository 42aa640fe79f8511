// Sprites: frames and their sharing, the position and frame setters and their flags, the
// countdowns that pace moves and animation, drawing; layers; and the line stepper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ZBag.h"
#include "ZBresenham.h"
#include "ZMachine.h"
#include "ZSprite.h"
#include "ZSpriteFrame.h"
#include "ZSpriteLayer.h"
#include "graphics_fixtures.h"

using fixtures::Target;
using platform::Pixel;

namespace {

// Checks sprites, the layers that hold them and the line stepper. A sprite shows one of a list of
// reference-counted frames at a position; its setters raise flags for what has changed, and
// whoever runs the sprite clears them again. countDown() marks a move or frame step as due once
// per period, and the caller then takes the step. ZSpriteLayer adds its own hold on each sprite
// and brings the sprite's previous rectangle up to date. ZBresenham stands apart from these and
// hands out a line's points one per call, ending at the end point.
constexpr Pixel ground = 0x2040A0;

// A frame of that size, all `colour`.
ZSpriteFrame* frameOf(int width, int height, Pixel colour) {
    // A new frame for the caller to hand to a sprite or a bag, which then holds it. It has no
    // mask, so it draws as a solid block.
    auto* frame = new ZSpriteFrame;
    frame->create(ZSize(width, height));
    fixtures::paint(*frame, [colour](int, int) { return colour; });
    return frame;
}

// A new sprite starts out changed, and adding frames may raise flags too, so a test clears them
// before looking at what a single setter does.
void clearFlags(ZSprite& s) {
    s.setChanged(false);
    s.setHiddenChanged(false);
    s.setFrameDue(false);
    s.setMoveDue(false);
}

TEST(ZSprite, StartsEmptyActiveAndChanged) {
    ZSprite s;
    EXPECT_EQ(s.getFrameCount(), 0);
    EXPECT_EQ(s.getFrame(), 0);
    EXPECT_TRUE(s.isActive());
    EXPECT_TRUE(s.isChanged());
    EXPECT_FALSE(s.isHiddenChanged());
    EXPECT_FALSE(s.isFrameDue());
    EXPECT_FALSE(s.isMoveDue());
    EXPECT_EQ(s.getRect().getWidth(), 0);
    // The frame index is 0 even with no frames, so a caller must be ready for null here.
    EXPECT_EQ(s.getCurrentFrame(), nullptr);
}

TEST(ZSprite, TheFirstFrameGivesTheSize) {
    ZSprite s;
    s.moveTo(7, 9);
    // The first frame resets the whole rectangle, position included: the move to (7, 9) is lost. A
    // sprite therefore has to be placed after its first frame is added.
    s.addFrame(frameOf(32, 24, 0x111111));
    EXPECT_EQ(s.getRect().getLeft(), 0);  // (0, 0, frame size)
    EXPECT_EQ(s.getRect().getWidth(), 32);
    EXPECT_EQ(s.getRect().getHeight(), 24);
    s.moveTo(3, 4);
    // Later frames leave the rectangle alone, even when their size differs.
    s.addFrame(frameOf(10, 10, 0x222222));
    EXPECT_EQ(s.getRect().getWidth(), 32);
    EXPECT_EQ(s.getRect().getLeft(), 3);
    EXPECT_EQ(s.getFrameCount(), 2);
}

TEST(ZSprite, SetFramesFromSharesTheFrames) {
    ZBag templateFrames;
    templateFrames.append(frameOf(16, 16, 0x111111));
    templateFrames.append(frameOf(16, 16, 0x222222));
    ZThing* first = templateFrames.getAt(0);
    {
        ZSprite a, b;
        // This frame must be gone after setFramesFrom(), which replaces the list instead of adding
        // to it.
        a.addFrame(frameOf(8, 8, 0x333333));
        a.setFramesFrom(templateFrames);
        b.setFramesFrom(templateFrames);
        EXPECT_EQ(a.getFrameCount(), 2);
        EXPECT_EQ(a.getFrames().getAt(0), first);
        EXPECT_EQ(b.getFrames().getAt(1), templateFrames.getAt(1));
        EXPECT_EQ(a.getRect().getWidth(), 16);
        // The count reads one more than the number of holders: the bag and two sprites make 4
        // here, the bag alone makes 2 below.
        EXPECT_EQ(first->getRefCount(), 4);  // the template and both sprites hold it
    }
    EXPECT_EQ(first->getRefCount(), 2);  // the sprites let go; the template keeps it

    ZSprite c;
    c.moveTo(5, 5);
    ZBag none;
    c.setFramesFrom(none);  // no first frame: the rectangle stays
    EXPECT_EQ(c.getFrameCount(), 0);
    EXPECT_EQ(c.getRect().getLeft(), 5);
}

TEST(ZSprite, SettersAndTheirFlags) {
    ZSprite s;
    s.addFrame(frameOf(4, 4, 0));
    clearFlags(s);

    s.moveTo(0, 0);  // where it is: no flag
    EXPECT_FALSE(s.isChanged());
    EXPECT_FALSE(s.isMoveDue());
    s.moveTo(10, 20);
    EXPECT_TRUE(s.isChanged());
    EXPECT_TRUE(s.isMoveDue());
    std::int16_t x = 0, y = 0;
    s.getPosition(x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(s.getRect().getWidth(), 4);  // the size is kept

    clearFlags(s);
    // Unlike moveTo(), setFrame() raises its flags even when the frame stays the same.
    s.setFrame(0);
    EXPECT_TRUE(s.isChanged());
    EXPECT_TRUE(s.isFrameDue());

    clearFlags(s);
    s.setActive(false);
    EXPECT_FALSE(s.isActive());
    EXPECT_TRUE(s.isChanged());
    EXPECT_TRUE(s.isHiddenChanged());
    // Showing the sprite again takes back the hidden flag that hiding it raised.
    s.setActive(true);
    EXPECT_TRUE(s.isActive());
    EXPECT_FALSE(s.isHiddenChanged());

    s.setVelocity(ZPoint(-2, 3));
    EXPECT_EQ(s.getVelocity().getX(), -2);
    s.setPreviousRect(ZRectangle(1, 2, 3, 4));
    EXPECT_EQ(s.getPreviousRect().getTop(), 2);
}

TEST(ZSprite, NextFrameWrapsAndNeedsAFramePeriod) {
    ZSprite s;
    for (int i = 0; i < 3; ++i) s.addFrame(frameOf(2, 2, 0));
    s.nextFrame();  // period 0: never
    EXPECT_EQ(s.getFrame(), 0);
    // With a period set, each call steps at once: nextFrame() does not look at the countdown, so
    // pacing is up to the caller.
    s.setFramePeriod(1);
    s.nextFrame();
    s.nextFrame();
    EXPECT_EQ(s.getFrame(), 2);
    s.nextFrame();
    EXPECT_EQ(s.getFrame(), 0);
}

TEST(ZSprite, CountdownsStartAtRandomWithinOnePeriod) {
    ZMachine::setRandomSeed(ZMachine::kInitialSeed);
    std::set<int> starts;
    for (int i = 0; i < 50; ++i) {
        ZSprite s;
        s.setFramePeriod(10);
        s.setMovePeriod(2);
        // A period p starts its countdown between 0 and p - 1: 0 to 9 for 10, and 0 or 1 for 2.
        ASSERT_GE(s.getFrameCountdown(), 0);
        ASSERT_LE(s.getFrameCountdown(), 9);
        ASSERT_GE(s.getMoveCountdown(), 0);
        ASSERT_LE(s.getMoveCountdown(), 1);
        starts.insert(s.getFrameCountdown());
    }
    EXPECT_GT(starts.size(), 3u);  // spread out, not all in one frame

    // The machine's random sequence: the same seed, the same starts.
    ZMachine::setRandomSeed(77);
    ZSprite a;
    a.setFramePeriod(10);
    // The seed is shared by the whole program, so setting it again lets a machine draw the number
    // the sprite drew. This holds as long as setting a period takes exactly one random number,
    // with the bounds 0 and p - 1.
    ZMachine::setRandomSeed(77);
    ZMachine machine;
    EXPECT_EQ(a.getFrameCountdown(), machine.getRandom(0, 9));

    ZSprite one;
    one.setFramePeriod(1);  // max(p - 1, 0)
    EXPECT_EQ(one.getFrameCountdown(), 0);
    // A negative period is treated like 1 here: max(-5 - 1, 0) = 0.
    one.setMovePeriod(-5);
    EXPECT_EQ(one.getMoveCountdown(), 0);
}

TEST(ZSprite, CountDownSetsTheStepsDueOncePerPeriod) {
    ZSprite s;
    s.setMovePeriod(2);
    s.setFramePeriod(0);
    int moves = 0;
    for (int frame = 0; frame < 20; ++frame) {
        s.countDown();
        if (s.isMoveDue()) ++moves;
        // Lowered by the test, as the caller of countDown() has to do; a flag left up would be
        // counted again in the next frame.
        s.setMoveDue(false);
        EXPECT_FALSE(s.isFrameDue());  // period 0: never
    }
    // One move every 2 frames gives 10 in 20; 9 is accepted too, to leave room for the random
    // start.
    EXPECT_GE(moves, 9);
    EXPECT_LE(moves, 10);
}

TEST(ZSprite, FifteenFramesWithPeriodThreeShowEachForThreeFrames) {
    for (std::uint32_t seed : {1u, 2u, 3u, 12345u}) {
        ZMachine::setRandomSeed(seed);
        ZSprite s;
        for (int i = 0; i < 15; ++i) s.addFrame(frameOf(2, 2, 0));
        s.setFramePeriod(3);
        // As the sprite window runs it: count down, step when due, clear the flag.
        std::vector<int> shown;
        // One full round is 15 x 3 = 45 frames, so 100 frames go through the wrap from 14 to 0 at
        // least once whatever the start.
        for (int frame = 0; frame < 100; ++frame) {
            s.countDown();
            if (s.isFrameDue()) s.nextFrame();
            // Cleared after the step, not before it, because setting a frame can raise this flag
            // itself. Left up, it would make the sprite step in every frame.
            s.setFrameDue(false);
            shown.push_back(s.getFrame());
        }
        // Runs of equal frames: after the first (cut by the random start) each is 3 long, and
        // the frames follow each other 0, 1, ... 14, 0.
        std::vector<std::pair<int, int>> runs;
        for (int f : shown) {
            // A new run starts at length 0 and is counted up on the next line, so 0, 0, 1, 1, 1
            // becomes (0, 2), (1, 3). Neighbouring frames differ, so each run is one step of the
            // animation.
            if (runs.empty() || runs.back().first != f) runs.emplace_back(f, 0);
            ++runs.back().second;
        }
        SCOPED_TRACE(seed);
        ASSERT_GT(runs.size(), 20u);
        EXPECT_LE(runs.front().second, 3);
        // Leaves out the first run, shortened by the random start, and the last, which the end of
        // the 100 frames may cut.
        for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
            EXPECT_EQ(runs[i].second, 3) << i;
            EXPECT_EQ(runs[i].first, (runs[i - 1].first + 1) % 15) << i;
        }
        EXPECT_NE(std::find(shown.begin(), shown.end(), 14), shown.end());
    }
}

TEST(ZSprite, DrawsItsCurrentFrameThroughTheMask) {
    ZSprite s;
    ZSpriteFrame* red = frameOf(4, 4, 0xFF0000);
    red->createMask();
    // Column 0 becomes transparent: 4 of the 16 pixels, which leaves the 12 counted below.
    fixtures::paintMask(*red, [](int x, int) { return x == 0; });
    s.addFrame(red);
    s.addFrame(frameOf(4, 4, 0x00FF00));
    s.moveTo(2, 3);

    Target t(10, 10, ground);
    s.draw(t.device);
    EXPECT_EQ(t.at(2, 3), ground);  // transparent column
    EXPECT_EQ(t.at(3, 3), 0xFF0000u);
    // The frame's bottom right pixel, (3, 3), at the sprite's position (2, 3).
    EXPECT_EQ(t.at(5, 6), 0xFF0000u);
    EXPECT_EQ(t.count(ground), 100 - 12);

    s.setFrame(1);
    Target part(10, 10, ground);
    // Both rectangles are used as given. If the sprite's position (2, 3) were added, (1, 1) would
    // still show the ground. The 2 x 2 part covers 4 of the 100 pixels.
    s.drawPart(part.device, ZRectangle(1, 1, 2, 2), ZRectangle(0, 0, 2, 2));
    EXPECT_EQ(part.at(1, 1), 0x00FF00u);
    EXPECT_EQ(part.count(ground), 96);

    // A frame index outside the frames draws nothing.
    s.setFrame(7);
    Target none(10, 10, ground);
    s.draw(none.device);
    s.drawPart(none.device, ZRectangle(0, 0, 2, 2), ZRectangle(0, 0, 2, 2));
    EXPECT_EQ(none.count(ground), 100);
}

TEST(ZSpriteLayer, HoldsItsSpritesAndForgetsNothingStale) {
    auto* layer = new ZSpriteLayer;
    auto* s = new ZSprite;
    ZThing::assign(s);  // the test's own hold, to watch the count
    s->addFrame(frameOf(8, 8, 0));
    s->moveTo(40, 50);
    // Out of date on purpose: add() must overwrite it with the current rectangle, or the sprite
    // would start in the layer with a place it never had there.
    s->setPreviousRect(ZRectangle(0, 0, 1, 1));
    layer->add(s);
    EXPECT_EQ(layer->getCount(), 1);
    EXPECT_EQ(layer->getAt(0), s);
    EXPECT_EQ(s->getPreviousRect().getLeft(), 40);  // previous = current
    EXPECT_EQ(s->getPreviousRect().getWidth(), 8);
    // Two holders, the test and the layer, and the count reads one more. Removing the sprite must
    // give back exactly the layer's hold.
    EXPECT_EQ(s->getRefCount(), 3);
    layer->remove(s);
    EXPECT_EQ(layer->getCount(), 0);
    EXPECT_EQ(s->getRefCount(), 2);
    layer->add(s);
    layer->add(new ZSprite);
    layer->removeAll();
    EXPECT_EQ(layer->getCount(), 0);
    EXPECT_EQ(s->getRefCount(), 2);
    ZThing::unassign(s);
    delete layer;
}

// Every point a stepper gives until it finishes, and checks it stays there.
std::vector<std::pair<int, int>> walk(int x0, int y0, int x1, int y1) {
    ZBresenham line;
    line.set(x0, y0, x1, y1);
    std::vector<std::pair<int, int>> points;
    bool finished = false;
    // The guard turns a stepper that never finishes into a failed check instead of an endless
    // loop.
    for (int guard = 0; !finished && guard < 10000; ++guard) {
        std::int32_t x = 0, y = 0;
        line.next(x, y, finished);
        points.emplace_back(x, y);
    }
    // One call past the end: it must report finished again and repeat the end point, not step
    // beyond it.
    std::int32_t x = 0, y = 0;
    bool again = false;
    line.next(x, y, again);
    EXPECT_TRUE(again);
    EXPECT_EQ(std::make_pair(int(x), int(y)), points.back());
    return points;
}

using Points = std::vector<std::pair<int, int>>;

TEST(ZBresenham, TheGivenExamples) {
    // Each y is x * 2 / 5 rounded to the nearest: 0, 0.4, 0.8, 1.2, 1.6, 2 become 0, 0, 1, 1, 2,
    // 2.
    EXPECT_EQ(walk(0, 0, 5, 2), (Points{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}));
    // A line without length still gives its one point, and finishes with it.
    EXPECT_EQ(walk(3, 3, 3, 3), (Points{{3, 3}}));
    const Points back = walk(10, 0, 0, -4);
    ASSERT_EQ(back.size(), 11u);
    EXPECT_EQ(back.front(), std::make_pair(10, 0));
    EXPECT_EQ(back.back(), std::make_pair(0, -4));
    // Mirrored in both axes, the same steps as the line from (-10, 0) to (0, 4).
    const Points mirrored = walk(-10, 0, 0, 4);
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].first, -mirrored[i].first);
        EXPECT_EQ(back[i].second, -mirrored[i].second);
    }

    ZBresenham fresh;  // (0, 0) to (0, 0)
    // Set to 1 so that the zeros checked below must have been written by next().
    std::int32_t x = 1, y = 1;
    bool finished = false;
    fresh.next(x, y, finished);
    EXPECT_TRUE(finished);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(ZBresenham, EveryDirectionStepsFromStartToEnd) {
    for (int x1 = -7; x1 <= 7; ++x1) {
        for (int y1 = -7; y1 <= 7; ++y1) {
            SCOPED_TRACE(std::to_string(x1) + "," + std::to_string(y1));
            const Points p = walk(2, -3, 2 + x1, -3 + y1);
            // The longer axis moves by one on each step, so the count is its length plus the start
            // point: an offset of (-7, 3) gives 8 points.
            ASSERT_EQ(p.size(), static_cast<std::size_t>(std::max(std::abs(x1), std::abs(y1)) + 1));
            EXPECT_EQ(p.front(), std::make_pair(2, -3));
            EXPECT_EQ(p.back(), std::make_pair(2 + x1, -3 + y1));
            for (std::size_t i = 1; i < p.size(); ++i) {
                // Both axes may move in the same step, but neither by more than one, so the line
                // has no gaps.
                EXPECT_LE(std::abs(p[i].first - p[i - 1].first), 1);
                EXPECT_LE(std::abs(p[i].second - p[i - 1].second), 1);
            }
        }
    }
    // Far end points step without overflow.
    ZBresenham far;
    // Each axis spans 2^32 - 1, more than an int32_t can hold, so the stepper must work out its
    // distances in a wider or unsigned type. The spans are equal, so each step is diagonal.
    far.set(INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN);
    std::int32_t x = 0, y = 0;
    // Starts as true, so next() has to write false itself while points remain.
    bool finished = true;
    far.next(x, y, finished);
    EXPECT_FALSE(finished);
    EXPECT_EQ(x, INT32_MIN);
    EXPECT_EQ(y, INT32_MAX);
    far.next(x, y, finished);
    EXPECT_EQ(x, INT32_MIN + 1);
    EXPECT_EQ(y, INT32_MAX - 1);
}

}  // namespace
