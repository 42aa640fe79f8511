// The spoken title for the game-over screen: "Kolbi!" from a small formant synthesiser. A
// glottal source (band-limited pulse train with a little jitter, plus breath noise) runs through
// a cascade of four resonators whose frequencies follow the phonemes k-o-l-b-i; the bursts of
// the two stops are noise through their own band-pass filters.
#include <cmath>

#include "noise.h"
#include "sounds.h"
#include "synth.h"

namespace art {

using namespace synth;

namespace {

// One resonator of the cascade, its coefficients set every sample from the formant track.
struct Resonator {
    double y1 = 0, y2 = 0;
    double step(double x, double freq, double bandwidth, int rate) {
        double c = -std::exp(-2 * kPi * bandwidth / rate);
        double b = 2 * std::exp(-kPi * bandwidth / rate) * std::cos(2 * kPi * freq / rate);
        double a = 1 - b - c;
        double y = a * x + b * y1 + c * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The control track: values at key times, interpolated linearly between them.
struct Key {
    double t;
    double f0, f1, f2, f3, voice, breath, burst, burstFreq;
};

// k (closure, burst, aspiration) - o (rising to the stress) - l - b (closure, release) - i
// (falling, as at the end of an exclamation).
const Key kTrack[] = {
    // t     f0   F1   F2    F3    voice breath burst burstF
    {0.000, 170, 300, 1700, 2100, 0.00, 0.00, 0.00, 1800},
    {0.040, 170, 300, 1700, 2100, 0.00, 0.00, 0.00, 1800},
    {0.045, 170, 300, 1700, 2100, 0.00, 0.00, 1.00, 1800},
    {0.065, 175, 380, 1500, 2200, 0.00, 0.35, 0.35, 1700},
    {0.105, 180, 430, 1250, 2350, 0.10, 0.30, 0.00, 1700},
    {0.130, 190, 480, 1000, 2450, 0.85, 0.05, 0.00, 1700},
    {0.230, 215, 500, 880, 2500, 1.00, 0.03, 0.00, 1700},
    {0.330, 228, 420, 820, 2550, 0.95, 0.02, 0.00, 1700},
    {0.380, 222, 360, 900, 2700, 0.60, 0.02, 0.00, 1700},
    {0.430, 212, 340, 950, 2700, 0.55, 0.02, 0.00, 1700},
    {0.455, 205, 240, 800, 2300, 0.12, 0.00, 0.00, 900},
    {0.505, 200, 220, 760, 2200, 0.08, 0.00, 0.00, 900},
    {0.512, 200, 250, 1300, 2400, 0.10, 0.00, 0.40, 900},
    {0.540, 205, 270, 1900, 2700, 0.80, 0.02, 0.00, 900},
    {0.620, 200, 280, 2250, 2950, 1.00, 0.03, 0.00, 900},
    {0.800, 165, 290, 2300, 3000, 0.75, 0.05, 0.00, 900},
    {0.930, 135, 300, 2250, 2950, 0.25, 0.06, 0.00, 900},
    {1.000, 125, 300, 2200, 2900, 0.00, 0.00, 0.00, 900},
};

Key at(double t) {
    const int n = sizeof kTrack / sizeof kTrack[0];
    if (t <= kTrack[0].t) return kTrack[0];
    for (int i = 1; i < n; ++i) {
        if (t <= kTrack[i].t) {
            const Key& a = kTrack[i - 1];
            const Key& b = kTrack[i];
            double u = (t - a.t) / (b.t - a.t);
            auto l = [u](double x, double y) { return x + (y - x) * u; };
            return Key{t,
                       l(a.f0, b.f0),
                       l(a.f1, b.f1),
                       l(a.f2, b.f2),
                       l(a.f3, b.f3),
                       l(a.voice, b.voice),
                       l(a.breath, b.breath),
                       l(a.burst, b.burst),
                       l(a.burstFreq, b.burstFreq)};
        }
    }
    return kTrack[n - 1];
}

}  // namespace

Sound makeSpokenTitle() {
    const int rate = 22050;
    Signal s = silence(1.6, rate);
    Resonator r1, r2, r3, r4, nasal;
    Biquad burstFilter = Biquad::bandPass(1800, 1.6, rate);
    Biquad breathTilt = Biquad::lowPass(4500, 0.7, rate);
    Random noise(101), jitter(202);
    double phase = 0, cycleJitter = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        if (t > 1.0) break;
        Key k = at(t);
        double f0 = k.f0 * (1 + cycleJitter);
        double before = phase;
        phase += f0 / rate;
        if (std::floor(phase) != std::floor(before)) cycleJitter = 0.012 * jitter.signedUnit();
        // The source: harmonics falling off at 6 dB per octave, like a glottal pulse after the
        // radiation of the lips.
        double voiced = wave(Wave::Saw, phase, f0, rate);
        double breath = breathTilt.step(noise.signedUnit());
        double source = k.voice * voiced + k.breath * breath * 1.6;
        double y = r1.step(source, k.f1, 80, rate);
        y = r2.step(y, k.f2, 110, rate);
        y = r3.step(y, k.f3, 170, rate);
        y = r4.step(y, 3500, 250, rate);
        y = 0.7 * y + 0.3 * nasal.step(source, 250, 120, rate) * k.voice * 0.2;
        burstFilter = Biquad::bandPass(k.burstFreq, 1.6, rate).withState(burstFilter);
        double burst = k.burst * burstFilter.step(noise.signedUnit()) * 1.4;
        s[i] = y + burst;
    }
    // A little room around the voice.
    echo(s, rate, 0.085, 0.3, 0.22);
    echo(s, rate, 0.137, 0.2, 0.15);
    return Sound{0, "spoken title", rate, toPcm8(s, rate, 0.9, 0.01)};
}

}  // namespace art
