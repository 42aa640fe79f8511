// Fuzz target of the icon-group reader: any bytes as an icon group. A decoded icon must be
// square and whole, its masked form must keep the mask convention, and drawing it scaled must
// stay inside the target.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "drawing.h"
#include "icon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::IconImage decoded;
    if (!platform::decodeIconGroup(data, size, 32, &decoded)) {
        if (decoded.size != 0 || !decoded.argb.empty()) std::abort();
        return 0;
    }
    const std::size_t count = decoded.argb.size();
    if (decoded.size < 1 || count != std::size_t(decoded.size) * std::size_t(decoded.size)) {
        std::abort();
    }
    const platform::MaskedIcon icon = platform::maskedIcon(decoded);
    if (icon.width() != decoded.size || icon.height() != decoded.size ||
        icon.mask.width != decoded.size || icon.mask.pixels.size() != count ||
        icon.image.pixels.size() != count) {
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
