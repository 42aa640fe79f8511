// The autopilot's plan (a value iteration over the board, so that a throw of the game counts with
// its worst outcome) and its steering (a run to the next corner at full speed, braking in time,
// the other axis held on the cells' centre line).
#include "autopilot.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

#include "KolbiLevel.h"
#include "KolbiPlayWindow.h"
#include "KolbiSprite.h"
#include "KolbiWindow.h"
#include "TileRules.h"
#include "ZPoint.h"
#include "input.h"

namespace tapes {
namespace {
namespace vk = platform::vk;

constexpr long kNone = std::numeric_limits<long>::max() / 4;
constexpr int kDx[4] = {1, -1, 0, 0};
constexpr int kDy[4] = {0, 0, -1, 1};

int xOf(int cell) {
    return cell % kBoardColumns;
}
int yOf(int cell) {
    return cell / kBoardColumns;
}
int cellAt(int x, int y) {
    if (x < 0 || x >= kBoardColumns || y < 0 || y >= kBoardRows) return -1;
    return x + kBoardColumns * y;
}

struct Edge {
    Step step;
    int via;
    int to;                // landing cell (-1 for a throw)
    int held;              // jump held after the step
    long cost;             // energy
    ObjectCode throwCode;  // HoleIn or Teleport, for a throw
};

class Board {
  public:
    Board(const std::vector<ObjectCode>& cells, bool livesFirst)
        : cells(cells), livesFirst(livesFirst) {}

    ObjectCode at(int cell) const { return cell < 0 ? Empty : cells[std::size_t(cell)]; }

    bool isGoal(int cell) const {
        const ObjectCode c = at(cell);
        return livesFirst ? c == Life : c == End;
    }
    // A cell the piece can stand on and steer from.
    bool isWalkable(int cell) const {
        if (cell < 0) return false;
        const ObjectCode c = at(cell);
        if (c == End) return !livesFirst;
        const Steering s = tileRule(c).steering;
        return s == Steering::Free || s == Steering::Pickup;
    }
    long walkCost(int cell) const {
        const ObjectCode c = at(cell);
        const long perMove = tileRule(c).steering == Steering::Pickup
                                 ? tileRule(Field).energyPerMove
                                 : tileRule(c).energyPerMove;
        // One more for every step, so that a walk over tiles that cost nothing still gets shorter
        // toward the goal (two start tiles side by side would make a loop of no cost).
        return perMove * kMovesPerCell + 1;
    }
    int heldAfter(int cell, int held) const {
        const ObjectCode c = at(cell);
        if (c == Jump) return 1;
        if (c == Speed || c == Energy || c == Stop) return 0;
        return held;
    }

    // Ice from `cell` on in direction d: the first cell past it and the energy on the way.
    int glide(int cell, int d, long& cost) const {
        cost = 0;
        while (at(cell) == Ice) {
            cost += tileRule(Ice).energyPerMove * kMovesPerCell;
            cell = cellAt(xOf(cell) + kDx[d], yOf(cell) + kDy[d]);
            if (cell < 0) return -1;
        }
        return cell;
    }
    // The step onto `first` (ice, a slider or a throw, entered in direction d), followed through
    // ice and slider chains to where the piece is let go: a cell to steer from, the goal, or a
    // throw of the game. False when it lets go nowhere the piece can stay.
    bool land(int first, int d, int held, Edge& e) const {
        long cost = 0;
        int cell = first;
        Step step = Step::Walk;
        for (int guard = 0; guard < kBoardCells && cell >= 0; ++guard) {
            const ObjectCode c = at(cell);
            const Steering s = tileRule(c).steering;
            if (s == Steering::Throw) {
                e = Edge{Step::Throw, first, -1, held, cost, c};
                return true;
            }
            if (s == Steering::Glide) {
                if (step == Step::Walk) step = Step::Glide;
                long ice = 0;
                cell = glide(cell, d, ice);
                cost += ice;
                continue;
            }
            if (s == Steering::Carry) {
                step = Step::Carry;
                const TileRule& rule = tileRule(c);
                // Along the chain, one slider at a time (each sets its own direction).
                d = rule.pushX > 0 ? 0 : rule.pushX < 0 ? 1 : rule.pushY < 0 ? 2 : 3;
                const int nextCell = cellAt(xOf(cell) + kDx[d], yOf(cell) + kDy[d]);
                if (nextCell == first) return false;  // a ring
                cell = nextCell;
                continue;
            }
            if (isWalkable(cell) || isGoal(cell)) {
                e = Edge{step, first, cell, heldAfter(cell, held), cost + walkCost(cell), 0};
                return true;
            }
            return false;
        }
        return false;
    }

