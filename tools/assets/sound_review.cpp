// A picture of a sound for review: the waveform above a spectrogram (time across, frequency up
// to half the sample rate, louder brighter), with its id, rate, length and peak level.
#include "sound_review.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>

#include "text_art.h"

namespace art {

namespace {

// Transforms in place and without scaling. The length must be a power of two, because each pass
// merges blocks of twice the size.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the input in bit-reversed order, with j as the mirrored counter: for n = 8, i = 1, 2, 3
    // gives j = 4, 2, 6. Swapping only when i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        double ang = -2 * 3.14159265358979323846 / static_cast<double>(len);
        std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (std::size_t j = 0; j < len / 2; ++j) {
                std::complex<double> u = a[i + j], v = a[i + j + len / 2] * w;
                a[i + j] = u + v;
                a[i + j + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

}  // namespace

bool writeSoundReview(const std::string& path, const Sound& sound) {
    const int n = static_cast<int>(sound.samples.size());
    const double seconds = static_cast<double>(n) / sound.rate;
    // 600 pixels a second within limits: 0.5 s gives 300 columns, while 8 s would give 4800 and is
    // held to 1600.
    const int width = std::clamp(static_cast<int>(seconds * 600), 240, 1600);
    const int waveHeight = 120, specHeight = 200, top = 28;
    Canvas c(width, top + waveHeight + specHeight);
    cairo_t* cr = c.cr();
    setColour(cr, 0x101418);
    cairo_paint(cr);

    int peak = 0;
    for (std::uint8_t v : sound.samples) peak = std::max(peak, std::abs(static_cast<int>(v) - 128));
    char label[160];
    // The first and last samples are read here, so the sound must not be empty.
    std::snprintf(label, sizeof label, "%d  %s   %d Hz   %.3f s   peak %d/127   ends %d %d",
                  sound.id, sound.use, sound.rate, seconds, peak, sound.samples.front(),
                  sound.samples.back());
    drawText(cr, label, 6, 6, TextStyle{"DejaVu Sans", 12, 0xE0E0E0});

    // Waveform: the range of the samples under each column.
    setColour(cr, 0x66CC88);
    for (int x = 0; x < width; ++x) {
        int a = static_cast<int>(static_cast<long>(x) * n / width);
        // At least one sample per column, even when there are fewer samples than columns.
        int b = std::max(a + 1, static_cast<int>(static_cast<long>(x + 1) * n / width));
        int lo = 255, hi = 0;
        for (int i = a; i < b && i < n; ++i) {
            lo = std::min<int>(lo, sound.samples[i]);
            hi = std::max<int>(hi, sound.samples[i]);
        }
        // y grows downwards, so the highest sample gives the upper edge. For 255 that is 88 - 127
        // * 58 / 128, about 30.5.
        double y0 = top + waveHeight / 2.0 - (hi - 128) * (waveHeight / 2.0 - 2) / 128.0;
        double y1 = top + waveHeight / 2.0 - (lo - 128) * (waveHeight / 2.0 - 2) / 128.0;
        // The minimum height of 1 keeps silence visible as a line.
        cairo_rectangle(cr, x, y0, 1, std::max(1.0, y1 - y0));
    }
    cairo_fill(cr);

    // Spectrogram: 512-sample windows.
    const int size = 512;
    Image spectrum(width, specHeight);
    std::vector<std::complex<double>> buf(size);
    for (int x = 0; x < width; ++x) {
        long centre = static_cast<long>(x) * n / width;
        for (int i = 0; i < size; ++i) {
            // The window is centred on the column's sample, and places outside the sound count as
            // silence.
            long k = centre - size / 2 + i;
            double v = k >= 0 && k < n ? (sound.samples[k] - 128) / 128.0 : 0.0;
            // A Hann window fades both ends to zero, so the cut edges don't smear across the
            // spectrum.
            double w = 0.5 - 0.5 * std::cos(2 * 3.14159265358979323846 * i / (size - 1));
            buf[i] = v * w;
        }
        fft(buf);
        for (int y = 0; y < specHeight; ++y) {
            // Low frequencies lie at the bottom: y = 199 reads bin 0 and y = 0 reads bin 254. The
            // upper half of the bins only mirrors the lower for real input.
            int bin = (specHeight - 1 - y) * (size / 2) / specHeight;
            // The small addend keeps the logarithm finite for an empty bin. Then -30 dB maps to
            // level 0, 0 dB to 0.5 and 30 dB to 1.
            double db = 20 * std::log10(std::abs(buf[bin]) + 1e-9);
            double level = std::clamp((db + 30) / 60.0, 0.0, 1.0);
            spectrum.at(x, y) = rgb(level * 1.4, level * level, 0.25 * (1 - level) + level * 0.3);
        }
    }
    paintImage(cr, spectrum, 0, top + waveHeight);
    cairo_surface_flush(c.surface());
    return cairo_surface_write_to_png(c.surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace art
