// Inside the platform layer only (it names cairo types): the drawing calls a recording context
// keeps (drawing.h), and their replay on a cairo context whose user space is the target's pixels.
#pragma once
#include <cairo.h>

#include <string>
#include <variant>
#include <vector>

#include "drawing.h"
#include "fonts.h"
#include "pixels.h"
#include "text.h"

namespace platform {

struct DrawingRecord {
    // Every command is in target pixels and already cut to what the pixel code would touch;
    // `clip` is the context's clip at the time of the call.
    struct Fill {
        PixelRect area;
        Pixel colour;
    };
    struct Invert {
        PixelRect area;
    };
    // A convex polygon (a line drawn with a square pen: the hull of the pen at both ends).
    struct Shape {
        double x[8];
        double y[8];
        int count;
        Pixel colour;
        PixelRect clip;
    };
    // A block of source pixels, copied at the time of the call (the source may change later).
    // The source rectangle of the call is `fromWidth` x `fromHeight`; the copied block is the
    // part of it inside the source, at (offsetX, offsetY) in it. It lands scaled (nearest
    // neighbour) in the destination rectangle at (toLeft, toTop), toWidth x toHeight.
    struct Image {
        std::vector<Pixel> pixels;  // cairo ARGB32, opaque
        int width = 0;
        int height = 0;
        int offsetX = 0;
        int offsetY = 0;
        int fromWidth = 0;
        int fromHeight = 0;
        double toLeft = 0;
        double toTop = 0;
        int toWidth = 0;
        int toHeight = 0;
        RasterOp op = RasterOp::Copy;
        PixelRect clip;
    };
    struct Text {
        std::string text;  // 8-bit, code page 1252, as given
        FontDescription font;
        Pixel colour = 0;
        TextAlignment alignment = TextAlignment::Left;
        PixelRect box;   // where the lines are laid out
        PixelRect clip;  // the box cut to the context's clip
    };
    using Command = std::variant<Fill, Invert, Shape, Image, Text>;

    std::vector<Command> commands;
};

// Replays the commands in order. Fills, polygons and text are drawn as vectors; images as
// images (not smoothed); inversion, and the two mask steps of a masked transfer, through the
// blend modes that give the same result on black and white (difference, lighten, darken).
void replayRecording(const DrawingRecord& record, cairo_t* cr);

// One recorded text, laid out exactly as drawText lays it out into pixels (text.cpp).
void replayText(const DrawingRecord::Text& text, cairo_t* cr);

}  // namespace platform
