// Draws a tile picture: the world's art is rendered at the tile's own 32 x 32 pixels, then
// copied to the caller's context unfiltered, so sheets show exactly the pixels of the BMP files.
#include "tile_art.h"

#include "tile_art_world.h"

namespace tileart {

const WorldArt& worldArt(int world) {
    using Art = const WorldArt& (*)();
    static const Art worlds[kWorldCount] = {metallicArt, woodArt,       marbleArt,     mayaArt,
                                            retroArt,    underwaterArt, stonehengeArt, solarisArt,
                                            chessArt,    blackArt};
    return world >= 1 && world <= kWorldCount ? worlds[world - 1]() : metallicArt();
}

void drawTilePicture(cairo_t* cr, int world, const TilePicture& picture) {
    Canvas canvas;
    worldArt(world).draw(canvas, picture);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kTileSize, kTileSize);
    cairo_clip(cr);
    cairo_set_source_surface(cr, canvas.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace tileart
