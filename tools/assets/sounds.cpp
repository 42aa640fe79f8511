// The game's fifteen wave resources, synthesised. Each effect is short and says what happened;
// the background is a calm pad that loops without a click.
#include "sounds.h"

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "synth.h"

namespace art {

using namespace synth;

namespace {

double note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// A calm pad in A minor over a low drone with a slow, sparse bell melody. Everything is rendered
// into a circular buffer (what rings past the end sounds again at the start), the steady tones
// make whole numbers of cycles in the loop, and the loop starts on a rising zero crossing: the
// loop has no seam.
Sound background() {
    const int rate = 11025;
    const double seconds = 8.0;
    Signal s = silence(seconds, rate);
    const long n = static_cast<long>(s.size());
    auto whole = [&](double f) { return std::round(f * seconds) / seconds; };

    struct Voice {
        double freq, gain, swellCycles, swellPhase;
    };
    const Voice pad[] = {
        {55.0, 0.50, 1, 0.0},    {82.41, 0.28, 1, 0.5},  {110.0, 0.30, 2, 0.2},
        {130.81, 0.22, 1, 0.7},  {164.81, 0.20, 3, 0.4}, {196.0, 0.13, 2, 0.9},
        {246.94, 0.10, 1, 0.25}, {110.25, 0.18, 1, 0.6}, {164.5, 0.10, 2, 0.1},
    };
    for (const Voice& v : pad) {
        double f = whole(v.freq);
        for (long i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / rate;
            double swell =
                0.65 + 0.35 * std::sin(2 * kPi * (v.swellCycles * t / seconds + v.swellPhase));
            s[i] += v.gain * swell * wave(Wave::Triangle, f * t, f, rate);
        }
    }
    // Pentatonic bells, one every second, each ringing for about two.
    const int melody[] = {3, 7, 10, 7, 12, 10, 15, 5};
    for (int k = 0; k < 8; ++k) {
        double f = note(melody[k]);
        Signal bell = silence(2.6, rate);
        for (std::size_t i = 0; i < bell.size(); ++i) {
            double t = static_cast<double>(i) / rate;
            double e = attackDecay(t, 0.015, 0.55);
            bell[i] = e * (std::sin(2 * kPi * f * t) +
                           0.25 * std::sin(2 * kPi * 2.76 * f * t) * std::exp(-t * 3));
        }
        mixInto(s, bell, static_cast<long>(k * rate * seconds / 8), 0.16, true);
    }
    // Start on a rising zero crossing: rotating a circular signal keeps it seamless.
    long start = 0;
    double best = 1e9;
    for (long i = 1; i < n; ++i) {
        if (s[i - 1] < 0 && s[i] >= 0 && std::fabs(s[i]) < best) {
            best = std::fabs(s[i]);
            start = i;
        }
    }
    std::rotate(s.begin(), s.begin() + start, s.end());
    return Sound{16384, "background loop", rate, toPcm8(s, rate, 0.55, 0, false)};
}

// A sweep of a wave from f0 to f1 (exponential) over the signal, shaped by `amp`.
template <typename Amp>
Signal sweep(double seconds, int rate, Wave shape, double f0, double f1, Amp amp,
             double vibrato = 0, double vibratoRate = 0) {
    Signal s = silence(seconds, rate);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / rate, u = t / seconds;
        double f = f0 * std::pow(f1 / f0, u) * (1 + vibrato * std::sin(2 * kPi * vibratoRate * t));
        phase += f / rate;
        s[i] = amp(t) * wave(shape, phase, f, rate);
    }
    return s;
}

// Filtered noise shaped by `amp`.
template <typename Amp>
Signal noise(double seconds, int rate, Biquad filter, Amp amp, std::uint32_t seed) {
    Signal s = silence(seconds, rate);
    Random r(seed);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amp(static_cast<double>(i) / rate) * filter.step(r.signedUnit());
    return s;
}

// A falling slide whistle, and the soft bump at the bottom of the hole.
Sound holeFall() {
    const int rate = 22050;
    Signal s = sweep(
        0.95, rate, Wave::Triangle, 1100, 160, [](double t) { return gate(t, 0.72, 0.02); }, 0.03,
        9);
    Signal bump = sweep(0.22, rate, Wave::Sine, 110, 45,
                        [](double t) { return attackDecay(t, 0.004, 0.06); });
    mixInto(s, bump, static_cast<long>(0.70 * rate), 1.3);
    return Sound{16385, "falling into a hole", rate, toPcm8(s, rate, 0.8)};
}

// A glassy tick; it is started again at every move on ice, so it is very short.
Sound iceTick() {
    const int rate = 22050;
    Signal s = noise(
        0.035, rate, Biquad::bandPass(5200, 1.8, rate),
        [](double t) { return attackDecay(t, 0.003, 0.008); }, 3);
    Signal glint = sweep(0.035, rate, Wave::Sine, 3400, 3000,
                         [](double t) { return attackDecay(t, 0.002, 0.006); });
    mixInto(s, glint, 0, 0.25);
    return Sound{16386, "ice", rate, toPcm8(s, rate, 0.45, 0.002)};
}

// A gravelly rumble: low noise broken into grains of random strength.
Sound roughRumble() {
    const int rate = 22050;
    Random grains(11);
    std::vector<double> level(64);
    for (double& g : level) g = 0.35 + 0.65 * grains.unit();
    Signal s = noise(
        0.36, rate, Biquad::lowPass(420, 0.9, rate),
        [&](double t) {
            return gate(t, 0.36, 0.05) * level[static_cast<std::size_t>(t / 0.012) % 64];
        },
        5);
    Signal thump = sweep(0.36, rate, Wave::Sine, 70, 55, [](double t) {
        return gate(t, 0.36, 0.06) * (0.6 + 0.4 * std::sin(2 * kPi * 27 * t));
    });
    mixInto(s, thump, 0, 0.06);
    return Sound{16387, "rough floor", rate, toPcm8(s, rate, 0.7)};
}

// A rising, warbling shimmer in two voices a fifth apart.
Sound teleport() {
    const int rate = 22050;
    auto amp = [](double t) {
        return gate(t, 0.75, 0.03) * (t > 0.5 ? std::exp(-(t - 0.5) * 8) : 1.0);
    };
    Signal s = sweep(0.75, rate, Wave::Square, 260, 2100, amp, 0.06, 19);
    Signal fifth = sweep(0.75, rate, Wave::Sine, 390, 3150, amp, 0.05, 23);
    mixInto(s, fifth, 0, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] *= 0.75 + 0.25 * std::sin(2 * kPi * 31 * i / rate);
    return Sound{16388, "teleport", rate, toPcm8(s, rate, 0.75)};
}

// Two bites: a falling growl with a wet crunch on each.
Sound eaterChomp() {
    const int rate = 22050;
    Signal s = silence(0.34, rate);
    for (int bite = 0; bite < 2; ++bite) {
        auto amp = [](double t) { return attackDecay(t, 0.006, 0.035); };
        Signal growl = sweep(0.12, rate, Wave::Saw, 190, 90, amp);
        Signal crunch = noise(0.12, rate, Biquad::bandPass(1300, 1.2, rate), amp, 17 + bite);
        mixInto(s, growl, static_cast<long>(bite * 0.17 * rate), 0.9);
        mixInto(s, crunch, static_cast<long>(bite * 0.17 * rate), 1.1);
    }
    return Sound{16389, "eater", rate, toPcm8(s, rate, 0.8)};
}

// A springy boing: a tone whose wobble dies away.
Sound bounce() {
    const int rate = 44100;
    Signal s = silence(0.32, rate);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double f = 260 * (1 + 0.35 * std::exp(-t * 9) * std::sin(2 * kPi * 16 * t)) * (1 + 0.3 * t);
        phase += f / rate;
        s[i] = attackDecay(t, 0.003, 0.09) * (wave(Wave::Sine, phase, f, rate) +
                                              0.3 * wave(Wave::Triangle, 2 * phase, 2 * f, rate));
    }
    Signal click = noise(
        0.01, rate, Biquad::highPass(2500, 0.7, rate),
        [](double t) { return attackDecay(t, 0.0005, 0.002); }, 23);
    mixInto(s, click, 0, 0.5);
    return Sound{16390, "bounce", rate, toPcm8(s, rate, 0.8)};
}

