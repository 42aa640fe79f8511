// The playing piece: its move step with the tile rules, its animation, its effects and the
// blocking sequences (glide onto a cell, vanish, appear).
#include "KolbiSprite.h"

#include "KolbiLevel.h"
#include "KolbiPlayWindow.h"
#include "TileRules.h"
#include "ZBresenham.h"
#include "ZMachine.h"
#include "ZRectangle.h"
#include "ZTimer.h"
#include "clock.h"

namespace {
// Rows of the frame table (0 ground .. 3 highest) through a jump.
constexpr std::int16_t kJumpHeights[KolbiSprite::kJumpSteps] = {
    0, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 0};
// Half the piece: its centre lies this far right of and below its position.
constexpr int kHalf = 16;
constexpr std::int16_t kSnapStepMilliseconds = 10;

int signOf(int value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// The turn's next step: 0 after the last.
std::int16_t nextTurnStep(int step) {
    // The ground row holds frames 0 to 14, so 13 gives 14 and 14 gives 0; any larger value gives 0
    // as well.
    return static_cast<std::int16_t>(step + 1 > KolbiSprite::kTurnSteps - 1 ? 0 : step + 1);
}

std::int32_t random(std::int32_t lo, std::int32_t hi) {
    return gMachine != nullptr ? gMachine->getRandom(lo, hi) : lo;
}

// The caller asks for neighbours of the piece's cell, which can lie off the board at an edge. Such
// a cell counts as no pyramid and is not looked up.
bool isPyramidAt(KolbiLevel& level, int x, int y) {
    if (x < 0 || x >= kBoardColumns || y < 0 || y >= kBoardRows) return false;
    return level.getObject(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)) == Pyramid;
}
}  // namespace

KolbiSprite::KolbiSprite()
    : maxSpeed(kStartMaxSpeed),
      jumping(false),
      dying(false),
      appearing(false),
      jumpStep(0),
      snapping(false),
      lastTile(Start),
      heldEffect(NoEffect),
      steerable(false) {}

KolbiSprite::~KolbiSprite() = default;

ZPoint KolbiSprite::position() const {
    return ZPoint(rect.getLeft(), rect.getTop());
}

// The centre decides the cell, not the corner: a piece at (100, 50) is looked up by the point
// (116, 66). It needs `playWindow` set, which move() tests first.
void KolbiSprite::cellOf(const ZPoint& at, std::int16_t& x, std::int16_t& y) const {
    playWindow->getLevel()->getXYFromPixel(static_cast<std::int16_t>(at.getX() + kHalf),
                                           static_cast<std::int16_t>(at.getY() + kHalf), x, y);
}

// --- The move step ----------------------------------------------------------------------------

