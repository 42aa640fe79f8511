// Fuzz target of the picture decoder: any bytes, as a packed DIB or as a whole BMP file. A
// decoded picture must keep the decoder's promises, and drawing it must stay inside the target.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "drawing.h"
#include "picture.h"

namespace {
void check(const platform::Picture& p, bool decoded) {
    if (!decoded) {
        if (!p.empty() || p.width != 0 || p.height != 0) std::abort();
        return;
    }
    if (p.width < 1 || p.height < 1 || p.width > platform::maxPictureSide ||
        p.height > platform::maxPictureSide ||
        p.pixels.size() != static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height)) {
        std::abort();
    }
    for (platform::Pixel v : p.pixels) {
        if ((v >> 24) != 0) std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Picture packed, file;
    check(packed, platform::decodePackedPicture(data, size, &packed));
    check(file, platform::decodePictureFile(data, size, &file));
    // The size comes from the header alone: it must agree with every decoded picture.
    int w = 0, h = 0;
    if (!packed.empty() && (!platform::readPackedPictureSize(data, size, &w, &h) ||
                            w != packed.width || h != packed.height)) {
        std::abort();
    }
    platform::Picture& shown = packed.empty() ? file : packed;
    if (!shown.empty()) {
        platform::DrawingContext target;
        if (target.createBitmap(16, 12)) {
            target.stretch(platform::PixelRect{-3, 2, 20, 7}, shown.view(),
                           platform::PixelRect{0, 0, shown.width, shown.height});
            target.transferMasked(5, -1, shown.view(), shown.view(),
                                  platform::PixelRect{1, 1, shown.width, shown.height});
        }
    }
    return 0;
}
