// Building blocks of the synthesised sounds.
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace art::synth {

// Rounds to the nearest sample: 0.035 s at 22050 Hz is 771.75, so 772.
Signal silence(double seconds, int rate) {
    return Signal(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0);
}

// The phase counts cycles, not radians. The shapes are built from sine harmonics, and a frequency
// of zero or less falls back to a plain sine before the division below.
double wave(Wave shape, double phase, double freq, int rate) {
    double x = 2 * kPi * phase;
    if (shape == Wave::Sine || freq <= 0) return std::sin(x);
    // Harmonics stop at 0.45 of the sample rate, since those above half would fold back as false
    // tones. At 2100 Hz and 22050 the limit is 4. The fundamental is kept in any case.
    int top = static_cast<int>(0.45 * rate / freq);
    double sum = 0;
    for (int k = 1; k <= std::max(1, top); ++k) {
        switch (shape) {
            case Wave::Square:
                if (k % 2 == 1) sum += std::sin(k * x) / k * (4 / kPi);
                break;
            case Wave::Saw:
                sum += std::sin(k * x) / k * (2 / kPi);
                break;
            case Wave::Triangle:
                // Odd harmonics with alternating signs: k = 1 adds, 3 subtracts, 5 adds.
                if (k % 2 == 1)
                    sum +=
                        ((k / 2) % 2 == 0 ? 1 : -1) * std::sin(k * x) / (k * k) * (8 / (kPi * kPi));
                break;
            case Wave::Sine:
                break;
        }
    }
    return sum;
}

namespace {

// Dividing by a0 here lets step() leave it out.
Biquad fromCoefficients(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad f;
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = a1 / a0;
    f.a2 = a2 / a0;
    return f;
}

}  // namespace

Biquad Biquad::lowPass(double freq, double q, int rate) {
    double w = 2 * kPi * freq / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return fromCoefficients((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::highPass(double freq, double q, int rate) {
    double w = 2 * kPi * freq / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return fromCoefficients((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::bandPass(double freq, double q, int rate) {
    double w = 2 * kPi * freq / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return fromCoefficients(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// The filter remembers two inputs and two outputs, so samples must come in order and separate
// signals need separate filters. The older value is moved before the newer one overwrites it.
double Biquad::step(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

// Reaches 1 at the end of the attack, then falls to about 0.37 after each further `decay` seconds.
double attackDecay(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Ramps up and down inside the length, so a length under two ramps never reaches 1.
double gate(double t, double length, double ramp) {
    if (t < 0 || t > length) return 0;
    return std::min({1.0, t / ramp, (length - t) / ramp});
}

void mixInto(Signal& dst, const Signal& src, long at, double gain, bool wrap) {
    long n = static_cast<long>(dst.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        long k = at + static_cast<long>(i);
        // The second modulo handles negative positions: -3 in a buffer of 10 becomes 7.
        if (wrap) k = ((k % n) + n) % n;
        if (k < 0 || k >= n) continue;
        dst[k] += src[i] * gain;
    }
}

void echo(Signal& s, int rate, double delay, double feedback, double wet) {
    std::size_t d = static_cast<std::size_t>(delay * rate);
    Signal line(s.size(), 0.0);
    for (std::size_t i = 0; i < s.size(); ++i) {
        double delayed = i >= d ? line[i - d] : 0.0;
        // The line stores the dry sample plus feedback, so echoes repeat: with feedback 0.35 and
        // wet 0.45 they come at 0.45, then 0.1575. It must read s[i] before the wet part is added.
        // The length stays the same, so later echoes are cut off.
        line[i] = s[i] + delayed * feedback;
        s[i] += delayed * wet;
    }
}

std::vector<std::uint8_t> toPcm8(Signal s, int rate, double peak, double fade, bool fadeEnds) {
    double top = 0;
    for (double v : s) top = std::max(top, std::fabs(v));
    // Scales the loudest sample to `peak`; an all-zero signal gets scale 0 instead of a division
    // by zero.
    double scale = top > 0 ? peak / top : 0;
    std::size_t ramp = static_cast<std::size_t>(fade * rate);
    Random dither(8);
    std::vector<std::uint8_t> out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        double v = s[i] * scale;
        if (fadeEnds && ramp > 0) {
            if (i < ramp) v *= static_cast<double>(i) / ramp;
            if (s.size() - 1 - i < ramp) v *= static_cast<double>(s.size() - 1 - i) / ramp;
        }
        // The difference of two random values blurs the rounding steps. With fadeEnds off, neither
        // fade nor dither is applied, which leaves a loop's ends as they were.
        double d = fadeEnds ? (dither.unit() - dither.unit()) * 0.5 : 0;
        double q = std::round(v * 127.0 + d);
        // Dither could move the end samples off zero, so they are set to exactly 128.
        if (fadeEnds && (i == 0 || i + 1 == s.size())) q = 0;
        out[i] = static_cast<std::uint8_t>(std::clamp(128.0 + q, 0.0, 255.0));
    }
    return out;
}

}  // namespace art::synth
