// Contact sheets of the tile art for review: one PNG per world with every picture enlarged and
// named, and a sample board of that world's tiles as they sit together in play.
//
// Usage: kolbi_tile_sheets <output folder>   (writes world<N>-<name>.png)
#include <cairo.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "tile_art.h"

namespace {

constexpr int kZoom = 3;
constexpr int kColumns = 11;
constexpr int kCell = tileart::kTileSize * kZoom;
constexpr int kPad = 10;
constexpr int kLabel = 16;
constexpr int kBoardZoom = 2;

// The sample board: every kind at least once, with runs of floor, rough floor and ice so that
// seams show. ' ' is a gap.
const char* const kBoard[] = {
    "SFFHHH IIP", "FFFHHH IIP", "F>>vF  PPF", "F^Fv TFEEX", "Fsjnxl FEE", "OFFFFo FFF",
};
// Must match kBoard, whose strings are read by index with no check for their end: 6 rows of
// exactly 10 characters.
constexpr int kBoardColumns = 10, kBoardRows = 6;

struct Kind {
    // Compared with case, so 'O' and 'o' or 'S' and 's' are different kinds.
    char key;
    const char* base;
    int frames;
};
const Kind kKinds[] = {
    {'F', "FIELD", 1},  {'H', "HFIELD", 1},  {'I', "ICE", 1},    {'P', "PYRAMID", 1},
    {'O', "HOLEIN", 1}, {'o', "HOLEOUT", 1}, {'E', "EATER", 8},  {'>', "SLIDER", 1},
    {'<', "SLIDEL", 1}, {'^', "SLIDEU", 1},  {'v', "SLIDED", 1}, {'T', "TELE", 1},
    {'S', "START", 1},  {'X', "END", 8},     {'s', "SPEED", 8},  {'j', "JUMP", 8},
    {'n', "NRG", 8},    {'x', "STOP", 1},    {'l', "LIFE", 8},
};

// What shows through the gaps in the game: a dark backdrop.
void drawGap(cairo_t* cr, double x, double y, double size) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + size, y + size);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.06, 0.06, 0.09);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.02, 0.02, 0.04);
    cairo_rectangle(cr, x, y, size, size);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only ours.
    cairo_pattern_destroy(g);
}

void drawTileAt(cairo_t* cr, int world, const tileart::TilePicture& p, double x, double y,
                double zoom) {
    cairo_save(cr);
    // Translating before scaling keeps x and y in sheet pixels; the restore stops the zoom from
    // reaching later drawing.
    cairo_translate(cr, x, y);
    cairo_scale(cr, zoom, zoom);
    tileart::drawTilePicture(cr, world, p);
    cairo_restore(cr);
}

void text(cairo_t* cr, double x, double y, double size, bool bold, const std::string& s) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    // y is the baseline, not the top of the text, and the colour is whatever source the caller
    // set.
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.c_str());
}

bool writeSheet(int world, const std::string& folder) {
    int count = 0;
    const tileart::TilePicture* pictures = tileart::allTilePictures(&count);
    // Rounds up so that a part-filled last row counts: 22 pictures need 2 rows, 23 need 3.
    int rows = (count + kColumns - 1) / kColumns;
    int gridW = kColumns * (kCell + kPad) - kPad;
    int gridH = rows * (kCell + kLabel + kPad);
    int boardH = kBoardRows * tileart::kTileSize * kBoardZoom;
    int width = gridW + 2 * kPad, top = 44;
    int height = top + gridH + 30 + boardH + kPad;

    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.23, 0.23, 0.25);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    text(cr, kPad, 30, 22, true,
         "World " + std::to_string(world) + ": " + tileart::worldName(world));

    for (int i = 0; i < count; ++i) {
        // i % kColumns is the column and i / kColumns the row: picture 12 sits in column 1 of row
        // 1, both counted from 0. The label goes in the strip below.
        double x = kPad + (i % kColumns) * (kCell + kPad);
        double y = top + (i / kColumns) * (kCell + kLabel + kPad);
        drawTileAt(cr, world, pictures[i], x, y, kZoom);
        cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
        text(cr, x, y + kCell + 12, 11, false,
             std::string(pictures[i].base) + std::to_string(pictures[i].number));
    }

    // The board starts 26 below the grid with its heading in between; `height` reserves 30, so 4 +
    // kPad = 14 pixels remain underneath.
    double bx = kPad, by = top + gridH + 26;
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    text(cr, bx, by - 8, 13, true, "Sample board");
    for (int r = 0; r < kBoardRows; ++r)
        for (int col = 0; col < kBoardColumns; ++col) {
            double x = bx + col * tileart::kTileSize * kBoardZoom;
            double y = by + r * tileart::kTileSize * kBoardZoom;
            char key = kBoard[r][col];
            const Kind* kind = nullptr;
            for (const Kind& k : kKinds)
                if (k.key == key) kind = &k;
            // A character with no entry in kKinds is a gap, which is how the spaces work.
            if (!kind) {
                drawGap(cr, x, y, tileart::kTileSize * kBoardZoom);
                continue;
            }
            // Animated kinds show different frames so the sheet shows their range.
            int number = kind->frames == 1 ? 1 : 1 + (col * 3 + r * 5) % kind->frames;
            // Neighbours in a row are 3 frames apart: the two 'E' tiles in row 3, columns 7 and 8,
            // get frames 1 + 36 % 8 = 5 and 1 + 39 % 8 = 8.
            drawTileAt(cr, world, {kind->base, number}, x, y, kBoardZoom);
        }

    std::string name = tileart::worldName(world);
    // The cast matters because tolower is undefined for negative char values.
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::string path = folder + "/world" + std::to_string(world) + "-" + name + ".png";
    cairo_destroy(cr);
    cairo_surface_flush(s);
    // A missing folder shows up here as a failed write; the surface is released either way.
    bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    if (!ok) std::fprintf(stderr, "kolbi_tile_sheets: cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kolbi_tile_sheets <output folder>\n");
        return 2;
    }
    // writeSheet stands left of the &&, so after one world fails the others are still written, and
    // the exit code is 1.
    bool ok = true;
    for (int world = 1; world <= tileart::kWorldCount; ++world)
        ok = writeSheet(world, argv[1]) && ok;
    return ok ? 0 : 1;
}
