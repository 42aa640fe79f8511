// Fuzz target of the icon-file reader: any bytes as an icon file. A decoded icon must keep the
// mask convention, and drawing it scaled must stay inside the target.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "drawing.h"
#include "icons.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::IconImage icon;
    const bool decoded = platform::decodeIconFile(data, size, 32, &icon);
    if (!decoded) {
        if (!icon.image.empty() || !icon.mask.empty()) std::abort();
        return 0;
    }
    const std::size_t count = icon.image.pixels.size();
    if (icon.width() < 1 || icon.height() < 1 || icon.mask.width != icon.width() ||
        icon.mask.height != icon.height() || icon.mask.pixels.size() != count ||
        count != std::size_t(icon.width()) * std::size_t(icon.height())) {
        std::abort();
    }
    for (std::size_t i = 0; i < count; ++i) {
        const platform::Pixel m = icon.mask.pixels[i];
        if (m != 0 && m != 0xFFFFFF) std::abort();
        if (m == 0xFFFFFF && icon.image.pixels[i] != 0xFFFFFF) std::abort();
    }
    platform::DrawingContext target;
    if (target.createBitmap(20, 20)) {
        target.stretchMasked(platform::PixelRect{-4, 3, 32, 13}, icon.image.view(),
                             icon.mask.view(),
                             platform::PixelRect{0, 0, icon.width(), icon.height()});
    }
    return 0;
}