void KolbiSprite::move() {
    // A play tick run by a waiting sequence must not start a second tile rule inside the one that
    // is still running.
    if (snapping || appearing || dying) return;  // the sequences run the tick themselves
    // A piece not on the board (placed but not yet brought in, or gone) takes no tile rule: the
    // start tile under it would make it steerable while the level is still being built.
    if (!isActive()) return;
    if (playWindow == nullptr) return;
    KolbiLevel& level = *playWindow->getLevel();

    const ZPoint p = position();
    ZPoint v = velocity;
    const ZRectangle board = level.getBoardRect();
    int nx = p.getX() + v.getX();
    int ny = p.getY() + v.getY();

    // The centre stays on the board; the piece may stick out by half its size.
    if (nx < board.getLeft() - kHalf) {
        // With the board's left at 0 the limit is -16: a piece at -15 with speed -3 would reach
        // -18, so it is put at -16 and its speed becomes 3. The axes are handled apart, so a
        // corner can reverse both.
        v.setX(-v.getX());
        nx = board.getLeft() - kHalf;
    } else if (nx + kHalf > board.getLeft() + board.getWidth()) {
        v.setX(-v.getX());
        nx = board.getLeft() + board.getWidth() - kHalf;
    }
    if (ny < board.getTop() - kHalf) {
        v.setY(-v.getY());
        ny = board.getTop() - kHalf;
    } else if (ny + kHalf > board.getTop() + board.getHeight()) {
        v.setY(-v.getY());
        ny = board.getTop() + board.getHeight() - kHalf;
    }
    ZPoint n(nx, ny);

    // The board's edges above still hold during a jump, but energy, pyramids and pickups are not
    // looked at until nextFrame() has ended it.
    if (jumping) {  // no tile acts on a piece in the air
        setVelocity(v);
        moveTo(n.getX(), n.getY());
        return;
    }

    std::int16_t cx = 0, cy = 0, dx = 0, dy = 0;
    cellOf(p, cx, cy);
    cellOf(n, dx, dy);
    // The rule that runs belongs to the cell the piece stands on before the step; the cell ahead
    // decides about the bounce and the steering.
    const ObjectCode cur = level.getObject(cx, cy);
    // This may be overruled below: a step from cell (4, 4) to (5, 5) counts as hitting a pyramid
    // when (5, 4) and (4, 5) both hold one, even if (5, 5) is free.
    ObjectCode next = level.getObject(dx, dy);

    // The piece cannot pass diagonally between two pyramids.
    if (v.getX() != 0 && v.getY() != 0 && cx != dx && cy != dy &&
        isPyramidAt(level, cx + signOf(v.getX()), cy) &&
        isPyramidAt(level, cx, cy + signOf(v.getY())))
        next = Pyramid;

    // Energy used up by one step is noticed here at the next, before another tile rule can run.
    // The piece does not move any more; the lost life is only requested and a later tick handles
    // it.
    if (playWindow->getEnergy() == 0) {
        level.killPiece();
        setVelocity(ZPoint(0, 0));
        steerable = false;
        playWindow->signalLifeLost();
        return;
    }

    // On false the piece has already been put elsewhere, and going on would drag it back to `n`,
    // which was worked out from the old position.
    if (!applyTileRule(cur, cx, cy, v, n, next)) return;

    if (next == Pyramid) {
        playEffectSound(BounceSound, true);
        // The step back starts from the old position, so the piece does not enter the pyramid's
        // cell first: at (100, 100) with velocity (2, 1) it turns to (-2, -1) and goes to (98,
        // 99).
        v.set(-v.getX(), -v.getY());
        n.set(p.getX() + v.getX(), p.getY() + v.getY());
        steerable = false;
    }
    setVelocity(v);
    moveTo(n.getX(), n.getY());
    if (next == Pyramid) {
        // The player may steer away from the pyramid at once; without input the bounce stands.
        const ZPoint bounced = v;
        // Steering starts from the bounced velocity stored above. If both components are zero
        // afterwards, the bounce is put back, so the piece does not come to rest against the
        // pyramid.
        playWindow->readArrowKeys();
        playWindow->steerPiece();
        if (velocity.getX() == 0 && velocity.getY() == 0) setVelocity(bounced);
    }
    // The tile ahead decides: the player steers again unless it bounces or glides the piece.
    const Steering ahead = tileRule(next).steering;
    // This overwrites whatever applyTileRule() left in `steerable` when it returned true; the
    // rule's own value lasts beyond the step only when it returned false.
    steerable = ahead != Steering::Bounce && ahead != Steering::Glide;
}

