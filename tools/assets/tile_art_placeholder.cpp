// Placeholder tile drawing: a flat colour per kind, until the worlds' own art lands.
#include <cstring>

#include "tile_art.h"

namespace tileart {

void drawTilePicture(cairo_t* cr, int world, const TilePicture& picture) {
    unsigned h = 2166136261u;
    for (const char* c = picture.base; *c != '\0'; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 16777619u;
    double r = ((h >> 0) & 0xFF) / 255.0, g = ((h >> 8) & 0xFF) / 255.0, b = ((h >> 16) & 0xFF) / 255.0;
    double shade = 0.5 + 0.05 * world + 0.02 * picture.number;
    cairo_set_source_rgb(cr, r * shade, g * shade, b * shade);
    cairo_rectangle(cr, 0, 0, kTileSize, kTileSize);
    cairo_fill(cr);
}

}  // namespace tileart
