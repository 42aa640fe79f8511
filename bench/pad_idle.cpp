// pad_idle SECONDS [pad]: the game at its start (the title and the About box, where nothing
// moves) in its own application and window, for SECONDS; with "pad", a pad is plugged in first
// (SDL's virtual joystick, which SDL handles as it does a real one). scripts/bench.sh measures its
// processor share meanwhile, with and without the pad side by side.
//
// With the pad, after the idle time its left shoulder button (which types nothing, so the state
// stays as it is) is pressed and released kPresses times at uneven moments from another thread,
// as a player's hand would; the time from each press to the program's key table holding it is
// the latency of a pad press where nothing moves. Prints "press MICROSECONDS" per press.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "KolbiApplication.h"
#include "bench_game.h"
#include "gamepad.h"
#include "host.h"
#include "input.h"
#include "synthetic_input.h"
#include "virtual_pads.h"

namespace {

constexpr int kPresses = 20;

long long nowMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

std::atomic<long long> pressedAt{0};
std::atomic<bool> seen{true};
std::vector<long long> latencies;

void notePump() {
    if (seen.load() || !platform::isKeyDown(platform::vk::PadLeftShoulder)) return;
    latencies.push_back(nowMicroseconds() - pressedAt.load());
    seen.store(true);
}

class PadIdle : public KolbiApplication {
  public:
    double seconds = 1;
    bool withPad = false;

    void doStartup() override {
        KolbiApplication::doStartup();
        start = std::chrono::steady_clock::now();
        started = true;
        if (!withPad) return;
        pad = platform::attachVirtualPad();
        if (pad < 0) {
            std::fprintf(stderr, "pad_idle: SDL has no virtual joysticks\n");
            quit();
            return;
        }
        platform::setHostPumpHook(notePump);
        hand = std::thread([this] { press(); });
    }

    void doIdle() override {
        KolbiApplication::doIdle();
        if (!started) return;  // the start-up's own passes
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (done.load() || (!withPad && elapsed >= std::chrono::duration<double>(seconds))) {
            if (hand.joinable()) hand.join();
            platform::setHostPumpHook(nullptr);
            quit();
        }
    }

  private:
    // The player's hand: the button pressed at uneven moments, each press held a while.
    void press() {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        std::srand(7);
        for (int i = 0; i < kPresses; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(40 + std::rand() % 60));
            seen.store(false);
            pressedAt.store(nowMicroseconds());
            platform::setVirtualPadButton(pad, platform::vk::PadLeftShoulder, true);
            for (int wait = 0; wait < 200 && !seen.load(); ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            platform::setVirtualPadButton(pad, platform::vk::PadLeftShoulder, false);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        done.store(true);
        // The program may be waiting with nothing due: a key of its own ends the wait.
        platform::injectKey(platform::vk::Shift, false);
    }

    std::chrono::steady_clock::time_point start;
    bool started = false;
    int pad = -1;
    std::thread hand;
    std::atomic<bool> done{false};
};

}  // namespace

int main(int argc, char** argv) {
    const bool known = argc == 2 || (argc == 3 && std::strcmp(argv[2], "pad") == 0);
    const double seconds = known ? std::atof(argv[1]) : 0;
    if (!known || !(seconds > 0)) {
        std::fprintf(stderr, "usage: pad_idle SECONDS [pad]\n");
        return 2;
    }
    if (!bench::startGame("pad_idle")) return 1;
    auto* game = new PadIdle();
    game->seconds = seconds;
    game->withPad = argc == 3;
    game->setName("Kolbi!");
    game->run();
    for (long long latency : latencies) std::printf("press %lld\n", latency);
    bench::finishGame();
    delete game;  // ends the process, as the game's own end does
    return 0;
}
