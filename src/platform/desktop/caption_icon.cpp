// The application's small icon (resource ICON 256, an icon group as in an .ICO file) for the
// captions with a system menu, through the icon reader; a damaged group gives no icon.
#include "icon.h"
#include "resources.h"
#include "window_internal.h"

namespace platform::detail {
namespace {
IconImage small;
bool haveSmall = false;
PixelView smallView;
}  // namespace

const PixelView* captionIcon() {
    if (!haveSmall) {
        const unsigned char* data = nullptr;
        std::size_t size = 0;
        if (!findResource("ICON", 256, &data, &size)) return nullptr;
        IconImage image;
        if (!decodeIconGroup(data, size, 16, &image)) return nullptr;
        if (image.size == 16) {
            small = image;
        } else {
            // No 16-pixel image: take every k-th pixel of the nearest.
            small.size = 16;
            small.argb.assign(256, 0);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    small.argb[y * 16 + x] =
                        image.argb[(y * image.size / 16) * image.size + x * image.size / 16];
        }
        haveSmall = true;
        smallView = {small.argb.data(), 16, 16, 16};
    }
    return &smallView;
}

}  // namespace platform::detail
