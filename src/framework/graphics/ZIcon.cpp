// Icons: the standard ones come from the platform's drawing of them, the others from the
// program's icon resources through the platform's icon reader.
#include "ZIcon.h"

#include "ZGDevice.h"
#include "ZReport.h"
#include "resources.h"

namespace {
// The size the system loads icons at.
constexpr int kIconSize = 32;
}  // namespace

ZIcon::ZIcon() : iconId(ErrorIcon) {}

// The image is not copied but loaded anew from the id, even when the other icon is unloaded, so
// copying can bring up the warning box.
ZIcon::ZIcon(const ZIcon& other) : ZGraphicElement(), iconId(other.iconId) {
    load();
}

ZIcon& ZIcon::operator=(const ZIcon& other) {
    if (this == &other) return *this;
    // Unloading has to come first, because load returns at once while an icon is present and the
    // old image would stay under the new id.
    unload();
    iconId = other.iconId;
    load();
    return *this;
}

ZIcon::~ZIcon() {
    unload();
}

void ZIcon::setIconId(std::int16_t id) {
    // Refusing the change while loaded keeps the id matched to the image held; call unload first
    // to switch icons.
    if (!isLoaded()) iconId = id;
}

void ZIcon::load() {
    if (isLoaded()) return;
    setSize(0, 0);
    switch (iconId) {
        case ErrorIcon:
            icon = platform::standardIcon(platform::StandardIcon::Error);
            break;
        case InformationIcon:
            icon = platform::standardIcon(platform::StandardIcon::Information);
            break;
        case WarningIcon:
            icon = platform::standardIcon(platform::StandardIcon::Warning);
            break;
        default: {
            const unsigned char* bytes = nullptr;
            std::size_t size = 0;
            platform::IconImage image;
            // The decoder runs only when the resource was found. If either step fails, icon stays
            // empty and the check after the switch reports it.
            if (platform::findResource("ICON", iconId, &bytes, &size) &&
                platform::decodeIconGroup(bytes, size, kIconSize, &image)) {
                icon = platform::maskedIcon(image);
            }
            break;
        }
    }
    // One check covers the standard icons and the resources alike. The size is still (0, 0) from
    // above, and as the icon counts as not loaded, the next load tries again and warns again on
    // failure.
    if (icon.empty()) {
        icon.clear();
        showWarningBox("ZIcon::load()", "No Icon Loaded.");
        return;
    }
    setSize(icon.width(), icon.height());
}

void ZIcon::unload() {
    icon.clear();
    // Clearing a vector keeps its capacity, so shrinking asks for the memory itself to be given
    // back.
    icon.image.pixels.shrink_to_fit();
    icon.mask.pixels.shrink_to_fit();
    setSize(0, 0);
}

void ZIcon::draw(ZGDevice& device, const ZRectangle& rect) {
    if (!isLoaded()) return;
    // The context is fetched only after prepareDrawing, so an override that attaches one there is
    // respected. Unlike ZPicture::draw, this does not load the icon on demand.
    device.prepareDrawing();
    platform::DrawingContext* context = device.getDeviceContext();
    if (context == nullptr) return;
    const platform::PixelRect whole{0, 0, icon.width(), icon.height()};
    const platform::PixelRect to = ZGDevice::pixelRectOf(rect);
    // Only the sizes are compared, not the position: a 32 x 32 icon goes pixel for pixel into a 32
    // x 32 rectangle anywhere, and is stretched into one of 48 x 48.
    if (to.width == whole.width && to.height == whole.height) {
        context->transferMasked(to.left, to.top, icon.image.view(), icon.mask.view(), whole);
    } else {
        context->stretchMasked(to, icon.image.view(), icon.mask.view(), whole);
    }
}
