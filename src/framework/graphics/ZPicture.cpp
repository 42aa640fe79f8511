// Pictures from files and resources: read once, checked and decoded by the platform's strict
// decoder, drawn scaled.
#include "ZPicture.h"

#include "ZGDevice.h"
#include "ZPath.h"
#include "report.h"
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
    const char* problem = nullptr;
    file.open();
    if (!file.isOpen()) {
        problem = file.exists() ? "the file cannot be opened" : "the file is missing";
    } else {
        problem = readFileData();
        file.close();
    }
    if (problem == nullptr) {
        loaded = true;
        return;
    }
    unload();
    platform::reportUnusableDataFile(file.getName().getText(), problem);
}

const char* ZPicture::readFileData() {
    const std::int64_t size = file.getSize();
    if (size <= kFileHeaderBytes) return "the file is too short to be a picture";
    if (size > kLargestPictureFile) return "the file is larger than any picture can be";
    unsigned char header[kFileHeaderBytes];
    if (file.readBytes(header, kFileHeaderBytes) != kFileHeaderBytes)
        return "the file cannot be read";
    const auto count = static_cast<std::int32_t>(size - kFileHeaderBytes);
    data.resize(static_cast<std::size_t>(count));
    if (file.readBytes(data.data(), count) != count) return "the file cannot be read";

    // The size comes from the checked header and the pixels from the strict decoder, the rows
    // found where the file header says they are; a picture either passes both or is not loaded.
    const char* reason = nullptr;
    std::size_t pixelOffset = 0;
    int width = 0, height = 0;
    if (!platform::pixelOffsetOfFile(header, static_cast<std::size_t>(size), &pixelOffset,
                                     &reason) ||
        !platform::decodePackedPicture(data.data(), data.size(), &pixels, pixelOffset, &reason) ||
        !platform::readPackedPictureSize(data.data(), data.size(), &width, &height))
        return reason != nullptr ? reason : "the picture is damaged";
    setSize(width, height);
    return nullptr;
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
