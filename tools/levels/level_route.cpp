// The route model of the level checker. Play is a graph of two kinds of nodes: the piece under
// control on a cell (it picks the cheapest way on) and a random throw of the game (a start tile,
// a hole exit, a teleporter's floor tile: the worst one counts). The energy to the exit is found
// backwards from the exit with Knuth's generalisation of Dijkstra's search, in which a throw is
// settled once every place it can lead to is settled.
#include "level_route.h"

#include "TileRules.h"

#include <cstdint>
#include <limits>
#include <queue>
#include <unordered_map>

namespace levelroute {

using leveltext::Grid;

namespace {

constexpr long kNone = std::numeric_limits<long>::max();
constexpr int kDx[4] = {1, -1, 0, 0};
constexpr int kDy[4] = {0, 0, -1, 1};

enum class Kind : std::uint8_t { Stand, Throw, Goal };
// What a throw picks from.
enum Pool : std::uint8_t { StartTiles, HoleExits, FloorTiles };

struct Edge {
    int to;
    long cost;
};

struct Node {
    Kind kind;
    Pool pool;
    int cell;
    int held;            // 1 while a jump is held
    std::uint32_t mask;  // pickups (and, in expert mode, lives) taken
    std::vector<Edge> out;
};

// The game's own energy per move on the tile.
long moveCost(ObjectCode code) {
    return tileRule(code).energyPerMove;
}

// Tiles where the piece can come to rest and steer again.
bool isRestingTile(ObjectCode code) {
    return code == Field || code == HField || code == Eater || code == Start || code == HoleOut;
}

class Model {
  public:
    Model(const Grid& cells, bool expert) : cells(cells) {
        bool anyJump = false;
        for (ObjectCode c : cells) anyJump = anyJump || c == Jump;
        for (int i = 0; i < kBoardCells; ++i) {
            itemBit[i] = -1;
            ObjectCode c = cells[static_cast<std::size_t>(i)];
            bool pickup = c == Speed || c == Jump || c == Energy || c == Stop;
            // Without a jump on the board the other pickups change nothing the model counts.
            if ((pickup && anyJump) || (c == Life && expert)) {
                itemBit[i] = static_cast<int>(items.size());
                if (c == Life) allLives |= 1u << items.size();
                items.push_back(i);
            }
        }
    }

    bool tooManyItems() const { return items.size() > kMaxTrackedItems; }

    Route solve() {
        Route route;
        int root = throwNode(StartTiles, 0, 0);
        goal = nodeId(Kind::Goal, StartTiles, 0, 0, 0);
        // Explore every node play can reach, with its ways on.
        for (std::size_t i = 0; i < nodes.size(); ++i) expand(static_cast<int>(i), nullptr);
        settle();
        if (value[static_cast<std::size_t>(root)] == kNone) return route;
        route.found = true;
        route.energy = value[static_cast<std::size_t>(root)];
        follow(root, route.cells);
        return route;
    }

  private:
    ObjectCode codeAt(int cell, std::uint32_t mask) const {
        int bit = itemBit[cell];
        if (bit >= 0 && (mask & (1u << bit)) != 0) return Field;  // taken: floor from now on
        return cells[static_cast<std::size_t>(cell)];
    }

    static int step(int cell, int d) {
        int x = cell % kBoardColumns + kDx[d], y = cell / kBoardColumns + kDy[d];
        if (x < 0 || x >= kBoardColumns || y < 0 || y >= kBoardRows) return -1;
        return x + kBoardColumns * y;
    }

    int nodeId(Kind kind, Pool pool, int cell, int held, std::uint32_t mask) {
        std::uint64_t key =
            static_cast<std::uint64_t>(kind) | static_cast<std::uint64_t>(pool) << 2 |
            static_cast<std::uint64_t>(held) << 4 | static_cast<std::uint64_t>(cell) << 5 |
            static_cast<std::uint64_t>(mask) << 16;
        auto [it, added] = ids.emplace(key, static_cast<int>(nodes.size()));
        if (added) nodes.push_back(Node{kind, pool, cell, held, mask, {}});
        return it->second;
    }
    int standNode(int cell, int held, std::uint32_t mask) {
        return nodeId(Kind::Stand, StartTiles, cell, held, mask);
    }
    int throwNode(Pool pool, int held, std::uint32_t mask) {
        return nodeId(Kind::Throw, pool, 0, held, mask);
    }

    // The ways on from node n; with `paths`, also the cells each way crosses.
    void expand(int n, std::vector<std::vector<int>>* paths) {
        Node node = nodes[static_cast<std::size_t>(n)];  // a copy: adding nodes moves the vector
        std::vector<Edge> out;
        if (node.kind == Kind::Throw) {
            ObjectCode wanted = node.pool == StartTiles  ? Start
                                : node.pool == HoleExits ? HoleOut
                                                         : Field;
            for (int c = 0; c < kBoardCells; ++c)
                if (codeAt(c, node.mask) == wanted) {
                    out.push_back(Edge{standNode(c, node.held, node.mask), 0});
                    if (paths) paths->push_back({c});
                }
        } else if (node.kind == Kind::Stand) {
            for (int d = 0; d < 4; ++d) {
                int next = step(node.cell, d);
                if (next >= 0) {
                    std::vector<int> path;
                    bool sliders[kBoardCells] = {};
                    enter(next, d, node.held, node.mask, 0, sliders, path, out, paths);
                }
                if (node.held == 1) jump(node, d, out, paths);
            }
        }
        if (!paths) nodes[static_cast<std::size_t>(n)].out = std::move(out);
    }