// `v`, `n` and `next` go in as the planned step and come back as the rule wants them, and move()
// then carries them out. `lastTile` remembers the latest rule, so that falling, sliders,
// teleporters and the exit run their entry sequence once and not again on each step over the same
// code. The sequences block in here while play ticks go on.
bool KolbiSprite::applyTileRule(ObjectCode cur, std::int16_t cx, std::int16_t cy, ZPoint& v,
                                ZPoint& n, ObjectCode& next) {
    KolbiLevel& level = *playWindow->getLevel();
    switch (cur) {
        case Empty:
        case Blank:
            if (lastTile == cur) break;
            snapToCell();
            stopSound(FallSound);
            startDying();
            // startDying() has by now finished the turn, so the sound begins together with the
            // shrinking that finishDying() plays out.
            playEffectSound(FallSound, false);
            finishDying();
            v.set(0, 0);
            steerable = false;
            lastTile = cur;
            // The glide has moved the piece since `n` was worked out; with the old value move()
            // would shift it off the cell again.
            n = position();
            playWindow->signalLifeLost();
            break;
        case Field:
            // Charged for each step that begins on a field, even when the velocity is zero.
            playWindow->useEnergy(tileRule(Field).energyPerMove);
            lastTile = Field;
            steerable = true;
            break;
        case HField:
            lastTile = HField;
            steerable = true;
            playEffectSound(RoughFieldSound, true);
            if (random(0, 1) == 0) {
                // Shakes by up to a pixel on each axis, never off the rough ground.
                const int mx = n.getX() + random(0, 2) - 1;
                // The shake changes only the target of this step, not the velocity, so repeated
                // shaking builds up no speed.
                const int my = n.getY() + random(0, 2) - 1;
                std::int16_t sx = 0, sy = 0;
                cellOf(ZPoint(mx, my), sx, sy);
                if (level.getObject(sx, sy) == HField) n.set(mx, my);
            }
            playWindow->useEnergy(tileRule(HField).energyPerMove);
            break;
        case Ice:
            playEffectSound(IceSound, false);
            playWindow->useEnergy(tileRule(Ice).energyPerMove);
            lastTile = Ice;
            steerable = false;
            break;
        case Pyramid:  // landed on one from a jump: it is crushed
            playEffectSound(CrushSound, true);
            v.set(0, 0);
            // As a field the cell no longer crushes or bounces anything, and the next step from it
            // runs the field rule.
            level.setObject(cx, cy, Field);
            widenRepaint(cx, cy);
            steerable = true;
            lastTile = Field;
            break;
        case HoleIn: {
            steerable = false;
            snapToCell();
            stopSound(HoleSound);
            startDying();
            playEffectSound(HoleSound, false);
            finishDying();
            lastTile = HoleIn;
            std::int16_t px = 0, py = 0;
            // The answer is in pixels, not cells, and goes straight into moveTo(). finishDying()
            // has made the piece inactive, so the shift to the other hole happens while it is off
            // the board; appear() brings it back.
            level.getRandomLocation(HoleOut, px, py);
            setVelocity(ZPoint(0, 0));
            moveTo(px, py);
            appear();
            steerable = true;
            return false;
        }
        case HoleOut:
            lastTile = HoleOut;
            steerable = true;
            break;
        case Eater:
            playEffectSound(EaterSound, true);
            lastTile = Eater;
            steerable = true;
            playWindow->useEnergy(tileRule(Eater).energyPerMove);
            break;
        case SlideRight:
        case SlideLeft:
        case SlideUp:
        case SlideDown:
            steerable = false;
            // On entry `n` becomes the snapped position, so this step stays on the spot and the
            // push takes effect from the next one. `next` is replaced too, since a pyramid seen
            // ahead of the old path would otherwise bounce the piece off the slider.
            if (lastTile != cur) {  // just entered: onto the slider's cell first
                snapToCell();
                lastTile = cur;
                n = position();
                next = cur;
            }
            // The push replaces the velocity rather than adding to it, so the speed and direction
            // on entry are lost.
            v.set(tileRule(cur).pushX, tileRule(cur).pushY);
            break;
        case Teleport: {
            steerable = false;
            if (lastTile == Teleport) break;
            snapToCell();
            stopSound(TeleportSound);
            startDying();
            playEffectSound(TeleportSound, false);
            finishDying();
            lastTile = Teleport;
            std::int16_t px = 0, py = 0;
            level.getRandomLocation(Field, px, py);
            steerable = true;
            setVelocity(ZPoint(0, 0));
            moveTo(px, py);
            std::int16_t ex = 0, ey = 0;
            // hideObject() and showObject() take a cell, while the random location came as pixels.
            // appear() returns only after its last frame, so the field stays hidden for the whole
            // sequence.
            level.getXYFromPixel(px, py, ex, ey);
            level.hideObject(ex, ey);
            appear();
            level.showObject(ex, ey, Field);
            return false;
        }
        case Start:
            steerable = true;
            lastTile = Start;
            break;
        case End:
            if (lastTile == End) break;
            // In expert mode one life left to collect is enough to refuse the exit. `lastTile` is
            // not set to End on this path, so a later arrival is tested afresh.
            if (playWindow->getExpertMode() && level.getLivesToCollect() >= 1) {
                // Every life must be collected first: back to a start tile, no life lost.
                level.restartPiece();
                return false;
            }
            snapToCell();
            startDying();
            playEffectSound(ExitSound, false);
            finishDying();
            v.set(0, 0);
            steerable = false;
            lastTile = End;
            playWindow->signalLevelDone();
            break;
        case Speed:
        case Jump:
        case Energy:
        case Stop:
            // A new pickup replaces the effect held so far, which is lost if it was not used.
            heldEffect = cur == Speed    ? SpeedEffect
                         : cur == Jump   ? JumpEffect
                         : cur == Energy ? EnergyEffect
                                         : StopEffect;
            playWindow->showEffectIcon(heldEffect);
            playEffectSound(PickupSound, false);
            takePickup(cx, cy);
            break;
        case Life:
            playEffectSound(LifeSound, false);
            takePickup(cx, cy);
            playWindow->addLife();
            level.lifeCollected();
            break;
        default:  // the piece itself or a code no tile has
            break;
    }
    return true;
}

