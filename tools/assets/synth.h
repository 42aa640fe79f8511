// Building blocks of the synthesised sounds: signals as doubles in -1..1, oscillators without
// aliasing, filters, envelopes, and the conversion to unsigned 8-bit samples.
#pragma once
#include <cstdint>
#include <vector>

namespace art::synth {

constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<double>;

Signal silence(double seconds, int rate);

enum class Wave { Sine, Triangle, Square, Saw };

// One sample of a band-limited wave at `phase` (cycles, any real) and frequency `freq`: the sum
// of its harmonics below 45% of the sample rate, so that high notes at low rates do not alias.
double wave(Wave shape, double phase, double freq, int rate);

// A second-order filter (the usual biquad forms).
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    static Biquad lowPass(double freq, double q, int rate);
    static Biquad highPass(double freq, double q, int rate);
    static Biquad bandPass(double freq, double q, int rate);
    double step(double x);
    // These coefficients with the running state of `other` (for filters that sweep).
    Biquad withState(const Biquad& other) const {
        Biquad f = *this;
        f.x1 = other.x1;
        f.x2 = other.x2;
        f.y1 = other.y1;
        f.y2 = other.y2;
        return f;
    }
};

// Attack-decay envelope: rises linearly over `attack` seconds, then falls exponentially with
// time constant `decay`.
double attackDecay(double t, double attack, double decay);
// 1 inside [0, length] with linear ramps of `ramp` seconds at both ends, 0 outside.
double gate(double t, double length, double ramp);

// Adds `src` into `dst` from sample `at`, scaled; with `wrap` the tail wraps round to the start
// (for loops).
void mixInto(Signal& dst, const Signal& src, long at, double gain = 1.0, bool wrap = false);
// A feedback echo (delay in seconds).
void echo(Signal& s, int rate, double delay, double feedback, double wet);

// Scales the signal so that its largest magnitude is `peak`, fades both ends over `fade`
// seconds, and converts to unsigned 8-bit (128 = silence) with a fixed triangular dither.
std::vector<std::uint8_t> toPcm8(Signal s, int rate, double peak, double fade = 0.004,
                                 bool fadeEnds = true);

}  // namespace art::synth