    // The piece, moving in direction d, arrives on `cell` having spent `cost` so far.
    void enter(int cell, int d, int held, std::uint32_t mask, long cost, bool* sliders,
               std::vector<int>& path, std::vector<Edge>& out,
               std::vector<std::vector<int>>* paths) {
        ObjectCode code = codeAt(cell, mask);
        path.push_back(cell);
        auto add = [&](int to, long total) {
            out.push_back(Edge{to, total});
            if (paths) paths->push_back(path);
        };
        const long cross = static_cast<long>(kMovesPerCell) * moveCost(code);
        int bit = itemBit[cell];
        switch (code) {
            case Field:
            case HField:
            case Eater:
            case Start:
            case HoleOut:
                add(standNode(cell, held, mask), cost + cross);
                break;
            case Life:
                if (bit >= 0) mask |= 1u << bit;
                add(standNode(cell, held, mask), cost + kMovesPerCell * moveCost(Field));
                break;
            case Speed:
            case Energy:
            case Stop:
            case Jump:
                if (bit >= 0) mask |= 1u << bit;
                add(standNode(cell, code == Jump ? 1 : 0, mask),
                    cost + kMovesPerCell * moveCost(Field));
                break;
            case End:
                if ((mask & allLives) == allLives)
                    add(goal, cost);
                else  // expert mode with lives left: back to a start
                    add(throwNode(StartTiles, held, mask), cost);
                break;
            case Ice: {
                int next = step(cell, d);
                // At the board's edge the piece bounces back over the ice it came by.
                if (next >= 0) enter(next, d, held, mask, cost + cross, sliders, path, out, paths);
                break;
            }
            case SlideRight:
            case SlideLeft:
            case SlideUp:
            case SlideDown: {
                if (sliders[cell]) break;  // a ring of sliders never lets go
                sliders[cell] = true;
                int sd = code - SlideRight;
                int next = step(cell, sd);
                if (next >= 0) enter(next, sd, held, mask, cost, sliders, path, out, paths);
                break;
            }
            case HoleIn:
                add(throwNode(HoleExits, held, mask), cost);
                break;
            case Teleport:
                add(throwNode(FloorTiles, held, mask), cost);
                break;
            default:
                break;  // gaps, pyramids and unknown codes: no way on
        }
        path.pop_back();
    }

    // A jump from node's cell in direction d: it needs a run-up cell behind (floor, or a slider
    // pushing this way, to be at full speed when it starts), flies over one cell and lands on the
    // next, and when the landing tile lets the piece run on, the cell after it must take the piece
    // too.
    void jump(const Node& node, int d, std::vector<Edge>& out,
              std::vector<std::vector<int>>* paths) {
        static constexpr int kBack[4] = {1, 0, 3, 2};
        int runUp = step(node.cell, kBack[d]);
        int over = step(node.cell, d);
        int land = over >= 0 ? step(over, d) : -1;
        if (runUp < 0 || land < 0) return;
        ObjectCode behind = codeAt(runUp, node.mask);
        // A slider that carries the piece this way brings it up to speed as well as floor.
        if (!isRestingTile(behind) && behind != SlideRight + d) return;
        ObjectCode landing = codeAt(land, node.mask);
        if (landing == Empty || landing == Blank) return;
        std::vector<int> path = {over};
        bool sliders[kBoardCells] = {};
        if (landing == Pyramid) {  // crushed under the landing piece, which stops on it
            out.push_back(Edge{standNode(land, 0, node.mask), kMovesPerCell * moveCost(Field)});
            if (paths) {
                path.push_back(land);
                paths->push_back(path);
            }
            return;
        }
        bool runsOn = landing != Ice && landing != HoleIn && landing != Teleport &&
                      landing != End && !(landing >= SlideRight && landing <= SlideDown);
        if (runsOn) {
            int runOut = step(land, d);
            if (runOut < 0) return;
            ObjectCode after = codeAt(runOut, node.mask);
            if (!isRestingTile(after) && after != End) return;
        }
        enter(land, d, 0, node.mask, 0, sliders, path, out, paths);
    }

