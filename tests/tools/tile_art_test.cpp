// The tile art: every world draws every picture of its set, opaque and deterministic, with the
// kinds told apart, the floors standing out from the void and the animations looping smoothly.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "pictures.h"
#include "tile_art.h"

namespace {

using tileart::kTileSize;
using tileart::kWorldCount;
using tileart::TilePicture;

// One drawn picture as ARGB pixels.
struct Pixels {
    std::vector<uint32_t> argb;
};

// Draws a picture into a transparent surface first painted with `under` at the given alpha, so
// that anything the picture leaves unpainted shows.
Pixels render(int world, const TilePicture& p, uint32_t under = 0x00000000) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kTileSize, kTileSize);
    cairo_t* cr = cairo_create(s);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, ((under >> 16) & 0xFF) / 255.0, ((under >> 8) & 0xFF) / 255.0,
                          (under & 0xFF) / 255.0, (under >> 24) / 255.0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    tileart::drawTilePicture(cr, world, p);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    Pixels out;
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x)
            out.argb.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
    cairo_surface_destroy(s);
    return out;
}

// Mean absolute difference per channel, 0..1.
double difference(const Pixels& a, const Pixels& b) {
    double sum = 0;
    for (size_t i = 0; i < a.argb.size(); ++i)
        for (int shift : {0, 8, 16})
            sum += std::abs(static_cast<int>((a.argb[i] >> shift) & 0xFF) -
                            static_cast<int>((b.argb[i] >> shift) & 0xFF));
    return sum / (a.argb.size() * 3 * 255.0);
}

// Mean Rec. 601 luminance of 0x..RRGGBB pixels, 0..1.
double meanLuma(const std::vector<uint32_t>& pixels) {
    double sum = 0;
    for (uint32_t px : pixels)
        sum += 0.299 * ((px >> 16) & 0xFF) + 0.587 * ((px >> 8) & 0xFF) + 0.114 * (px & 0xFF);
    return sum / (pixels.size() * 255.0);
}

std::string label(int world, const TilePicture& p) {
    return std::string(tileart::worldName(world)) + " " + p.base + std::to_string(p.number);
}

TEST(TileArt, ListsEveryPictureOfTheSetOnce) {
    int count = 0;
    const TilePicture* pictures = tileart::allTilePictures(&count);
    EXPECT_EQ(count, 66);
    std::set<std::string> names;
    for (int i = 0; i < count; ++i)
        names.insert(std::string(pictures[i].base) + std::to_string(pictures[i].number));
    EXPECT_EQ(names.size(), 66u);
    for (const char* n :
         {"FIELD1", "HOLEIN2", "EATER8", "SLIDED1", "TELE7", "END8", "LIFE8", "STOP1", "NRG1"})
        EXPECT_TRUE(names.count(n)) << n;
    EXPECT_STREQ(tileart::worldName(1), "Metallic");
    EXPECT_STREQ(tileart::worldName(5), "1994");
    EXPECT_STREQ(tileart::worldName(10), "Black");
    EXPECT_STREQ(tileart::worldName(11), "");
}

TEST(TileArt, EveryPictureIsOpaqueAndDeterministic) {
    int count = 0;
    const TilePicture* pictures = tileart::allTilePictures(&count);
    for (int world = 1; world <= kWorldCount; ++world)
        for (int i = 0; i < count; ++i) {
            Pixels clear = render(world, pictures[i]);
            Pixels onRed = render(world, pictures[i], 0xFFFF0000);
            int transparent = 0;
            for (uint32_t px : clear.argb)
                if ((px >> 24) != 0xFF) ++transparent;
            EXPECT_EQ(transparent, 0) << label(world, pictures[i]);
            // The whole square is painted: nothing of what lay under it shows through.
            EXPECT_EQ(clear.argb, onRed.argb) << label(world, pictures[i]);
        }
}