// Turning the cell into a field is what makes a pickup count once: the next step from this cell
// finds a field.
void KolbiSprite::takePickup(std::int16_t cx, std::int16_t cy) {
    KolbiLevel& level = *playWindow->getLevel();
    level.eraseCell(cx, cy);
    level.setObject(cx, cy, Field);
    widenRepaint(cx, cy);
    steerable = true;
    lastTile = Field;
}

// Joins the piece's previous rectangle with the cell's. With an old left edge at 70 and the cell
// at 64 the result starts at 64; on the right and bottom the larger edge wins. The changed tile is
// thus repainted even where the piece did not cover it.
void KolbiSprite::widenRepaint(std::int16_t cx, std::int16_t cy) {
    std::int16_t px = 0, py = 0;
    playWindow->getLevel()->getPixelLocation(cx, cy, px, py);
    const ZRectangle& old = previousRect;
    // A piece sticking out over the left or top edge can have negative coordinates, which are cut
    // to 0.
    const long left = old.getLeft() < 0 ? 0 : old.getLeft();
    const long top = old.getTop() < 0 ? 0 : old.getTop();
    const long right = old.getRight();
    const long bottom = old.getBottom();
    ZRectangle widened;
    widened.setBounds(left < px ? left : px, top < py ? top : py,
                      right > px + kCellSize ? right : px + kCellSize,
                      bottom > py + kCellSize ? bottom : py + kCellSize);
    previousRect = widened;
}

// --- Animation --------------------------------------------------------------------------------

void KolbiSprite::nextFrame() {
    // The states are tested in a fixed order, dying before appearing before jumping, and exactly
    // one of them picks the frame. The waiting loops of the sequences depend on this method being
    // run by the play tick.
    const std::int16_t f = currentFrame;
    std::int16_t next = f;
    if (dying) {
        if (f < kFirstVanishFrame)
            next = nextTurnStep(f);  // the turn completes before the piece shrinks away
        else
            next = static_cast<std::int16_t>(f + 1 > kLastVanishFrame ? kLastVanishFrame : f + 1);
    } else if (appearing) {
        // Runs the vanishing frames backwards, 74 down to 60, and stays at 60 until appear() takes
        // over.
        next = static_cast<std::int16_t>(f - 1 < kFirstVanishFrame ? kFirstVanishFrame : f - 1);
    } else if (jumping) {
        const std::int16_t turn = nextTurnStep(f % kTurnSteps);
        const int step = jumpStep < 0 ? 0 : (jumpStep >= kJumpSteps ? kJumpSteps - 1 : jumpStep);
        // The height picks the row and the turn goes on within it: from frame 17 at jump step 4,
        // the turn is 17 % 15 + 1 = 3 and the height 2, which gives 2 * 15 + 3 = 33.
        next = static_cast<std::int16_t>(kTurnSteps * kJumpHeights[step] + turn);
        jumpStep = static_cast<std::int16_t>(jumpStep + 1);
        // The jump ends after its 26th frame. That frame has height 0, so the plain turn goes on
        // from the ground row and move() applies tile rules again.
        if (jumpStep > kJumpSteps - 1) {
            jumping = false;
            steerable = true;
        }
    } else {
        next = nextTurnStep(f);
    }
    setFrame(next);
}

// --- Steering and effects ---------------------------------------------------------------------

void KolbiSprite::accelerateRight() {
    // Each call changes the speed by one and tests the limit only in its own direction, so braking
    // from -2 to 0 takes two calls. A speed already beyond the limit is not cut back. `steerable`
    // is not tested here or in the three methods below; that is left to the caller.
    if (velocity.getX() < maxSpeed) velocity.setX(velocity.getX() + 1);
}