    void settle() {
        const std::size_t count = nodes.size();
        std::vector<std::vector<Edge>> back(count);
        std::vector<int> waiting(count, 0);
        for (std::size_t u = 0; u < count; ++u) {
            std::vector<Edge>& out = nodes[u].out;
            if (nodes[u].kind == Kind::Throw) {
                // Each place counts once, however many ways lead there.
                std::vector<Edge> distinct;
                for (const Edge& e : out) {
                    bool seen = false;
                    for (const Edge& f : distinct) seen = seen || f.to == e.to;
                    if (!seen) distinct.push_back(e);
                }
                out = distinct;
                waiting[u] = static_cast<int>(out.size());
            }
            for (std::size_t k = 0; k < out.size(); ++k)
                back[static_cast<std::size_t>(out[k].to)].push_back(
                    Edge{static_cast<int>(u), out[k].cost});
        }
        value.assign(count, kNone);
        choice.assign(count, -1);
        std::vector<long> best(count, kNone);
        std::vector<char> settled(count, 0);
        using Entry = std::pair<long, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
        best[static_cast<std::size_t>(goal)] = 0;
        queue.push({0, goal});
        while (!queue.empty()) {
            auto [v, n] = queue.top();
            queue.pop();
            auto ni = static_cast<std::size_t>(n);
            if (settled[ni] || v != best[ni]) continue;
            settled[ni] = 1;
            value[ni] = v;
            for (const Edge& e : back[ni]) {
                auto ui = static_cast<std::size_t>(e.to);
                if (settled[ui]) continue;
                if (nodes[ui].kind == Kind::Throw) {
                    // Settled in rising order: the last place to settle is the worst one.
                    if (--waiting[ui] == 0) {
                        best[ui] = v;
                        choice[ui] = n;
                        queue.push({v, e.to});
                    }
                } else if (v + e.cost < best[ui]) {
                    best[ui] = v + e.cost;
                    choice[ui] = n;
                    queue.push({best[ui], e.to});
                }
            }
        }
    }

    // Walks the settled choices from `n` to the exit, noting the cells crossed.
    void follow(int n, std::vector<int>& route) {
        for (int guard = 0; guard < 100000 && n != goal && n >= 0; ++guard) {
            auto ni = static_cast<std::size_t>(n);
            int next = choice[ni];
            std::vector<std::vector<int>> paths;
            expand(n, &paths);
            const std::vector<Edge>& out = nodes[ni].out;
            long bestCost = kNone;
            std::size_t pick = 0;
            if (nodes[ni].kind == Kind::Throw) {
                // The kept edges were made distinct; find the chosen place among all ways.
                for (std::size_t k = 0; k < paths.size(); ++k)
                    if (paths[k].size() == 1 &&
                        standNode(paths[k][0], nodes[ni].held, nodes[ni].mask) == next)
                        pick = k;
            } else {
                for (std::size_t k = 0; k < out.size(); ++k)
                    if (out[k].to == next && out[k].cost < bestCost) {
                        bestCost = out[k].cost;
                        pick = k;
                    }
            }
            if (pick < paths.size())
                for (int c : paths[pick]) route.push_back(c);
            n = next;
        }
    }

    const Grid& cells;
    int itemBit[kBoardCells];
    std::vector<int> items;
    std::uint32_t allLives = 0;
    std::unordered_map<std::uint64_t, int> ids;
    std::vector<Node> nodes;
    int goal = -1;
    std::vector<long> value;
    std::vector<int> choice;
};

}  // namespace

Route cheapestRoute(const Grid& cells, bool expertMode) {
    Model model(cells, expertMode);
    if (model.tooManyItems()) {
        Route route;
        route.problem = "more than " + std::to_string(kMaxTrackedItems) +
                        " pickups and lives for the route model";
        return route;
    }
    return model.solve();
}

std::vector<int> endlessSliders(const Grid& cells) {
    std::vector<int> endless;
    for (int start = 0; start < kBoardCells; ++start) {
        ObjectCode first = cells[static_cast<std::size_t>(start)];
        if (first < SlideRight || first > SlideDown) continue;
        std::vector<char> seen(kBoardCells, 0);
        int cell = start, d = 0;
        bool holds = false;
        for (;;) {
            ObjectCode code = cells[static_cast<std::size_t>(cell)];
            if (code >= SlideRight && code <= SlideDown) {
                if (seen[static_cast<std::size_t>(cell)]) {
                    holds = true;
                    break;
                }
                seen[static_cast<std::size_t>(cell)] = 1;
                d = code - SlideRight;
            } else if (code != Ice) {
                holds = code == Pyramid;
                break;
            }
            int x = cell % kBoardColumns + kDx[d], y = cell / kBoardColumns + kDy[d];
            if (x < 0 || x >= kBoardColumns || y < 0 || y >= kBoardRows) {
                holds = true;
                break;
            }
            cell = x + kBoardColumns * y;
        }
        if (holds) endless.push_back(start);
    }
    return endless;
}

std::string drawRoute(const Grid& cells, const Route& route) {
    std::string grid;
    std::vector<char> marked(kBoardCells, 0);
    for (int c : route.cells) marked[static_cast<std::size_t>(c)] = 1;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            int i = x + kBoardColumns * y;
            ObjectCode code = cells[static_cast<std::size_t>(i)];
            bool keep = code == Start || code == End;
            grid += marked[static_cast<std::size_t>(i)] && !keep ? '*'
                                                                 : leveltext::characterOfCode(code);
        }
        grid += '\n';
    }
    return grid;
}

}  // namespace levelroute
