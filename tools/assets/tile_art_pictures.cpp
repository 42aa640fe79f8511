// The list of pictures in each world's folder and the world names.
#include "tile_art.h"

namespace tileart {

// Holds the fixed catalogue of tile pictures, each a base name with a number, and the display
// names of the worlds. The caller gets a pointer to static storage plus the entry count, so
// nothing is to be freed, and count must not be null. Numbers can skip, as TELE has 1, 2, 3, 5 and
// 7, so loop over entries.
const TilePicture* allTilePictures(int* count) {
    static const TilePicture pictures[] = {
        {"FIELD", 1},   {"HFIELD", 1}, {"ICE", 1},   {"PYRAMID", 1}, {"HOLEIN", 1}, {"HOLEIN", 2},
        {"HOLEOUT", 1}, {"EATER", 1},  {"EATER", 2}, {"EATER", 3},   {"EATER", 4},  {"EATER", 5},
        {"EATER", 6},   {"EATER", 7},  {"EATER", 8}, {"SLIDER", 1},  {"SLIDEL", 1}, {"SLIDEU", 1},
        {"SLIDED", 1},  {"TELE", 1},   {"TELE", 2},  {"TELE", 3},    {"TELE", 5},   {"TELE", 7},
        {"START", 1},   {"END", 1},    {"END", 2},   {"END", 3},     {"END", 4},    {"END", 5},
        {"END", 6},     {"END", 7},    {"END", 8},   {"SPEED", 1},   {"SPEED", 2},  {"SPEED", 3},
        {"SPEED", 4},   {"SPEED", 5},  {"SPEED", 6}, {"SPEED", 7},   {"SPEED", 8},  {"JUMP", 1},
        {"JUMP", 2},    {"JUMP", 3},   {"JUMP", 4},  {"JUMP", 5},    {"JUMP", 6},   {"JUMP", 7},
        {"JUMP", 8},    {"NRG", 1},    {"NRG", 2},   {"NRG", 3},     {"NRG", 4},    {"NRG", 5},
        {"NRG", 6},     {"NRG", 7},    {"NRG", 8},   {"STOP", 1},    {"LIFE", 1},   {"LIFE", 2},
        {"LIFE", 3},    {"LIFE", 4},   {"LIFE", 5},  {"LIFE", 6},    {"LIFE", 7},   {"LIFE", 8},
    };
    *count = static_cast<int>(sizeof pictures / sizeof pictures[0]);
    return pictures;
}

const char* worldName(int world) {
    static const char* const names[kWorldCount] = {
        "Metallic",   "Wood",       "Marble",  "Maya",  "1994",
        "Underwater", "Stonehenge", "Solaris", "Chess", "Black"};
    // Worlds count from 1: world 5 reads names[4], "1994". A number outside the range gives an
    // empty string, not null.
    return world >= 1 && world <= kWorldCount ? names[world - 1] : "";
}

}  // namespace tileart
