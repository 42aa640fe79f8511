// Pictures from files and resources: read once, checked and decoded by the platform's strict
// decoder, drawn scaled.
#include "ZPicture.h"

#include "ZGDevice.h"
#include "ZPath.h"
#include "resources.h"

namespace {
// The BMP file header before the packed DIB.
constexpr std::int32_t kFileHeaderBytes = 14;
// No acceptable picture is larger: the largest decodable one at 32 bits per pixel, with the
// largest header and colour table. A larger file is refused before anything is read.
constexpr std::int64_t kLargestPictureFile =
    kFileHeaderBytes + 124 + 16 + 65535L * 4 + 4L * platform::maxPicturePixels + 4L * 16384;
}  // namespace

ZPicture::ZPicture() : resourceId(0), kind(None), loaded(false) {}

ZPicture::~ZPicture() {
    unload();
}

ZPicture& ZPicture::operator=(const ZPicture& other) {
    if (this == &other) return *this;
    unload();
    resourceId = other.resourceId;
    file = other.file;
    kind = other.kind;
    if (kind == File) setSize(other.getSize().getWidth(), other.getSize().getHeight());
    return *this;
}

void ZPicture::setFile(const ZFile& newFile) {
    unload();
    file = newFile;
    kind = File;
}

void ZPicture::setResource(std::int16_t id) {
    unload();
    resourceId = id;
    kind = Resource;
}

void ZPicture::loadFile(ZPath& path) {
    ZFile source;
    source.setName(path.getFullPath());
    setFile(source);
    load();
}

void ZPicture::load() {
    if (loaded) return;
    switch (kind) {
        case File:
            loadFromFile();
            break;
        case Resource:
            loadFromResource();
            break;
        default:
            break;
    }
}

void ZPicture::loadFromFile() {
    file.open();
    if (!file.isOpen()) return;
    const std::int64_t size = file.getSize();
    if (size <= kFileHeaderBytes || size > kLargestPictureFile) {
        file.close();
        return;
    }
    const auto count = static_cast<std::int32_t>(size - kFileHeaderBytes);
    data.resize(static_cast<std::size_t>(count));
    file.setPosition(kFileHeaderBytes);
    const std::int32_t read = file.readBytes(data.data(), count);
    file.close();

    int width = 0, height = 0;
    // The size comes from the checked header and the pixels from the strict decoder; a picture
    // either passes both or is not loaded.
    if (read != count ||
        !platform::readPackedPictureSize(data.data(), data.size(), &width, &height) ||
        !platform::decodePackedPicture(data.data(), data.size(), &pixels)) {
        unload();
        return;
    }
    setSize(width, height);
    loaded = true;
}

void ZPicture::loadFromResource() {
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
    if (!platform::findResource("BITMAP", resourceId, &bytes, &size)) return;
    if (!platform::decodePackedPicture(bytes, size, &pixels)) return;
    setSize(pixels.width, pixels.height);
    loaded = true;
}

void ZPicture::unload() {
    data.clear();
    data.shrink_to_fit();
    pixels.clear();
    pixels.pixels.shrink_to_fit();
    loaded = false;
}

void ZPicture::draw(ZGDevice& device, const ZRectangle& rect) {
    load();
    if (!loaded) return;
    device.prepareDrawing();
    platform::DrawingContext* context = device.getDeviceContext();
    if (context == nullptr) return;
    context->stretch(ZGDevice::pixelRectOf(rect), pixels.view(),
                     platform::PixelRect{0, 0, pixels.width, pixels.height});
}
