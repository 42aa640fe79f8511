// Text in the pictures, through pango on cairo.
#include "text_art.h"

#include <pango/pangocairo.h>

#include "art_kit.h"

namespace art {

namespace {

// The layout with hinting off and grey antialiasing, so that glyph shapes and metrics do not
// follow the desktop's font settings.
PangoLayout* makeLayout(cairo_t* cr, const char* text, const TextStyle& style) {
    // The context belongs to the layout, so the options set through it affect this text alone.
    // They are copied in, which is why the options object can be destroyed straight away.
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoContext* context = pango_layout_get_context(layout);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // At 72 dots per inch one point equals one pixel, so a size given in points inside the markup
    // comes out as that many pixels.
    pango_cairo_context_set_resolution(context, 72.0);
    pango_layout_context_changed(layout);

    PangoFontDescription* desc = pango_font_description_from_string(style.font);
    // An absolute size ignores the resolution and replaces any size in the font string. Pango
    // counts in 1/1024 units: 12 pixels become 12288.
    pango_font_description_set_absolute_size(desc, style.pixelSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    if (style.width > 0) {
        pango_layout_set_width(layout, static_cast<int>(style.width * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    }
    pango_layout_set_alignment(layout, style.align == Align::Centre  ? PANGO_ALIGN_CENTER
                                       : style.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_LEFT);
    if (style.lineSpacing != 0)
        pango_layout_set_spacing(layout, static_cast<int>(style.lineSpacing * PANGO_SCALE));
    // The text is parsed as markup, so a literal ampersand or less-than sign must be escaped. The
    // -1 means the string ends at its null byte.
    pango_layout_set_markup(layout, text, -1);
    // The caller owns this reference and must release it with g_object_unref.
    return layout;
}

// Without a wrap width pango has no box to align in, so x is shifted by hand: centred text 80
// pixels wide at x = 100 starts at 60, right-aligned at 20. With a width, x stays the left edge of
// the box.
void place(cairo_t* cr, PangoLayout* layout, double x, double y, const TextStyle& style) {
    if (style.width <= 0 && style.align != Align::Left) {
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        double w = static_cast<double>(logical.width) / PANGO_SCALE;
        x -= style.align == Align::Centre ? w / 2 : w;
    }
    cairo_move_to(cr, x, y);
}

}  // namespace

// Save and restore bring back the colour, but cairo does not save the path, so a path the caller
// has begun should not be expected to survive.
double drawText(cairo_t* cr, const char* text, double x, double y, const TextStyle& style) {
    PangoLayout* layout = makeLayout(cr, text, style);
    cairo_save(cr);
    setColour(cr, style.colour);
    place(cr, layout, x, y, style);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return static_cast<double>(logical.height) / PANGO_SCALE;
}

void measureText(cairo_t* cr, const char* text, const TextStyle& style, double* width,
                 double* height) {
    PangoLayout* layout = makeLayout(cr, text, style);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    // These are logical extents, built from advances and line heights rather than inked pixels.
    // Either pointer may be null.
    if (width != nullptr) *width = static_cast<double>(logical.width) / PANGO_SCALE;
    if (height != nullptr) *height = static_cast<double>(logical.height) / PANGO_SCALE;
    g_object_unref(layout);
}

// Only the path changes here: the style's colour is unused, and the caller does the filling or
// stroking.
void textPath(cairo_t* cr, const char* text, double x, double y, const TextStyle& style) {
    PangoLayout* layout = makeLayout(cr, text, style);
    place(cr, layout, x, y, style);
    pango_cairo_layout_path(cr, layout);
    g_object_unref(layout);
}

}  // namespace art