// Stone breaking: a heavy thud under a scatter of cracks.
Sound crush() {
    const int rate = 22050;
    Signal s =
        sweep(0.5, rate, Wave::Sine, 95, 38, [](double t) { return attackDecay(t, 0.003, 0.11); });
    Random r(29);
    for (int k = 0; k < 9; ++k) {
        double at = 0.01 + 0.3 * r.unit() * r.unit();
        double centre = 900 + 2200 * r.unit();
        Signal crack = noise(
            0.09, rate, Biquad::bandPass(centre, 1.5, rate),
            [](double t) { return attackDecay(t, 0.002, 0.018); }, 31 + k);
        mixInto(s, crack, static_cast<long>(at * rate), 1.4 * (1 - at));
    }
    return Sound{16391, "crush", rate, toPcm8(s, rate, 0.85)};
}

// A long fall into the dark: a tone sinking away with its echo.
Sound gapFall() {
    const int rate = 11025;
    Signal s = sweep(
        1.2, rate, Wave::Triangle, 720, 70,
        [](double t) { return gate(t, 0.95, 0.02) * std::exp(-t * 2.2); }, 0.02, 6);
    echo(s, rate, 0.13, 0.35, 0.45);
    return Sound{16392, "falling into a gap", rate, toPcm8(s, rate, 0.8)};
}