    std::vector<Edge> edges(int cell, int held) const {
        std::vector<Edge> out;
        for (int d = 0; d < 4; ++d) {
            const int n = cellAt(xOf(cell) + kDx[d], yOf(cell) + kDy[d]);
            if (n < 0) continue;
            const ObjectCode c = at(n);
            const Steering s = tileRule(c).steering;
            if (isGoal(n) || isWalkable(n)) {
                out.push_back(Edge{Step::Walk, n, n, heldAfter(n, held), walkCost(n), 0});
                continue;
            }
            if (s == Steering::Glide || s == Steering::Carry || s == Steering::Throw) {
                Edge e{};
                if (land(n, d, held, e)) out.push_back(e);
                continue;
            }
            // A gap or a pyramid: only a held jump goes over, with a run-up behind the piece and
            // a run-out behind the landing.
            if (held == 1) {
                const int back = cellAt(xOf(cell) - kDx[d], yOf(cell) - kDy[d]);
                const int land = cellAt(xOf(cell) + 2 * kDx[d], yOf(cell) + 2 * kDy[d]);
                const int runOut = cellAt(xOf(cell) + 3 * kDx[d], yOf(cell) + 3 * kDy[d]);
                const TileRule& backRule = tileRule(at(back));
                const bool pushing = backRule.steering == Steering::Carry &&
                                     backRule.pushX == 2 * kDx[d] && backRule.pushY == 2 * kDy[d];
                const long jumpCost = 3 * tileRule(Field).energyPerMove * kMovesPerCell;
                // The run-up must not take a pickup that replaces the jump held.
                const bool runUp = isWalkable(back) && heldAfter(back, 1) == 1;
                if (back < 0 || !(runUp || pushing) || land < 0) continue;
                if (isWalkable(land) && runOut >= 0 && (isWalkable(runOut) || isGoal(runOut))) {
                    out.push_back(Edge{Step::Jump, n, land, 0, jumpCost, 0});
                    continue;
                }
                // Onto a slider: its chain takes the piece on from where it lands.
                Edge ride{};
                if (tileRule(at(land)).steering == Steering::Carry && this->land(land, d, 0, ride))
                    out.push_back(Edge{Step::Jump, n, ride.to, ride.held, jumpCost + ride.cost,
                                       ride.throwCode});
            }
        }
        return out;
    }

