// The autopilot: plays a level of the real game through input alone. It plans over the board
// with the game's own tile table (walking, gliding over ice, riding sliders, holes and
// teleporters, jumps with a held jump), steers the piece from cell to cell with the arrow keys,
// and plans again wherever the game puts the piece. In expert mode it collects every life first,
// planning the whole tour.
#pragma once
#include <cstdint>
#include <vector>

#include "KolbiTape.h"
#include "ObjectCode.h"

class KolbiWindow;

namespace tapes {

// How the piece gets from one cell of a plan to the next.
enum class Step : std::uint8_t { Walk, Glide, Carry, Throw, Jump };

struct PlanNode {
    int cell;   // grid index
    Step step;  // how the piece comes onto it
    int via;    // the first cell the step enters (the ice, the slider, the hole; the cell itself
                // for a walk; the cell jumped over for a jump)
};

// The cheapest way from `from` to a goal cell over the board as it stands (`cells`), holding a
// jump or not. Goals are the exits, or in expert mode while lives are left, the lives. Empty when
// there is none. Costs are the tile table's energy; a throw counts with the worst place it may
// lead to.
std::vector<PlanNode> planRoute(const std::vector<ObjectCode>& cells, int from, bool holdingJump,
                                bool livesFirst);

// Expert mode's whole way from `from`: every life, then an exit, at the least energy, with the
// pickups that each step takes (a taken jump or life is floor from then on), so that a life
// taken first never costs the jump that a later one needs, nor a current that leads only to the
// exit is ridden before the last life. Empty when the board holds no life, more pickups than
// the search takes, or no such way without a throw (planRoute then goes to the nearest life).
std::vector<PlanNode> planTour(const std::vector<ObjectCode>& cells, int from, bool holdingJump);

class Autopilot {
  public:
    explicit Autopilot(KolbiTape& tape) : tape(tape) {}

    // One look at the game: decides which keys to hold and appends the changes to the tape,
    // timed for the clock's next tick (`sinceStart`: the game time of that tick).
    void steer(KolbiWindow& window, std::uint32_t sinceStart);
    // Whether the piece rests where no route leads on from: the level cannot be finished this
    // way, and waiting changes nothing.
    bool isStuck() const { return stuck; }

  private:
    void press(int key, bool down, std::uint32_t time);
    void hold(bool left, bool right, bool up, bool down, std::uint32_t time);
    bool replanFrom(KolbiWindow& window, int cell);

    KolbiTape& tape;
    std::vector<PlanNode> plan;
    std::size_t at = 0;  // the plan's node the piece stands on (or has last reached)
    bool keys[4] = {false, false, false, false};  // left, right, up, down
    bool space = false;
    std::uint32_t spaceSince = 0;
    bool wasJumping = false;
    int jumpPhase = 0;  // 0: to the run-up cell, 1: running and jumping
    bool stuck = false;
};

}  // namespace tapes