// Bells and a shimmer that rise while the piece takes shape.
Sound appear() {
    const int rate = 11127;
    Signal s = silence(0.75, rate);
    const int steps[] = {-5, -1, 2, 7};  // E5 G#5 B5 E6
    for (int k = 0; k < 4; ++k) {
        double f = note(steps[k] + 12);
        Signal bell = sweep(0.4, rate, Wave::Sine, f, f,
                            [](double t) { return attackDecay(t, 0.004, 0.09); });
        mixInto(s, bell, static_cast<long>(k * 0.075 * rate), 0.8 - 0.1 * k);
    }
    Signal shimmer = noise(
        0.5, rate, Biquad::bandPass(3600, 2.5, rate),
        [](double t) { return gate(t, 0.45, 0.15) * 0.5; }, 37);
    mixInto(s, shimmer, 0, 0.6);
    return Sound{16393, "appear", rate, toPcm8(s, rate, 0.7)};
}

// The exit: a small fanfare, up a major arpeggio and a held top note.
Sound exitFanfare() {
    const int rate = 8336;
    Signal s = silence(1.15, rate);
    struct N {
        int step;
        double at, length;
    };
    const N tune[] = {{3, 0.0, 0.11}, {7, 0.12, 0.11}, {10, 0.24, 0.11}, {15, 0.36, 0.75}};
    for (const N& n : tune) {
        double f = note(n.step);
        Signal tone = sweep(
            n.length + 0.05, rate, Wave::Square, f, f,
            [&](double t) { return gate(t, n.length, 0.01) * (0.7 + 0.3 * std::exp(-t * 6)); },
            n.length > 0.5 ? 0.006 : 0, 5.5);
        Signal third = sweep(n.length + 0.05, rate, Wave::Triangle, f * 1.2599, f * 1.2599,
                             [&](double t) { return gate(t, n.length, 0.01); });
        mixInto(s, tone, static_cast<long>(n.at * rate), 0.6);
        mixInto(s, third, static_cast<long>(n.at * rate), n.length > 0.5 ? 0.35 : 0.0);
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        if (t > 0.9) s[i] *= std::exp(-(t - 0.9) * 14);
    }
    return Sound{16394, "exit reached", rate, toPcm8(s, rate, 0.8)};
}

