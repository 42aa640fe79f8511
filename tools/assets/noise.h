// Deterministic noise for textures and sounds: integer hashes, smooth value noise, fractal sums.
// No global state and no library random numbers, so every build draws the same pictures.
#pragma once
#include <cmath>
#include <cstdint>

namespace art {

inline std::uint32_t hash32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

inline std::uint32_t hash2(int x, int y, std::uint32_t seed) {
    return hash32(static_cast<std::uint32_t>(x) * 0x9E3779B1u ^
                  hash32(static_cast<std::uint32_t>(y) + seed * 0x85EBCA77u));
}

// 0..1 for each lattice point.
inline double lattice(int x, int y, std::uint32_t seed) {
    return (hash2(x, y, seed) & 0xFFFFFF) / 16777215.0;
}

// Smooth value noise, 0..1. `period` > 0 makes it tile with that many cells.
inline double valueNoise(double x, double y, std::uint32_t seed, int period = 0) {
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    double fx = x - x0, fy = y - y0;
    auto w = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    auto wrap = [period](int v) { return period > 0 ? ((v % period) + period) % period : v; };
    double a = lattice(wrap(x0), wrap(y0), seed), b = lattice(wrap(x0 + 1), wrap(y0), seed);
    double c = lattice(wrap(x0), wrap(y0 + 1), seed), d = lattice(wrap(x0 + 1), wrap(y0 + 1), seed);
    double u = w(fx), v = w(fy);
    return (a + (b - a) * u) + ((c + (d - c) * u) - (a + (b - a) * u)) * v;
}

// Fractal sum of `octaves` layers, 0..1.
inline double fractalNoise(double x, double y, std::uint32_t seed, int octaves, int period = 0) {
    double sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y, seed + i * 131, period);
        norm += amp;
        amp *= 0.5;
        x *= 2;
        y *= 2;
        if (period > 0) period *= 2;
    }
    return sum / norm;
}

// A small deterministic generator for sounds (uniform -1..1) and scattered details.
struct Random {
    std::uint32_t state;
    explicit Random(std::uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    std::uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    double unit() { return (next() & 0xFFFFFF) / 16777215.0; }  // 0..1
    double signedUnit() { return unit() * 2 - 1; }              // -1..1
};

// 4 x 4 ordered-dither thresholds, 0..1 (exclusive of 1).
inline double bayer4(int x, int y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (m[y & 3][x & 3] + 0.5) / 16.0;
}

}  // namespace art