void KolbiSprite::accelerateLeft() {
    if (velocity.getX() > -maxSpeed) velocity.setX(velocity.getX() - 1);
}

void KolbiSprite::accelerateDown() {
    if (velocity.getY() < maxSpeed) velocity.setY(velocity.getY() + 1);
}

void KolbiSprite::accelerateUp() {
    if (velocity.getY() > -maxSpeed) velocity.setY(velocity.getY() - 1);
}

void KolbiSprite::setEffect(std::int32_t effect) {
    heldEffect = effect;
    if (playWindow == nullptr) return;
    if (effect == NoEffect)
        playWindow->hideEffectIcon();
    else
        playWindow->showEffectIcon(effect);
}

void KolbiSprite::useEffect() {
    switch (heldEffect) {
        case JumpEffect:
            // From here move() ignores tiles until nextFrame() has gone through the whole height
            // table, which has to start at step 0.
            jumping = true;
            steerable = false;
            jumpStep = 0;
            break;
        case StopEffect:
            setVelocity(ZPoint(0, 0));
            break;
        case EnergyEffect:
            if (playWindow != nullptr) playWindow->addEnergy(20000);
            break;
        case SpeedEffect:
            // Raises the limit for the accelerate methods, not the present speed. Nothing else in
            // this class changes it after construction, so it lasts as long as the piece.
            maxSpeed = 3;
            break;
        default:
            break;
    }
    if (heldEffect >= JumpEffect && heldEffect <= SpeedEffect)
        playEffectSound(UseEffectSound, true);
    // Cleared only now, because the test for the sound still reads it. Using no effect is silent.
    heldEffect = NoEffect;
    if (playWindow != nullptr) playWindow->hideEffectIcon();
}

// --- The blocking sequences -------------------------------------------------------------------

void KolbiSprite::snapToCell() {
    if (snapping) return;
    // Set before the first play tick, so that move() leaves the piece alone while the line places
    // it.
    snapping = true;
    steerable = false;
    std::int16_t cx = 0, cy = 0;
    cellOf(position(), cx, cy);
    std::int16_t tx = 0, ty = 0;
    playWindow->getLevel()->getPixelLocation(cx, cy, tx, ty);
    const ZPoint start = position();
    if (start.getX() != tx || start.getY() != ty) {
        ZBresenham line;
        line.set(start.getX(), start.getY(), tx, ty);
        std::int32_t x = 0, y = 0;
        bool finished = false;
        // Dropped, because otherwise the first timed step would move the piece to where it already
        // is.
        line.next(x, y, finished);  // the position itself
        ZTimer step;
        step.start(kSnapStepMilliseconds);
        while (!finished) {
            if (step.hasExpired()) {
                line.next(x, y, finished);
                moveTo(x, y);
                playWindow->runPlayTick();
            }
            platform::idlePause();
        }
    }
    snapping = false;
    // Control is given back here, so a rule that wants the piece uncontrolled after the glide has
    // to clear the flag again, as startDying() does.
    steerable = true;
}

void KolbiSprite::startDying() {
    if (dying) return;
    dying = true;
    steerable = false;
    while (currentFrame != 0) runPlayTickAndPause();
    // Set by hand, because nextFrame() would go from 0 to 1 and turn on without end. When the
    // piece is already at frame 0, the loop above runs no tick at all.
    setFrame(kFirstVanishFrame);
}

// Must follow startDying(): without `dying` and the first vanishing frame, nextFrame() would keep
// turning the piece and frame 74 would never come. From 60 it takes 14 frame steps.
void KolbiSprite::finishDying() {
    while (currentFrame != kLastVanishFrame) runPlayTickAndPause();
    dying = false;
    steerable = true;
    setFrame(0);
    setActive(false);
    // Gone from the screen at once, not at the next frame.
    playWindow->updateSprites();
    playWindow->composeSprites();
    playWindow->showSprites();
}

void KolbiSprite::appear() {
    if (appearing) return;
    appearing = true;
    steerable = false;
    // The smallest frame is chosen before the piece becomes active, so that it does not show at
    // full size first.
    setFrame(kLastVanishFrame);
    setActive(true);
    while (currentFrame != kFirstVanishFrame) runPlayTickAndPause();
    appearing = false;
    steerable = true;
    setFrame(0);
    playWindow->resetInput();
}
