// The level checker's model of play: does a route lead from the start to the exit, and how much
// of the piece's energy does it cost when every random turn of the game goes against the player?
//
// The model is deliberately cautious. The piece moves from cell to cell in the four directions
// (never diagonally), paying 16 moves of the cell's energy per cell entered (the game's tile
// table: floor, rough floor, eater and ice cost; start, hole exit and the moving tiles do not).
// Gaps and pyramids block. Ice is crossed only in a straight run and must end on a tile the
// piece can take; sliders carry the piece along their chain; a hole entrance leads to every
// hole exit, a teleporter to every floor tile, the level's start to every start tile, and the
// worst of them counts. A held jump carries the piece over exactly one cell in a straight line,
// from a run-up cell to a landing cell with a run-out cell behind it. Pickups are taken once;
// their effects other than the jump (speed, stop, more energy) are not counted on.
#pragma once
#include <string>
#include <vector>

#include "TileRules.h"
#include "level_text.h"

namespace levelroute {

constexpr long kStartEnergy = kFullEnergy;
// A level must be finished with at least 40% of the energy left.
constexpr long kEnergyLimit = kStartEnergy * 60 / 100;
// Pickups (and lives in expert mode) the model tracks one by one; levels keep below this.
constexpr int kMaxTrackedItems = 12;

struct Route {
    bool found = false;
    long energy = 0;         // energy the route needs in the worst case
    std::vector<int> cells;  // the cells of one worst-case route, in order (grid indexes)
    std::string problem;     // why the level cannot be modelled, when it cannot
};

// The cheapest route of the level. In expert mode every Life must be collected before the exit
// counts (the exit sends the piece back to a start while any is left).
Route cheapestRoute(const leveltext::Grid& cells, bool expertMode);

// The checker's verdict: a route that leaves at least 40% of the energy.
inline bool leavesEnergyToSpare(const Route& route) {
    return route.found && route.energy <= kEnergyLimit;
}

// Sliders whose chain never lets the piece go: a ring of sliders, or a chain (with the ice it
// carries the piece onto) that ends at a pyramid or the board's edge, which throw the piece back
// onto the slider for ever. Such a piece costs no energy and can only be given up. Grid indexes
// of the first slider of each such chain, in index order.
std::vector<int> endlessSliders(const leveltext::Grid& cells);

// The grid with the route drawn over it ('*' on the cells it crosses), for the checker's output.
std::string drawRoute(const leveltext::Grid& cells, const Route& route);

}  // namespace levelroute