    const std::vector<ObjectCode>& cells;
    bool livesFirst;
};

}  // namespace

std::vector<PlanNode> planRoute(const std::vector<ObjectCode>& cells, int from, bool holdingJump,
                                bool livesFirst) {
    const Board board(cells, livesFirst);
    // value[held][cell]: the energy to a goal.
    std::vector<long> value[2] = {std::vector<long>(kBoardCells, kNone),
                                  std::vector<long>(kBoardCells, kNone)};
    std::vector<std::vector<Edge>> edges[2];
    for (int h = 0; h < 2; ++h) {
        edges[h].resize(kBoardCells);
        for (int c = 0; c < kBoardCells; ++c) {
            if (board.isGoal(c)) value[h][std::size_t(c)] = 0;
            edges[h][std::size_t(c)] = board.edges(c, h);
        }
    }
    // The worst place a throw may lead to (a hole exit, a floor tile), for each held state.
    auto throwValue = [&](ObjectCode code, int held) {
        const ObjectCode target = code == HoleIn ? HoleOut : Field;
        long worst = -1;
        int reachable = 0, count = 0;
        for (int c = 0; c < kBoardCells; ++c) {
            if (board.at(c) != target) continue;
            ++count;
            const long v = value[held][std::size_t(c)];
            if (v >= kNone) continue;
            ++reachable;
            worst = std::max(worst, v);
        }
        if (count == 0 || reachable == 0) return kNone;
        // A throw that may strand the piece is a last resort.
        return worst + (reachable < count ? 400000L : 0L);
    };
    for (int round = 0; round < 400; ++round) {
        bool changed = false;
        for (int h = 0; h < 2; ++h) {
            for (int c = 0; c < kBoardCells; ++c) {
                if (board.isGoal(c)) continue;
                long best = value[h][std::size_t(c)];
                for (const Edge& e : edges[h][std::size_t(c)]) {
                    const long rest = e.to < 0 ? throwValue(e.throwCode, e.held)
                                               : value[e.held][std::size_t(e.to)];
                    if (rest >= kNone) continue;
                    best = std::min(best, e.cost + rest);
                }
                if (best < value[h][std::size_t(c)]) {
                    value[h][std::size_t(c)] = best;
                    changed = true;
                }
            }
        }
        if (!changed) break;
    }
    std::vector<PlanNode> plan;
    int cell = from;
    int held = holdingJump ? 1 : 0;
    if (value[held][std::size_t(cell)] >= kNone) return plan;
    plan.push_back(PlanNode{cell, Step::Walk, cell});
    for (int guard = 0; guard < 2 * kBoardCells && !board.isGoal(cell); ++guard) {
        const Edge* best = nullptr;
        long bestValue = kNone;
        for (const Edge& e : edges[held][std::size_t(cell)]) {
            const long rest =
                e.to < 0 ? throwValue(e.throwCode, e.held) : value[e.held][std::size_t(e.to)];
            if (rest >= kNone) continue;
            if (e.cost + rest < bestValue) {
                bestValue = e.cost + rest;
                best = &e;
            }
        }
        if (best == nullptr) break;
        if (best->to < 0) {
            plan.push_back(PlanNode{best->via, best->step, best->via});
            break;  // the game decides where the piece goes on
        }
        plan.push_back(PlanNode{best->to, best->step, best->via});
        cell = best->to;
        held = best->held;
    }
    return plan;
}

std::vector<PlanNode> planTour(const std::vector<ObjectCode>& cells, int from, bool holdingJump) {
    // Every pickup on the board is one bit of the state: taken or not. The search is over
    // (cell, jump held, pickups taken), cheapest energy first.
    constexpr int kMostPickups = 12;
    std::vector<int> itemOf(kBoardCells, -1);
    int items = 0;
    unsigned lives = 0;
    for (int c = 0; c < kBoardCells; ++c) {
        if (tileRule(cells[std::size_t(c)]).steering != Steering::Pickup) continue;
        if (items == kMostPickups) return {};
        if (cells[std::size_t(c)] == Life) lives |= 1u << items;
        itemOf[std::size_t(c)] = items++;
    }
    if (lives == 0) return {};
    const Board board(cells, false);
    std::vector<std::vector<Edge>> edges[2];
    for (int h = 0; h < 2; ++h) {
        edges[h].resize(kBoardCells);
        for (int c = 0; c < kBoardCells; ++c) edges[h][std::size_t(c)] = board.edges(c, h);
    }
    const std::size_t states = (std::size_t(1) << items) * 2 * kBoardCells;
    auto id = [](unsigned mask, int held, int cell) {
        return (std::size_t(mask) * 2 + std::size_t(held)) * kBoardCells + std::size_t(cell);
    };
    struct Into {
        std::int32_t from = -1;
        Step step = Step::Walk;
        std::int16_t via = 0;
    };
    std::vector<long> cost(states, kNone);
    std::vector<Into> into(states);
    // The pickup under the piece counts as taken (it is, as the piece reaches its middle).
    unsigned startMask = itemOf[std::size_t(from)] >= 0 ? 1u << itemOf[std::size_t(from)] : 0u;
    const std::size_t start = id(startMask, holdingJump ? 1 : 0, from);
    cost[start] = 0;
    using Entry = std::pair<long, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    open.push({0, start});
    std::size_t goal = states;
    while (!open.empty()) {
        const auto [c, s] = open.top();
        open.pop();
        if (c > cost[s]) continue;
        const int cell = int(s % kBoardCells);
        const int held = int((s / kBoardCells) % 2);
        const unsigned mask = unsigned(s / kBoardCells / 2);
        if (cells[std::size_t(cell)] == End) {
            goal = s;  // reached only with every life taken (see below)
            break;
        }
        for (const Edge& e : edges[held][std::size_t(cell)]) {
            if (e.to < 0) continue;  // a throw: the game decides, no tour goes through it
            const int to = e.to;
            unsigned nextMask = mask;
            int nextHeld = e.held;
            const int item = itemOf[std::size_t(to)];
            if (item >= 0 && (mask & (1u << item)) != 0) {
                nextHeld = e.step == Step::Jump ? 0 : held;  // taken already: plain floor
            } else if (item >= 0) {
                nextMask |= 1u << item;
                // A jump comes down on the pickup and takes it.
                if (e.step == Step::Jump) nextHeld = board.heldAfter(to, 0);
            }
            if (cells[std::size_t(to)] == End && (nextMask & lives) != lives) continue;
            const std::size_t n = id(nextMask, nextHeld, to);
            if (c + e.cost >= cost[n]) continue;
            cost[n] = c + e.cost;
            into[n] = Into{std::int32_t(s), e.step, std::int16_t(e.via)};
            open.push({cost[n], n});
        }
    }
    if (goal == states) return {};
    std::vector<PlanNode> plan;
    for (std::size_t s = goal; s != start; s = std::size_t(into[s].from))
        plan.push_back(PlanNode{int(s % kBoardCells), into[s].step, into[s].via});
    plan.push_back(PlanNode{from, Step::Walk, from});
    std::reverse(plan.begin(), plan.end());
    return plan;
}

// --- Steering ---------------------------------------------------------------------------------

void Autopilot::press(int key, bool down, std::uint32_t time) {
    KolbiTapeEvent event;
    event.time = time;
    event.input.kind = down ? platform::InputKind::KeyDown : platform::InputKind::KeyUp;
    event.input.key = key;
    tape.events.push_back(event);
}

void Autopilot::hold(bool left, bool right, bool up, bool down, std::uint32_t time) {
    const bool wanted[4] = {left, right, up, down};
    const int key[4] = {vk::Left, vk::Right, vk::Up, vk::Down};
    for (int i = 0; i < 4; ++i)
        if (keys[i] != wanted[i]) {
            keys[i] = wanted[i];
            press(key[i], wanted[i], time);
        }
}

bool Autopilot::replanFrom(KolbiWindow& window, int cell) {
    KolbiLevel& level = *window.getLevel();
    std::vector<ObjectCode> cells(kBoardCells);
    for (int i = 0; i < kBoardCells; ++i) cells[std::size_t(i)] = level.cellAt(i);
    const KolbiSprite* piece = level.getPiece();
    const bool holdingJump = piece != nullptr && piece->getHeldEffect() == JumpEffect;
    const bool livesFirst = window.getExpertMode() && level.getLivesToCollect() > 0;
    plan = livesFirst ? planTour(cells, cell, holdingJump) : std::vector<PlanNode>{};
    if (plan.empty()) plan = planRoute(cells, cell, holdingJump, livesFirst);
    at = 0;
    jumpPhase = 0;
    return !plan.empty();
}

namespace {
int signOf(int v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}
// The velocity wanted on an axis to come to rest `distance` pixels ahead.
int approach(int distance) {
    if (distance > 26) return 2;
    if (distance > 6) return 1;
    if (distance < -26) return -2;
    if (distance < -6) return -1;
    return 0;
}
// The velocity wanted across the run, to keep on the cells' centre line.
int align(int error) {
    if (error > 12) return 2;
    if (error > 3) return 1;
    if (error < -12) return -2;
    if (error < -3) return -1;
    return 0;
}
}  // namespace

void Autopilot::steer(KolbiWindow& window, std::uint32_t time) {
    KolbiLevel* level = window.getLevel();
    KolbiSprite* piece = level != nullptr ? level->getPiece() : nullptr;
    // A space press is let go at the next look.
    if (space && time > spaceSince) {
        space = false;
        press(vk::Space, false, time);
    }
    if (piece == nullptr || !piece->isActive() || piece->isJumping() || !piece->isSteerable()) {
        if (piece != nullptr && piece->isJumping()) wasJumping = true;
        hold(false, false, false, false, time);
        return;
    }
    std::int16_t px = 0, py = 0;
    piece->getPosition(px, py);
    const int cx = px + 16, cy = py + 16;  // the piece's centre
    std::int16_t gx = 0, gy = 0;
    level->getXYFromPixel(static_cast<std::int16_t>(cx), static_cast<std::int16_t>(cy), gx, gy);
    const int cell = gx + kBoardColumns * gy;
    const ZPoint v = piece->getVelocity();

    // The energy pickup is used before the energy runs short.
    if (piece->getHeldEffect() == EnergyEffect && window.getEnergy() < 80000 && !space) {
        space = true;
        spaceSince = time;
        press(vk::Space, true, time);
    }

    // Where the piece is against the plan: on the node reached, somewhere along the run to the
    // next, landed where a step said, or elsewhere (plan again).
    bool onPlan = !plan.empty() && at < plan.size() && plan[at].cell == cell;
    if (!onPlan && !plan.empty() && at + 1 < plan.size()) {
        const PlanNode& next = plan[at + 1];
        if (next.step != Step::Walk && next.cell == cell && next.step != Step::Throw) {
            at += 1;  // a glide, a ride or a jump came down where planned
            jumpPhase = 0;
            onPlan = true;
        } else if (next.step == Step::Walk || next.step == Step::Jump) {
            // Along the run (or back on the run-up of a jump).
            for (std::size_t k = at; k < plan.size() && plan[k].step == Step::Walk; ++k)
                if (plan[k].cell == cell) onPlan = true;
            if (next.step == Step::Jump) {
                const int dx = signOf(xOf(next.via) - xOf(plan[at].cell));
                const int dy = signOf(yOf(next.via) - yOf(plan[at].cell));
                if (cellAt(xOf(plan[at].cell) - dx, yOf(plan[at].cell) - dy) == cell ||
                    next.via == cell)
                    onPlan = true;
            }
            if (next.step == Step::Walk)
                for (std::size_t k = at + 1; k < plan.size(); ++k) {
                    if (plan[k].step != Step::Walk) break;
                    if (plan[k].cell == cell) onPlan = true;
                }
        } else if (next.via == cell) {
            onPlan = true;  // stepping onto the ice, the slider or the hole
        }
    }
    if (!onPlan || wasJumping) {
        wasJumping = false;
        if (!replanFrom(window, cell)) {
            // At rest with no way on, nothing will change: the board changes only under the
            // piece's moves.
            stuck = v.getX() == 0 && v.getY() == 0;
            hold(false, false, false, false, time);
            return;
        }
    }
    if (at + 1 >= plan.size()) {
        // On a goal (a life in expert mode): the next plan goes on from here.
        replanFrom(window, cell);
        if (at + 1 >= plan.size()) {
            hold(false, false, false, false, time);
            return;
        }
    }

    const PlanNode& from = plan[at];
    const PlanNode& next = plan[at + 1];
    const int dx = signOf(xOf(next.via) - xOf(from.cell));
    const int dy = signOf(yOf(next.via) - yOf(from.cell));
    // Centres of cells in pixels.
    auto centreX = [](int c) { return xOf(c) * kCellSize + 16; };
    auto centreY = [](int c) { return 48 + yOf(c) * kCellSize + 16; };

    int target = from.cell;   // the cell to reach on this run
    int speed = 0;            // the speed to pass it with; 0 to stop on it
    std::size_t runEnd = at;  // the node the run ends on
    if (next.step == Step::Walk) {
        std::size_t j = at + 1;
        while (j + 1 < plan.size() && plan[j + 1].step == Step::Walk &&
               xOf(plan[j + 1].cell) - xOf(plan[j].cell) == dx &&
               yOf(plan[j + 1].cell) - yOf(plan[j].cell) == dy)
            ++j;
        target = plan[j].cell;
        runEnd = j;
        if (j + 1 >= plan.size()) {
            speed = 2;  // the goal: straight onto it
        } else {
            const PlanNode& after = plan[j + 1];
            const int ax = signOf(xOf(after.via) - xOf(plan[j].cell));
            const int ay = signOf(yOf(after.via) - yOf(plan[j].cell));
            if (after.step != Step::Walk && after.step != Step::Jump && ax == dx && ay == dy)
                speed = after.step == Step::Glide ? 1 : 1;
        }
    } else if (next.step == Step::Jump) {
        const int runUp = cellAt(xOf(from.cell) - dx, yOf(from.cell) - dy);
        if (jumpPhase == 0) {
            const bool runningAlready = (dx != 0 ? v.getX() == 2 * dx : v.getY() == 2 * dy);
            target = runUp;
            if (runningAlready) jumpPhase = 1;
        }
        if (jumpPhase == 1) {
            target = next.via;
            speed = 2;
            const int along =
                dx != 0 ? (cx - centreX(from.cell)) * dx : (cy - centreY(from.cell)) * dy;
            const bool fast = dx != 0 ? v.getX() == 2 * dx : v.getY() == 2 * dy;
            if (along >= -4 && fast && !space && piece->getHeldEffect() == JumpEffect) {
                space = true;
                spaceSince = time;
                press(vk::Space, true, time);
            }
            if (along > 8 && !fast) jumpPhase = 0;  // too slow to make it: run up again
        }
    } else {
        // Onto the ice, the slider or the hole.
        target = next.via;
        speed = next.step == Step::Glide ? 1 : 1;
        if (next.step == Step::Glide) {
            const int beyond = cellAt(xOf(next.cell) + dx, yOf(next.cell) + dy);
            const ObjectCode b = beyond < 0 ? Empty : level->cellAt(beyond);
            const Steering s = tileRule(b).steering;
            if (s == Steering::Free || s == Steering::Pickup || s == Steering::Finish) speed = 2;
        }
    }

    // The wanted velocity: along the run toward the target, across it on the centre line.
    int wantX = 0, wantY = 0;
    const bool moving = speed > 0 && (dx != 0 || dy != 0);
    if (jumpPhase == 0 && next.step == Step::Jump) {
        // Back to the run-up cell: a stop there, whichever way it lies.
        wantX = approach(centreX(target) - cx);
        wantY = approach(centreY(target) - cy);
        const bool there = std::abs(centreX(target) - cx) <= 6 &&
                           std::abs(centreY(target) - cy) <= 6 && std::abs(v.getX()) <= 1 &&
                           std::abs(v.getY()) <= 1;
        if (there) jumpPhase = 1;
        if (dx != 0) wantY = align(centreY(from.cell) - cy);
        if (dy != 0) wantX = align(centreX(from.cell) - cx);
    } else if (dx != 0) {
        const int distance = (centreX(target) - cx) * dx;
        wantX = moving && distance > -20 ? speed * dx : approach(distance) * dx;
        wantY = align(centreY(from.cell) - cy);
        if (!moving && std::abs(distance) <= 8 && std::abs(v.getX()) <= 1 && runEnd > at) {
            at = runEnd;  // the corner is reached: the next run starts here
        }
    } else {
        const int distance = (centreY(target) - cy) * dy;
        wantY = moving && distance > -20 ? speed * dy : approach(distance) * dy;
        wantX = align(centreX(from.cell) - cx);
        if (!moving && std::abs(distance) <= 8 && std::abs(v.getY()) <= 1 && runEnd > at) {
            at = runEnd;
        }
    }
    // Passing through the last cell of a run onto the next step: that step starts there.
    if (moving && runEnd > at && cell == target) at = runEnd;
    hold(v.getX() > wantX, v.getX() < wantX, v.getY() > wantY, v.getY() < wantY, time);
}

}  // namespace tapes