// A bright two-note blip.
Sound pickup() {
    const int rate = 11127;
    Signal s = silence(0.2, rate);
    Signal a = sweep(0.06, rate, Wave::Square, note(14), note(14),
                     [](double t) { return gate(t, 0.055, 0.004); });
    Signal b = sweep(0.13, rate, Wave::Square, note(19), note(19),
                     [](double t) { return attackDecay(t, 0.003, 0.045); });
    mixInto(s, a, 0, 0.5);
    mixInto(s, b, static_cast<long>(0.06 * rate), 0.55);
    return Sound{16395, "pickup", rate, toPcm8(s, rate, 0.7)};
}

// The held pickup goes off: a rising zap over a burst of air.
Sound usePickup() {
    const int rate = 11127;
    Signal s = sweep(0.3, rate, Wave::Saw, 300, 1800,
                     [](double t) { return gate(t, 0.28, 0.01) * std::exp(-t * 7); });
    Biquad f = Biquad::bandPass(1500, 0.8, rate);
    Signal air = noise(
        0.3, rate, f, [](double t) { return attackDecay(t, 0.03, 0.08); }, 41);
    mixInto(s, air, 0, 1.2);
    return Sound{16396, "use of the pickup", rate, toPcm8(s, rate, 0.75)};
}

// A life: a quick happy run up to a ringing top.
Sound lifeTaken() {
    const int rate = 22254;
    Signal s = silence(0.75, rate);
    const int steps[] = {3, 7, 10, 15, 19};
    for (int k = 0; k < 5; ++k) {
        double f = note(steps[k]);
        double decay = k == 4 ? 0.18 : 0.06;
        Signal tone = sweep(
            0.45, rate, Wave::Triangle, f, f,
            [&](double t) { return attackDecay(t, 0.003, decay); }, k == 4 ? 0.01 : 0, 7);
        mixInto(s, tone, static_cast<long>(k * 0.065 * rate), 0.8);
        Signal sparkle = sweep(0.3, rate, Wave::Sine, 2 * f, 2 * f,
                               [](double t) { return attackDecay(t, 0.002, 0.04); });
        mixInto(s, sparkle, static_cast<long>(k * 0.065 * rate), 0.25);
    }
    return Sound{16397, "life taken", rate, toPcm8(s, rate, 0.75)};
}

// Low energy: a two-tone alarm, three times.
Sound lowEnergy() {
    const int rate = 22050;
    Signal s = silence(0.72, rate);
    for (int k = 0; k < 6; ++k) {
        double f = k % 2 == 0 ? 988 : 740;
        Signal beep =
            sweep(0.1, rate, Wave::Square, f, f, [](double t) { return gate(t, 0.1, 0.005); });
        mixInto(s, beep, static_cast<long>(k * 0.115 * rate), 0.5);
    }
    return Sound{16398, "low-energy warning", rate, toPcm8(s, rate, 0.7)};
}

}  // namespace

std::vector<Sound> makeGameSounds() {
    return {background(),  holeFall(), iceTick(),   roughRumble(), teleport(),
            eaterChomp(),  bounce(),   crush(),     gapFall(),     appear(),
            exitFanfare(), pickup(),   usePickup(), lifeTaken(),   lowEnergy()};
}

Bytes encodeWav(const Sound& sound) {
    Bytes b;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&](std::uint32_t v) {
        b.push_back(v & 0xFF);
        b.push_back((v >> 8) & 0xFF);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
    };
    std::uint32_t n = static_cast<std::uint32_t>(sound.samples.size());
    std::uint32_t padded = n + (n & 1);
    b.reserve(44 + padded);
    tag("RIFF");
    put32(4 + 8 + 16 + 8 + padded);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(static_cast<std::uint32_t>(sound.rate));
    put32(static_cast<std::uint32_t>(sound.rate));  // bytes per second
    put16(1);                                       // block align
    put16(8);                                       // bits per sample
    tag("data");
    put32(n);
    b.insert(b.end(), sound.samples.begin(), sound.samples.end());
    if (n & 1) b.push_back(128);
    return b;
}

}  // namespace art