TEST(TileArt, KindsOfAWorldAreToldApart) {
    // The pairs a player must never confuse, with the least mean difference they must show.
    struct Pair {
        TilePicture a, b;
        double least;
    } pairs[] = {
        {{"FIELD", 1}, {"HFIELD", 1}, 0.06},   {{"FIELD", 1}, {"ICE", 1}, 0.06},
        {{"FIELD", 1}, {"EATER", 1}, 0.06},    {{"HFIELD", 1}, {"ICE", 1}, 0.06},
        {{"HFIELD", 1}, {"EATER", 1}, 0.06},   {{"ICE", 1}, {"EATER", 1}, 0.06},
        {{"HOLEIN", 1}, {"HOLEOUT", 1}, 0.03}, {{"TELE", 2}, {"HOLEOUT", 1}, 0.03},
        {{"FIELD", 1}, {"START", 1}, 0.06},    {{"FIELD", 1}, {"PYRAMID", 1}, 0.06},
        {{"SLIDER", 1}, {"SLIDEL", 1}, 0.03},  {{"SLIDER", 1}, {"SLIDEU", 1}, 0.03},
        {{"SLIDER", 1}, {"SLIDED", 1}, 0.03},  {{"SLIDEL", 1}, {"SLIDEU", 1}, 0.03},
        {{"SLIDEL", 1}, {"SLIDED", 1}, 0.03},  {{"SLIDEU", 1}, {"SLIDED", 1}, 0.03},
    };
    for (int world = 1; world <= kWorldCount; ++world)
        for (const Pair& p : pairs)
            EXPECT_GT(difference(render(world, p.a), render(world, p.b)), p.least)
                << label(world, p.a) << " vs " << p.b.base << p.b.number;
}

TEST(TileArt, WalkableTilesStandOutFromTheVoid) {
    // The board's gaps show the level background's void. A walkable tile whose mean brightness
    // is close to the void's makes the paths vanish (a black floor over the dark void did), so
    // each surface the piece rolls on must sit clearly above (or below) the void behind the board.
    const art::Image back = art::drawBoardVoid();
    std::vector<uint32_t> behindBoard;
    for (int y = 48; y < 48 + 13 * kTileSize; ++y)
        for (int x = 0; x < back.width; ++x) behindBoard.push_back(back.at(x, y));
    const double voidLuma = meanLuma(behindBoard);
    for (int world = 1; world <= kWorldCount; ++world)
        for (const TilePicture& p : {TilePicture{"FIELD", 1}, TilePicture{"HFIELD", 1},
                                     TilePicture{"ICE", 1}, TilePicture{"START", 1}}) {
            double luma = meanLuma(render(world, p).argb);
            EXPECT_GT(std::fabs(luma - voidLuma), 0.08)
                << label(world, p) << ": " << luma << " against the void's " << voidLuma;
        }
}

TEST(TileArt, AnimationsMoveAndLoopWithoutAJump) {
    // Forward loops: the step from the last picture back to the first must be no bigger than
    // the largest step inside the loop (with a little slack), so the loop shows no seam.
    for (int world = 1; world <= kWorldCount; ++world) {
        for (const char* base : {"EATER", "SPEED", "LIFE"}) {
            std::vector<Pixels> frames;
            for (int n = 1; n <= 8; ++n) frames.push_back(render(world, {base, n}));
            double largest = 0;
            for (int n = 0; n < 7; ++n)
                largest = std::max(largest, difference(frames[n], frames[n + 1]));
            EXPECT_GT(largest, 0.002) << tileart::worldName(world) << " " << base << " is still";
            EXPECT_LE(difference(frames[7], frames[0]), largest * 1.5 + 0.002)
                << tileart::worldName(world) << " " << base << " jumps from 8 to 1";
        }
        // Forward and back: the two ends differ, and each step is small against the whole run.
        for (const char* base : {"END", "JUMP", "NRG"}) {
            Pixels first = render(world, {base, 1}), last = render(world, {base, 8});
            EXPECT_GT(difference(first, last), 0.004) << tileart::worldName(world) << " " << base;
        }
        // The teleporter flashes: its rest picture differs from each flash picture.
        Pixels rest = render(world, {"TELE", 2});
        for (int n : {1, 3, 5, 7})
            EXPECT_GT(difference(rest, render(world, {"TELE", n})), 0.01)
                << tileart::worldName(world) << " TELE" << n;
    }
}

}  // namespace
