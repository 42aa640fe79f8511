// ZGDevice: the drawing surface every window, bitmap and printer page derives from: fore and back
// colour, pen width and font, and the drawing operations over an attached platform context.
//
// The concrete class owns its platform::DrawingContext and attaches it with setDeviceContext
// (a window's client area, a bitmap's pixels, a printer page at 600 dots per inch); it detaches
// it with clearDeviceContext before releasing it. The device never deletes the context. Without
// a context every drawing operation does nothing.
//
// The device also keeps the state a GDI context keeps between calls: the background mode
// (opaque or transparent, which decides whether drawText fills its rectangle first) and the
// context's background colour. It stays with the device across attached contexts.
#pragma once
#include <cstdint>

#include "ZColor.h"
#include "ZFont.h"
#include "ZPoint.h"
#include "ZRectangle.h"
#include "ZString.h"
#include "ZThing.h"
#include "drawing.h"
#include "pixels.h"

class ZStyledText;

class ZGDevice : public ZThing {
  public:
    enum class BackgroundMode { Opaque, Transparent };

    ZGDevice();
    ~ZGDevice() override;

    // Called first by every drawing operation; the framework's devices need nothing here.
    virtual void prepareDrawing();
    // The drawable area.
    virtual ZRectangle getDeviceRect();

    // Attaches `context` (null attaches none). A real context sets deviceRect from its device
    // facts (physical offset, drawable width and height) and receives the back colour.
    void setDeviceContext(platform::DrawingContext* context);
    void clearDeviceContext();
    platform::DrawingContext* getDeviceContext() const { return context; }
    bool hasDeviceContext() const { return context != nullptr; }

    void moveTo(const ZPoint& point);
    // Solid line of penWidth in foreColor from the pen position; the end point is not drawn.
    void lineTo(const ZPoint& point);
    void frameRect(const ZRectangle& rect);
    // penWidth nested one-pixel outlines, each one pixel inside the previous.
    void frameRectInColor(const ZRectangle& rect, const ZColor& color);
    void eraseRect(const ZRectangle& rect);
    void fillRect(const ZRectangle& rect, const ZColor& color);
    void invertRect(const ZRectangle& rect);
    // The one-pixel outline inverted, no pixel of it twice.
    void invertFrame(const ZRectangle& rect);
    // The bevel around `rect` (shadow grey top and left, white bottom and right), with a black
    // focus outline on `rect` itself when `focus` is set.
    void drawSunkenFrame(const ZRectangle& rect, bool focus);
    // Word-wrapped text in `rect`. The font is sized for this context's resolution, and that
    // height stays in the font's native description. Nothing without a native description.
    void drawText(const ZString& text, ZFont& font, std::int32_t justification,
                  const ZColor& textColor, const ZColor& backColor, const ZRectangle& rect);
    void invertCrossHair(const ZPoint& point);
    void drawStyledText(ZStyledText& text, const ZRectangle& rect);

    void setForeColor(const ZColor& color) { foreColor = color; }
    const ZColor& getForeColor() const { return foreColor; }
    // Records the colour and, with a context, makes it the context's background colour.
    void setBackColor(const ZColor& color);
    const ZColor& getBackColor() const { return backColor; }
    void setPenWidth(std::int32_t width) { penWidth = width; }
    std::int32_t getPenWidth() const { return penWidth; }
    void setFont(const ZFont& newFont) { font.copyFrom(newFont); }
    ZFont& getFont() { return font; }

    void setBackgroundMode(BackgroundMode mode) { backgroundMode = mode; }
    BackgroundMode getBackgroundMode() const { return backgroundMode; }
    // The background colour last handed to the context (as a pixel value).
    platform::Pixel getContextBackground() const { return contextBackground; }

    // A colour as the platform's pixels hold it (0x00RRGGBB).
    static platform::Pixel pixelOf(const ZColor& color);
    static platform::PixelRect pixelRectOf(const ZRectangle& rect);

  protected:
    // Whether a drawing operation may go on: prepareDrawing, then a context must be attached.
    bool beginDrawing();

  private:
    platform::DrawingContext* context;
    ZColor foreColor;
    ZColor backColor;
    ZFont font;
    ZRectangle deviceRect;
    std::int32_t penWidth;
    BackgroundMode backgroundMode;
    platform::Pixel contextBackground;
};
