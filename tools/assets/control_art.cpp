// The value field's arrow bitmaps in the look of the other controls (grey face, bevelled edge,
// black triangle; pressed: a flat edge and the triangle one pixel down and right), and the two
// icon groups: the game's (the top) and the framework's default (a window).
#include <cmath>

#include "pictures.h"
#include "piece_art.h"

namespace art {

namespace {

constexpr std::uint32_t kFace = 0xC0C0C0, kLight = 0xDFDFDF, kHighlight = 0xFFFFFF,
                        kShadow = 0x808080, kDarkShadow = 0x000000;

void frameRect(Image& img, int x0, int y0, int x1, int y1, std::uint32_t tl, std::uint32_t br) {
    for (int x = x0; x <= x1; ++x) {
        img.at(x, y0) = tl;
        img.at(x, y1) = br;
    }
    for (int y = y0; y <= y1; ++y) {
        img.at(x0, y) = tl;
        img.at(x1, y) = br;
    }
    img.at(x1, y0) = br;  // the corners go to the shadow, as on the real controls
    img.at(x0, y1) = br;
}

}  // namespace

Image drawValueArrow(int style, int which) {
    const int w = style == 0 ? 16 : 11, h = style == 0 ? 16 : 9;
    const bool up = which < 2, pressed = which % 2 == 1;
    Image img(w, h, kFace);
    if (pressed) {
        frameRect(img, 0, 0, w - 1, h - 1, kShadow, kShadow);
    } else {
        frameRect(img, 0, 0, w - 1, h - 1, kLight, kDarkShadow);
        frameRect(img, 1, 1, w - 2, h - 2, kHighlight, kShadow);
    }
    // The triangle: 4 rows (7 wide at the base) on the big arrow, 3 rows (5 wide) on the small.
    const int rows = style == 0 ? 4 : 3;
    const int cx = style == 0 ? 7 : 5;
    const int top = style == 0 ? 6 : 3;
    const int shift = pressed ? 1 : 0;
    for (int r = 0; r < rows; ++r) {
        int half = up ? r : rows - 1 - r;
        for (int x = cx - half; x <= cx + half; ++x) img.at(x + shift, top + r + shift) = kBlack;
    }
    return img;
}

namespace {
// The game's icon, the top, on a square alpha canvas of any size (the smallest fills it more).
void paintGameIcon(Canvas& c) {
    const int size = c.width();
    double r = size * (size == 16 ? 0.47 : 0.43);
    if (size > 16) drawSoftShadow(c.cr(), size * 0.54, size * 0.57, r * 1.02, r * 1.02, 0.5);
    drawPiece(c.cr(), size * (size == 16 ? 0.5 : 0.48), size * (size == 16 ? 0.5 : 0.47), r, 0.4);
}
}  // namespace

std::vector<IconImage> drawGameIcon() {
    std::vector<IconImage> out;
    for (int size : {16, 32, 48}) {
        Canvas c(size, size, true);
        paintGameIcon(c);
        out.push_back(iconFromCanvas(c));
    }
    return out;
}

bool writeGameIconPngs(const std::string& folder, const std::string& name) {
    for (int size : {16, 32, 48, 256}) {
        const std::string dir =
            folder + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        if (!makeFolders(dir)) return false;
        Canvas c(size, size, true);
        paintGameIcon(c);
        cairo_surface_flush(c.surface());
        const std::string path = dir + "/" + name + ".png";
        if (cairo_surface_write_to_png(c.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS)
            return false;
    }
    return true;
}

std::vector<IconImage> drawFrameworkIcon() {
    std::vector<IconImage> out;
    for (int size : {16, 32, 48}) {
        Canvas c(size, size, true);
        cairo_t* cr = c.cr();
        double u = size / 16.0;
        // A window: grey frame, blue caption, white client with three simple shapes.
        cairo_rectangle(cr, 0.5 * u, 1.5 * u, 15 * u, 13 * u);
        setColour(cr, kFace);
        cairo_fill_preserve(cr);
        setColour(cr, 0x000000);
        cairo_set_line_width(cr, std::max(1.0, u * 0.7));
        cairo_stroke(cr);
        cairo_rectangle(cr, 1.5 * u, 2.5 * u, 13 * u, 3 * u);
        setColour(cr, 0x000080);
        cairo_fill(cr);
        cairo_rectangle(cr, 1.5 * u, 6.5 * u, 13 * u, 7 * u);
        setColour(cr, 0xFFFFFF);
        cairo_fill(cr);
        cairo_arc(cr, 4.5 * u, 10 * u, 2 * u, 0, 2 * M_PI);
        setColour(cr, 0xD02020);
        cairo_fill(cr);
        cairo_rectangle(cr, 7 * u, 8 * u, 3.5 * u, 3.5 * u);
        setColour(cr, 0x20A040);
        cairo_fill(cr);
        cairo_move_to(cr, 11 * u, 12 * u);
        cairo_line_to(cr, 14 * u, 12 * u);
        cairo_line_to(cr, 12.5 * u, 8 * u);
        cairo_close_path(cr);
        setColour(cr, 0xE0B000);
        cairo_fill(cr);
        out.push_back(iconFromCanvas(c));
    }
    return out;
}

}  // namespace art
