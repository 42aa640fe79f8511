// KolbiSprite: the playing piece. Its move step applies the velocity, keeps it on the board,
// runs the rule of the tile under its centre and bounces it off pyramids; its animation step
// turns it, lifts it through a jump and shrinks it away or back. The sequences that glide it onto
// a cell, make it vanish and bring it back run the game window's play tick while they wait.
#pragma once
#include <cstdint>

#include "ObjectCode.h"
#include "ZPoint.h"
#include "ZSprite.h"

class KolbiSprite : public ZSprite {
  public:
    // Frames of the piece's template: four rows of a 15-step turn (ground, then jump heights 1
    // to 3), then the vanishing sequence.
    static constexpr std::int16_t kTurnSteps = 15;
    static constexpr std::int16_t kFirstVanishFrame = 60;
    static constexpr std::int16_t kLastVanishFrame = 74;
    static constexpr int kJumpSteps = 26;

    KolbiSprite();
    ~KolbiSprite() override;

    void move() override;
    void nextFrame() override;

    void accelerateRight();
    void accelerateLeft();
    void accelerateDown();
    void accelerateUp();

    // Holds the effect and has the window show its icon (none: the icon goes).
    void setEffect(std::int32_t effect);
    // Applies the held effect and clears it.
    void useEffect();
    void setSteerable(bool flag) { steerable = flag; }

    // Glides the piece onto the exact position of the cell under its centre, one point of the
    // line every 10 ms, running the play tick meanwhile.
    void snapToCell();
    // The vanishing sequence, in two halves (the sound of the event plays between them), and
    // the same backwards.
    void startDying();
    void finishDying();
    void appear();

    std::int16_t getMaxSpeed() const { return maxSpeed; }
    bool isSteerable() const { return steerable; }
    bool isJumping() const { return jumping; }
    bool isDying() const { return dying; }
    bool isAppearing() const { return appearing; }
    bool isSnapping() const { return snapping; }
    std::int16_t getJumpStep() const { return jumpStep; }
    ObjectCode getLastTile() const { return lastTile; }
    std::int32_t getHeldEffect() const { return heldEffect; }

  private:
    // The tile rule of `cur` for the step from `p` to `n` with velocity `v`. Answers false when
    // the rule ends the move step itself (the piece was moved elsewhere or restarted).
    bool applyTileRule(ObjectCode cur, std::int16_t cx, std::int16_t cy, ZPoint& v, ZPoint& n,
                       ObjectCode& next);
    // The next frame's repaint of the piece takes in the cell as well.
    void widenRepaint(std::int16_t cx, std::int16_t cy);
    // The pickup at the cell becomes a field; the next frame repaints it.
    void takePickup(std::int16_t cx, std::int16_t cy);
    // The centre's cell of a position.
    void cellOf(const ZPoint& position, std::int16_t& x, std::int16_t& y) const;
    ZPoint position() const;

    std::int16_t maxSpeed;
    bool jumping;
    bool dying;
    bool appearing;
    std::int16_t jumpStep;
    bool snapping;
    ObjectCode lastTile;
    std::int32_t heldEffect;
    bool steerable;
};
