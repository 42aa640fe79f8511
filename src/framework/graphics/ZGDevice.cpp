// The drawing device: every operation goes to the attached platform context, and none allocates
// (they run on the frame path).
#include "ZGDevice.h"

#include "ZReport.h"
#include "ZStandardColors.h"
#include "text.h"

ZGDevice::ZGDevice()
    : context(nullptr),
      foreColor(0, 0, 0),
      backColor(65535, 65535, 65535),
      penWidth(1),
      backgroundMode(BackgroundMode::Opaque),
      contextBackground(pixelOf(backColor)) {
    font.setToSystemDefault();
}

// The context belongs to the concrete class; the device only forgets it.
ZGDevice::~ZGDevice() {
    context = nullptr;
}

void ZGDevice::prepareDrawing() {}

ZRectangle ZGDevice::getDeviceRect() {
    return deviceRect;
}

platform::Pixel ZGDevice::pixelOf(const ZColor& color) {
    // The native colour value has red in its low byte; pixels have it in bits 16-23.
    const std::uint32_t native = color.getNativeColor();
    return platform::makePixel(static_cast<std::uint8_t>(native & 0xFFu),
                               static_cast<std::uint8_t>((native >> 8) & 0xFFu),
                               static_cast<std::uint8_t>((native >> 16) & 0xFFu));
}

platform::PixelRect ZGDevice::pixelRectOf(const ZRectangle& rect) {
    return platform::PixelRect{rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight()};
}

bool ZGDevice::beginDrawing() {
    prepareDrawing();
    return context != nullptr;
}

void ZGDevice::setDeviceContext(platform::DrawingContext* newContext) {
    context = newContext;
    if (context == nullptr) return;
    const platform::DeviceFacts& facts = context->deviceFacts();
    deviceRect.set(facts.offsetX, facts.offsetY, facts.width, facts.height);
    // The device's font is realised anew by every text operation, so only the colour is handed
    // over here.
    contextBackground = pixelOf(backColor);
}

void ZGDevice::clearDeviceContext() {
    context = nullptr;
}

void ZGDevice::setBackColor(const ZColor& color) {
    backColor = color;
    if (context != nullptr) contextBackground = pixelOf(color);
}

void ZGDevice::moveTo(const ZPoint& point) {
    if (!beginDrawing()) return;
    context->moveTo(point.getX(), point.getY());
}

void ZGDevice::lineTo(const ZPoint& point) {
    if (!beginDrawing()) return;
    context->lineTo(point.getX(), point.getY(), pixelOf(foreColor), penWidth);
}

void ZGDevice::frameRect(const ZRectangle& rect) {
    if (!beginDrawing()) return;
    context->frameRect(pixelRectOf(rect), pixelOf(foreColor));
}

void ZGDevice::frameRectInColor(const ZRectangle& rect, const ZColor& color) {
    if (!beginDrawing()) return;
    const platform::Pixel pixel = pixelOf(color);
    platform::PixelRect outline = pixelRectOf(rect);
    // Once an outline is empty every further one is too, so a huge pen width ends there.
    for (std::int32_t i = 0; i < penWidth && !outline.empty(); ++i) {
        context->frameRect(outline, pixel);
        outline = platform::PixelRect{outline.left + 1, outline.top + 1, outline.width - 2,
                                      outline.height - 2};
    }
}

void ZGDevice::eraseRect(const ZRectangle& rect) {
    if (!beginDrawing()) return;
    context->fillRect(pixelRectOf(rect), pixelOf(backColor));
}

void ZGDevice::fillRect(const ZRectangle& rect, const ZColor& color) {
    if (!beginDrawing()) return;
    context->fillRect(pixelRectOf(rect), pixelOf(color));
}

void ZGDevice::invertRect(const ZRectangle& rect) {
    if (!beginDrawing()) return;
    context->invertRect(pixelRectOf(rect));
}

void ZGDevice::invertFrame(const ZRectangle& rect) {
    if (!beginDrawing()) return;
    const platform::PixelRect r = pixelRectOf(rect);
    if (r.empty()) return;
    // Top and bottom strips span the full width; the side strips lie between them. A rectangle
    // one pixel high or wide has a single strip there, so no pixel is inverted back.
    context->invertRect(platform::PixelRect{r.left, r.top, r.width, 1});
    if (r.height > 1) context->invertRect(platform::PixelRect{r.left, r.bottom() - 1, r.width, 1});
    if (r.height > 2) {
        context->invertRect(platform::PixelRect{r.left, r.top + 1, 1, r.height - 2});
        if (r.width > 1)
            context->invertRect(platform::PixelRect{r.right() - 1, r.top + 1, 1, r.height - 2});
    }
}

void ZGDevice::drawSunkenFrame(const ZRectangle& rect, bool focus) {
    if (!beginDrawing()) return;
    const ZColor previous = foreColor;
    const long left = rect.getLeft() - 1, top = rect.getTop() - 1;
    const long width = rect.getWidth() + 2, height = rect.getHeight() + 2;

    foreColor = standardColors().shadowGray;
    moveTo(ZPoint(left, top));
    lineTo(ZPoint(left + width - 2, top));
    moveTo(ZPoint(left, top));
    lineTo(ZPoint(left, top + height - 2));

    foreColor = standardColors().white;
    const ZPoint corner(left + width - 1, top + height - 1);
    moveTo(corner);
    lineTo(ZPoint(left + width - 1, top + 1));
    moveTo(corner);
    lineTo(ZPoint(left + 1, top + height - 1));

    if (focus) {
        foreColor = standardColors().black;
        frameRect(rect);
    }
    foreColor = previous;
}

void ZGDevice::drawText(const ZString& text, ZFont& textFont, std::int32_t justification,
                        const ZColor& textColor, const ZColor& textBackColor,
                        const ZRectangle& rect) {
    if (!beginDrawing()) return;
    platform::FontDescription* description = textFont.getNative();
    if (description == nullptr) return;
    description->height =
        platform::fontHeightForPoints(textFont.getSize(), context->deviceFacts().dotsPerInchY);
    description->width = 0;

    platform::TextStyle style;
    style.font = *description;
    style.colour = pixelOf(textColor);
    style.opaque = backgroundMode == BackgroundMode::Opaque;
    style.background = pixelOf(textBackColor);
    style.alignment = platform::alignmentFromJustification(justification);
    // The context's background colour is the back colour only while the text is drawn; the
    // text colour and font are the call's own, so nothing else needs restoring afterwards.
    platform::drawText(*context, text.getText(), static_cast<std::size_t>(text.getLength()),
                       pixelRectOf(rect), style);
}

void ZGDevice::invertCrossHair(const ZPoint&) {
    showNotImplementedBox("ZGDevice::invertCrossHair(const ZPoint& P)");
}

void ZGDevice::drawStyledText(ZStyledText&, const ZRectangle&) {
    showNotImplementedBox("ZGDevice::drawStyledText");
}
