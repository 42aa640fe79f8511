// kolbi_level_sheets: one PNG per world showing its ten levels drawn with the world's tiles, for
// reviewing the level designs at a glance.
//   kolbi_level_sheets --out <folder> <level.txt>...
// writes <folder>/levels-world<N>.png for every world that has a level among the files.
#include <cairo.h>

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "level_source.h"
#include "pictures.h"
#include "tile_art.h"

namespace {

constexpr int kBoardWidth = kBoardColumns * kCellSize;  // 640
constexpr int kBoardHeight = kBoardRows * kCellSize;    // 416
constexpr int kBoardTop = 48;                           // the board's top row in the game window
constexpr double kScale = 0.5;
constexpr int kMargin = 16;
constexpr int kLabel = 22;
constexpr int kHeader = 44;
// Columns times rows must stay 10: main files each level under (number - 1) % 10, and writeSheet
// steps its numbers by 10 per world.
constexpr int kColumns = 2;
constexpr int kRows = 5;

// The tile picture that shows a code on the board (animated tiles: their first picture).
bool pictureOf(ObjectCode code, tileart::TilePicture& picture) {
    // Indexed by the code's own value, so the order has to follow ObjectCode. The two null entries
    // belong to codes below Field, which the range test turns away before the lookup.
    static const char* const names[] = {nullptr,  nullptr,   "FIELD", "HFIELD", "ICE",    "PYRAMID",
                                        "HOLEIN", "HOLEOUT", "EATER", "SLIDER", "SLIDEL", "SLIDEU",
                                        "SLIDED", "TELE",    "START", "END",    "SPEED",  "JUMP",
                                        "NRG",    "STOP",    "LIFE"};
    // On false the picture is left untouched, and drawBoard skips the cell so that the background
    // shows through.
    if (code < Field || code > Life) return false;
    picture = tileart::TilePicture{names[code], 1};
    return true;
}

// What shows through the gaps: the game's own background, the part behind the board.
void drawVoid(cairo_t* cr) {
    // Drawn on the first call and kept, so all boards of all sheets share one background.
    static const art::Image back = art::drawBack();
    // Shifted up by 48 so that row 48 of the window picture falls on row 0 of the board.
    art::paintImage(cr, back, 0, -kBoardTop);
}

// Draws the board at full size; writeSheet scales it down. The caller owns the returned surface
// and must destroy it.
cairo_surface_t* drawBoard(const leveltext::Grid& cells, int world) {
    cairo_surface_t* board =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kBoardWidth, kBoardHeight);
    cairo_t* cr = cairo_create(board);
    drawVoid(cr);
    for (int i = 0; i < kBoardCells; ++i) {
        tileart::TilePicture picture;
        if (!pictureOf(cells[static_cast<std::size_t>(i)], picture)) continue;
        // The save and restore pair belongs to each cell: a cairo clip can only shrink, so without
        // the restore the next cell would be clipped away, and the translations would add up.
        cairo_save(cr);
        cairo_translate(cr, (i % kBoardColumns) * kCellSize, (i / kBoardColumns) * kCellSize);
        cairo_rectangle(cr, 0, 0, kCellSize, kCellSize);
        cairo_clip(cr);
        tileart::drawTilePicture(cr, world, picture);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return board;
}

// Draws in the context's current colour, so set that first; y is the baseline of the letters, not
// their top.
void text(cairo_t* cr, double x, double y, double size, bool bold, const std::string& s) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.c_str());
}

// Slots holds ten borrowed pointers in level order, null where the world has no usable level.
bool writeSheet(int world, const std::vector<const leveltext::Level*>& slots,
                const std::string& folder) {
    const int cellW = static_cast<int>(kBoardWidth * kScale),
              cellH = static_cast<int>(kBoardHeight * kScale);
    // With boards halved to 320 x 208 this gives 16 + 2 * 336 = 688 wide and 44 + 5 * 246 = 1274
    // high.
    const int width = kMargin + kColumns * (cellW + kMargin);
    const int height = kHeader + kRows * (kLabel + cellH + kMargin);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.93, 0.92, 0.89);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.18);
    text(cr, kMargin, 30, 20, true,
         "World " + std::to_string(world) + ": " + tileart::worldName(world));

    for (int k = 0; k < kColumns * kRows; ++k) {
        // Slots fill row by row: k = 3 is the second column of the second row, at x = 352, y =
        // 290, and in world 2 it is level 14.
        const double x = kMargin + (k % kColumns) * (cellW + kMargin);
        const double y = kHeader + (k / kColumns) * (kLabel + cellH + kMargin);
        const int number = (world - 1) * 10 + k + 1;
        const leveltext::Level* level = slots[static_cast<std::size_t>(k)];
        cairo_set_source_rgb(cr, 0.15, 0.15, 0.18);
        std::string label = std::to_string(number);
        if (level && !level->title.empty()) label += "  " + level->title;
        if (!level) label += "  (missing)";
        text(cr, x, y + kLabel - 7, 13, level != nullptr, label);
        const double top = y + kLabel;
        if (!level) {
            // Half-pixel offsets centre the one-pixel line on whole pixels, which keeps it sharp.
            cairo_rectangle(cr, x + 0.5, top + 0.5, cellW - 1, cellH - 1);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            continue;
        }
        cairo_surface_t* board = drawBoard(level->cells, world);
        cairo_save(cr);
        // Translating before scaling keeps x and top in sheet pixels. The source is set after
        // both, because cairo fixes its place by the transformation in force at that moment.
        cairo_translate(cr, x, top);
        cairo_scale(cr, kScale, kScale);
        cairo_set_source_surface(cr, board, 0, 0);
        // The filter belongs to the pattern that the line above has just made, so it can't be set
        // earlier.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(board);
        cairo_set_source_rgb(cr, 0.15, 0.15, 0.18);
        // Runs half a pixel outside the picture, so the frame covers none of the board.
        cairo_rectangle(cr, x - 0.5, top - 0.5, cellW + 1, cellH + 1);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    std::string path = folder + "/levels-world" + std::to_string(world) + ".png";
    // A sheet surface that could not be created also shows up as a failed status here.
    cairo_status_t status = cairo_surface_write_to_png(sheet, path.c_str());
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::cerr << path << ": " << cairo_status_to_string(status) << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    std::vector<std::string> files;
    if (!leveltext::readToolArguments(argc, argv, "kolbi_level_sheets", folder, files)) return 2;
    std::vector<leveltext::Level> levels;
    std::vector<leveltext::Problem> problems;
    leveltext::loadLevels(files, levels, problems);
    // A sheet is for looking: a level with a problem is shown missing, and the problem reported.
    for (const leveltext::Problem& p : problems) std::cerr << p.describe() << '\n';
    bool ok = true;
    for (int world = 1; world <= tileart::kWorldCount; ++world) {
        // These point into levels, which must not grow or move while the sheets are drawn.
        std::vector<const leveltext::Level*> slots(kColumns * kRows, nullptr);
        bool any = false;
        for (const leveltext::Level& level : levels)
            if ((level.number - 1) / 10 + 1 == world) {
                // Level 20 gives world 2, slot 9; level 21 gives world 3, slot 0.
                slots[static_cast<std::size_t>((level.number - 1) % 10)] = &level;
                any = true;
            }
        // writeSheet stands before ok so that it still runs after an earlier sheet has failed.
        if (any) ok = writeSheet(world, slots, folder) && ok;
    }
    // Only a failed sheet gives status 1; problems in the levels do not change it.
    return ok ? 0 : 1;
}
