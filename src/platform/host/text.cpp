// Word-wrapped text through pango on a cairo surface laid over the visible part of the target.
#include "text.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "drawing_record.h"
#include "font_engine.h"

namespace platform {
namespace {

// The layout and the text buffer are kept between calls: drawing the same kind of text every
// frame reuses them.
struct TextLayout {
    PangoLayout* layout = nullptr;
    std::string utf8;
    TextLayout() {
        layout = pango_layout_new(fontengine::context());
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
        pango_layout_set_spacing(layout, 0);
    }
    ~TextLayout() { g_object_unref(layout); }
};

TextLayout& textLayout() {
    static TextLayout t;
    return t;
}

PangoAlignment pangoAlignment(TextAlignment a) {
    switch (a) {
        case TextAlignment::Centre:
            return PANGO_ALIGN_CENTER;
        case TextAlignment::Right:
            return PANGO_ALIGN_RIGHT;
        case TextAlignment::Left:
            break;
    }
    return PANGO_ALIGN_LEFT;
}

}  // namespace

namespace {
// Lays the text out in the shared layout as drawText does.
PangoLayout* layOut(const fontengine::RealisedFont& font, const char* text, std::size_t length,
                    int width, TextAlignment alignment) {
    TextLayout& t = textLayout();
    fontengine::toUtf8(text, length, t.utf8);
    PangoLayout* layout = t.layout;
    pango_layout_set_font_description(layout, font.description);
    pango_layout_set_attributes(layout, font.attributes);
    pango_layout_set_width(layout, width > 0 ? width * PANGO_SCALE : -1);
    pango_layout_set_alignment(layout, pangoAlignment(alignment));
    pango_layout_set_text(layout, t.utf8.data(), static_cast<int>(t.utf8.size()));
    return layout;
}
}  // namespace

TextExtent measureText(const FontDescription& font, const char* text, std::size_t length,
                       int wrapWidth) {
    TextExtent extent;
    if (text == nullptr || length == 0) return extent;
    fontengine::RealisedFont& realised = fontengine::realise(font);
    PangoLayout* layout = layOut(realised, text, length, wrapWidth, TextAlignment::Left);
    extent.lines = pango_layout_get_line_count(layout);
    extent.height = extent.lines * realised.metrics.height;
    // The widest line: its logical extent, which counts a word wider than the box whole.
    for (int i = 0; i < extent.lines; ++i) {
        PangoRectangle logical;
        pango_layout_line_get_pixel_extents(pango_layout_get_line_readonly(layout, i), nullptr,
                                            &logical);
        extent.width = std::max(extent.width, logical.width);
    }
    return extent;
}

void drawText(DrawingContext& context, const char* text, std::size_t length, const PixelRect& box,
              const TextStyle& style) {
    if (!context.hasTarget() || box.empty()) return;
    // The box in target pixels, and the part of it that can be seen.
    const long long left = static_cast<long long>(box.left) + context.originX();
    const long long top = static_cast<long long>(box.top) + context.originY();
    if (left < INT_MIN / 2 || left > INT_MAX / 2 || top < INT_MIN / 2 || top > INT_MAX / 2) return;
    const PixelRect inTarget{static_cast<int>(left), static_cast<int>(top), box.width, box.height};
    const PixelRect visible = intersectRects(inTarget, context.clip());
    if (visible.empty()) return;
    if (style.opaque) context.fillRect(box, style.background);
    if (text == nullptr || length == 0) return;

    if (DrawingRecord* record = context.recording()) {
        DrawingRecord::Text kept;
        kept.text.assign(text, length);
        kept.font = style.font;
        kept.colour = style.colour;
        kept.alignment = style.alignment;
        kept.box = inTarget;
        kept.clip = visible;
        record->commands.emplace_back(std::move(kept));
        return;
    }

    PangoLayout* layout =
        layOut(fontengine::realise(style.font), text, length, box.width, style.alignment);

    // A surface over just the visible pixels: cairo cannot touch anything else.
    const PixelView& target = context.pixels();
    Pixel* first = target.row(visible.top) + visible.left;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(first), CAIRO_FORMAT_RGB24, visible.width, visible.height,
        target.stride * static_cast<int>(sizeof(Pixel)));
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_t* cr = cairo_create(surface);
        cairo_translate(cr, inTarget.left - visible.left, inTarget.top - visible.top);
        const Pixel c = style.colour;
        cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                             (c & 0xFF) / 255.0);
        pango_cairo_show_layout(cr, layout);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    cairo_surface_destroy(surface);

    context.reportDamage(visible);
    // cairo may leave its own value in the unused top byte; the platform's pixels keep it 0.
    for (int y = 0; y < visible.height; ++y) {
        Pixel* row = target.row(visible.top + y) + visible.left;
        for (int x = 0; x < visible.width; ++x) row[x] &= 0x00FFFFFFu;
    }
}

// The same layout as drawText, shown as text (a PDF keeps the glyphs, not pixels of them).
void replayText(const DrawingRecord::Text& t, cairo_t* cr) {
    if (t.text.empty() || t.box.empty() || t.clip.empty()) return;
    PangoLayout* layout =
        layOut(fontengine::realise(t.font), t.text.data(), t.text.size(), t.box.width, t.alignment);
    cairo_save(cr);
    cairo_rectangle(cr, t.clip.left, t.clip.top, t.clip.width, t.clip.height);
    cairo_clip(cr);
    cairo_translate(cr, t.box.left, t.box.top);
    const Pixel c = t.colour;
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                         (c & 0xFF) / 255.0);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
}

}  // namespace platform
