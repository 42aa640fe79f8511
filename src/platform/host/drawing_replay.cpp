// Replaying a recording context's drawing calls on a cairo context (a printer page of a PDF
// document): rectangles and lines as filled paths, pictures as images, text as text.
#include <cairo.h>

#include <variant>

#include "drawing_record.h"

namespace platform {
namespace {

void setColour(cairo_t* cr, Pixel p) {
    cairo_set_source_rgb(cr, ((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0,
                         (p & 0xFF) / 255.0);
}

void clipTo(cairo_t* cr, const PixelRect& r) {
    cairo_rectangle(cr, r.left, r.top, r.width, r.height);
    cairo_clip(cr);
}

struct Replayer {
    cairo_t* cr;

    void operator()(const DrawingRecord::Fill& f) const {
        setColour(cr, f.colour);
        cairo_rectangle(cr, f.area.left, f.area.top, f.area.width, f.area.height);
        cairo_fill(cr);
    }

    void operator()(const DrawingRecord::Invert& v) const {
        // White in "difference" gives 1 - D: the complement, as the pixel code inverts.
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
        setColour(cr, 0xFFFFFF);
        cairo_rectangle(cr, v.area.left, v.area.top, v.area.width, v.area.height);
        cairo_fill(cr);
        cairo_restore(cr);
    }

    void operator()(const DrawingRecord::Shape& s) const {
        if (s.count < 3) return;
        cairo_save(cr);
        clipTo(cr, s.clip);
        setColour(cr, s.colour);
        cairo_move_to(cr, s.x[0], s.y[0]);
        for (int i = 1; i < s.count; ++i) cairo_line_to(cr, s.x[i], s.y[i]);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }

    void operator()(const DrawingRecord::Image& m) const {
        if (m.pixels.empty()) return;
        cairo_surface_t* block = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<Pixel*>(m.pixels.data())),
            CAIRO_FORMAT_ARGB32, m.width, m.height, m.width * static_cast<int>(sizeof(Pixel)));
        if (cairo_surface_status(block) == CAIRO_STATUS_SUCCESS) {
            cairo_save(cr);
            clipTo(cr, m.clip);
            cairo_translate(cr, m.toLeft, m.toTop);
            cairo_scale(cr, static_cast<double>(m.toWidth) / m.fromWidth,
                        static_cast<double>(m.toHeight) / m.fromHeight);
            cairo_set_source_surface(cr, block, m.offsetX, m.offsetY);
            // Nearest neighbour, as the pixel code stretches; nothing beyond the block.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_NONE);
            switch (m.op) {
                case RasterOp::Copy:
                    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
                    break;
                case RasterOp::MergePaint:  // the block holds ~S: max(D, ~S) = D | ~S on masks
                    cairo_set_operator(cr, CAIRO_OPERATOR_LIGHTEN);
                    break;
                case RasterOp::And:  // min(D, S) = D & S on masks
                    cairo_set_operator(cr, CAIRO_OPERATOR_DARKEN);
                    break;
            }
            cairo_rectangle(cr, m.offsetX, m.offsetY, m.width, m.height);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(block);
    }

    void operator()(const DrawingRecord::Text& t) const { replayText(t, cr); }
};

}  // namespace

void replayRecording(const DrawingRecord& record, cairo_t* cr) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (const DrawingRecord::Command& command : record.commands) std::visit(Replayer{cr}, command);
    cairo_restore(cr);
}

}  // namespace platform
