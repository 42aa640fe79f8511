// Contact sheets: the piece's frames, enlarged, over a floor tile and as masks.
#include "sheets.h"

#include <string>

#include "art_kit.h"
#include "piece_art.h"
#include "text_art.h"
#include "tile_art.h"

namespace art {

namespace {

// The frame composed over the ground exactly as the game's mask drawing does it.
Image composeOver(const MaskedImage& frame, const Image& ground) {
    // Where the mask is black, its inverse turns the ground white and the AND leaves the picture's
    // pixel. Where the mask is white, the ground passes the OR unchanged and the AND keeps it
    // whole only if the picture is white there. So 0x336699 under mask 0xFFFFFF and picture
    // 0xFFFFFF stays 0x336699. The ground sets the loop's length, so frame and mask must have its
    // dimensions.
    Image out = ground;
    for (std::size_t i = 0; i < out.pixels.size(); ++i)
        out.pixels[i] =
            (out.pixels[i] | (~frame.mask.pixels[i] & 0xFFFFFF)) & frame.image.pixels[i];
    return out;
}

Image floorTile() {
    Canvas c(32, 32);
    tileart::drawTilePicture(c.cr(), 1, tileart::TilePicture{"FIELD", 1});
    return c.toImage();
}

}  // namespace

bool writePieceSheet(const std::string& path) {
    // A cell is 96 pixels, so a row takes 2 * 96 + 6 + 26 = 224: the picture, the mask from 98
    // down, and the frame number at 198. A change to these offsets below must still fit the row
    // height.
    const int scale = 3, cell = 32 * scale, gap = 6, labelWidth = 110, top = 56;
    const int rowHeight = 2 * cell + gap + 26;
    const int width = labelWidth + kPieceTurnSteps * (cell + gap) + 16;
    const int height = top + 5 * rowHeight + 80;
    Canvas sheet(width, height);
    cairo_t* cr = sheet.cr();
    setColour(cr, 0x1C1E24);
    cairo_paint(cr);
    TextStyle title{"DejaVu Sans Bold", 20, 0xF0E6D0};
    drawText(cr, "Kolbi! \xE2\x80\x94 the piece: frames 0..74 (files Kolbi1..Kolbi75) and masks",
             16, 14, title);

    // One tile serves every frame, because composeOver works on its own copy.
    Image ground = floorTile();
    const char* rows[5] = {"On the ground\n0..14", "Jump height 1\n15..29", "Jump height 2\n30..44",
                           "Jump height 3\n45..59", "Vanishing\n60..74"};
    TextStyle label{"DejaVu Sans", 13, 0xC8C0B0};
    TextStyle small{"DejaVu Sans", 11, 0x8C8A90};
    for (int row = 0; row < 5; ++row) {
        int y = top + row * rowHeight;
        drawText(cr, rows[row], 12, y + cell / 2 - 14, label);
        for (int step = 0; step < kPieceTurnSteps; ++step) {
            // Row 3, step 4 is frame 3 * 15 + 4 = 49. The row labels and the title spell out
            // ranges for 15 steps, so they must change along with kPieceTurnSteps.
            int frame = row * kPieceTurnSteps + step;
            int x = labelWidth + step * (cell + gap);
            MaskedImage m = drawPieceFrame(frame);
            paintImage(cr, composeOver(m, ground), x, y, scale);
            paintImage(cr, m.mask, x, y + cell + 2, scale);
            std::string n = std::to_string(frame);
            drawText(cr, n.c_str(), x + cell / 2, y + 2 * cell + 6,
                     TextStyle{"DejaVu Sans", 11, 0x8C8A90, Align::Centre});
        }
    }
    // The real size: one turn on a strip of floor, and the life icon.
    int y = top + 5 * rowHeight + 10;
    drawText(cr, "Actual size:", 12, y + 8, label);
    for (int step = 0; step < 30; ++step) {
        int x = labelWidth + step * 34;
        // The strip joins two runs, frames 0..14 and then 45..59: step 20 shows frame 50.
        int frame = step < 15 ? step : 45 + (step - 15);
        paintImage(cr, composeOver(drawPieceFrame(frame), ground), x, y, 1);
    }
    MaskedImage life = drawLifeIcon();
    // The ground is 16 by 16 because composeOver walks the ground's pixels, and the icon's must
    // line up with them.
    Image lifeGround(16, 16, 0x000000);
    paintImage(cr, composeOver(life, lifeGround), labelWidth, y + 40, 1);
    paintImage(cr, composeOver(life, lifeGround), labelWidth + 16, y + 40, 1);
    drawText(cr, "life icon (LIFEIT / LIFEITM)", labelWidth + 40, y + 41, small);
    cairo_surface_flush(sheet.surface());
    return cairo_surface_write_to_png(sheet.surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace art

#include "pictures.h"
#include "scene_art.h"

namespace art {

bool writeGameMockup(const std::string& path, int world) {
    // Thirteen rows of twenty 32-pixel cells fill 640 by 416. Placed 48 down, the board ends at
    // 464 and leaves the last 16 lines for the status text.
    static const char* const rows[13] = {
        "....................", ".SFFFFFFF....FFFFFF.", ".F.....HH....F.II.F.",
        ".F.EE..HH>>>>F.II.F.", ".F.EE..HH....FFFFFF.", ".FFFFFFFF..........",
        "....F..P.....TFFFFX.", "..OFF..P..o..F....F.", "..F.....FFFFFF.jn.F.",
        "..FFFFFF.^.....sp.F.", ".........^..lFFFFFF.", ".........FFFF.......",
        "....................",
    };
    // The background doesn't depend on the world, so it is drawn on the first call and kept. Each
    // call paints on a fresh copy.
    static const Image back = drawBack();
    Image screen = back;
    MaskedImage board = drawBoard(world, rows, 13);
    // Only pixels with a black mask are copied, so the background shows through the rest of the
    // board.
    for (int y = 0; y < board.image.height; ++y)
        for (int x = 0; x < 640; ++x)
            if (board.mask.at(x, y) == kBlack) screen.at(x, 48 + y) = board.image.at(x, y);
    // The same mask arithmetic as composeOver, but done in place at an offset. Nothing is clipped,
    // so the whole picture must lie inside the screen.
    auto over = [&](const MaskedImage& m, int left, int top) {
        for (int y = 0; y < m.image.height; ++y)
            for (int x = 0; x < m.image.width; ++x) {
                std::uint32_t& p = screen.at(left + x, top + y);
                p = (p | (~m.mask.at(x, y) & 0xFFFFFF)) & m.image.at(x, y);
            }
    };
    over(drawPieceFrame(3), 3 * 32 + 10, 48 + 5 * 32);
    over(drawPieceFrame(50), 14 * 32 - 14, 48 + 4 * 32 + 4);
    Image bar = drawEnergyBar();
    // The first 130 of 200 columns come from the bar and the rest turn black, which shows it 65
    // percent full.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 200; ++x) screen.at(16 + x, 16 + y) = x < 130 ? bar.at(x, y) : kBlack;
    MaskedImage life = drawLifeIcon();
    for (int i = 0; i < 4; ++i) over(life, 600 - 16 * i, 16);
    Image held = tileImage(world, "JUMP", 1);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) screen.at(304 + x, 8 + y) = held.at(x, y);
    // Text needs a cairo context, so the finished pixels go onto a canvas first and the text is
    // drawn over them.
    Canvas c(640, 480);
    paintImage(c.cr(), screen, 0, 0);
    TextStyle yellow{"DejaVu Sans", 12, 0xFFFF00};
    drawText(c.cr(), "37", 620, 466, yellow);
    drawText(c.cr(), "Expert Mode", 16, 466, yellow);
    cairo_surface_flush(c.surface());
    return cairo_surface_write_to_png(c.surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace art
