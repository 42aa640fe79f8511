// Text of the platform's own interface through pango on a cairo surface over the pixels.
#include "ui_text.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>

namespace platform::detail {
namespace {

// Framework text is 8-bit; anything that is not valid UTF-8 is taken as Latin-1.
std::string toUtf8(const std::string& text) {
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return text;
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct ObjectDeleter {
    void operator()(void* o) const { g_object_unref(o); }
};

struct Canvas {
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface;
    std::unique_ptr<cairo_t, CairoDeleter> cr;
    std::unique_ptr<PangoLayout, ObjectDeleter> layout;
};

// A cairo context over the pixels (or over a 1 x 1 scratch surface for measuring) with a
// layout in the wanted font.
Canvas makeCanvas(PixelView pixels, const UiTextStyle& style, const std::string& text) {
    Canvas c;
    if (pixels.empty()) {
        c.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1));
    } else {
        c.surface.reset(cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(pixels.pixels), CAIRO_FORMAT_RGB24, pixels.width,
            pixels.height, pixels.stride * 4));
    }
    c.cr.reset(cairo_create(c.surface.get()));
    c.layout.reset(pango_cairo_create_layout(c.cr.get()));
    pango_cairo_context_set_resolution(pango_layout_get_context(c.layout.get()), 96.0);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(pango_layout_get_context(c.layout.get()), options);
    cairo_font_options_destroy(options);
    pango_layout_context_changed(c.layout.get());
    PangoFontDescription* font = pango_font_description_from_string("Sans");
    pango_font_description_set_size(font, style.pointSize * PANGO_SCALE);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(c.layout.get(), font);
    pango_font_description_free(font);
    std::string utf8 = toUtf8(text);
    pango_layout_set_text(c.layout.get(), utf8.data(), static_cast<int>(utf8.size()));
    return c;
}

void setColour(cairo_t* cr, Pixel p) {
    cairo_set_source_rgb(cr, ((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0,
                         (p & 0xFF) / 255.0);
}

}  // namespace

void drawUiTextLine(PixelView pixels, const Rect& box, const std::string& text,
                    const UiTextStyle& style) {
    if (pixels.empty() || box.isEmpty()) return;
    Canvas c = makeCanvas(pixels, style, text);
    pango_layout_set_single_paragraph_mode(c.layout.get(), TRUE);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(c.layout.get(), &w, &h);
    cairo_rectangle(c.cr.get(), box.left, box.top, box.width(), box.height());
    cairo_clip(c.cr.get());
    setColour(c.cr.get(), style.colour);
    cairo_move_to(c.cr.get(), box.left, box.top + (box.height() - h) / 2);
    pango_cairo_show_layout(c.cr.get(), c.layout.get());
    cairo_surface_flush(c.surface.get());
}

int drawUiTextWrapped(PixelView pixels, const Rect& box, const std::string& text,
                      const UiTextStyle& style) {
    if (pixels.empty() || box.isEmpty()) return 0;
    Canvas c = makeCanvas(pixels, style, text);
    pango_layout_set_width(c.layout.get(), box.width() * PANGO_SCALE);
    pango_layout_set_wrap(c.layout.get(), PANGO_WRAP_WORD_CHAR);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(c.layout.get(), &w, &h);
    cairo_rectangle(c.cr.get(), box.left, box.top, box.width(), box.height());
    cairo_clip(c.cr.get());
    setColour(c.cr.get(), style.colour);
    cairo_move_to(c.cr.get(), box.left, box.top);
    pango_cairo_show_layout(c.cr.get(), c.layout.get());
    cairo_surface_flush(c.surface.get());
    return h;
}

void measureUiText(const std::string& text, const UiTextStyle& style, int wrapWidth, int* width,
                   int* height) {
    Canvas c = makeCanvas({}, style, text);
    if (wrapWidth > 0) {
        pango_layout_set_width(c.layout.get(), wrapWidth * PANGO_SCALE);
        pango_layout_set_wrap(c.layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_get_pixel_size(c.layout.get(), width, height);
}

}  // namespace platform::detail
