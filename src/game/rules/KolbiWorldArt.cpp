// The worlds' names and tile sprites.
#include "KolbiWorldArt.h"

#include "ZPath.h"
#include "ZSprite.h"
#include "ZSpriteFrame.h"
#include "ZString.h"

namespace worldart {
namespace {
// Indexed by the world number less one: world 1 is the first name.
const char* const kWorldNames[kWorldCount] = {"Metallic", "Wood",       "Marble",     "Maya",
                                              "1994",     "Underwater", "Stonehenge", "Solaris",
                                              "Chess",    "Black"};

// How a kind's frames are made from its pictures: a single picture, a numbered run
// `<base>1`..`<base>8` (optionally forward and back: 8 pictures, then the frames at index 7
// down to 1 once more), or the teleporter's list with its shared second picture.
enum class Frames { Single, Pair, Run, RunAndBack, Teleport };
struct TileKind {
    const char* base;
    Frames frames;
};
// Indexed by code less Field, so the rows must keep the order of ObjectCode from Field to Life. A
// missing row would still compile and leave a null base name at the end.
constexpr TileKind kTileKinds[Life - Field + 1] = {
    {"FIELD1", Frames::Single},   {"HFIELD1", Frames::Single}, {"ICE1", Frames::Single},
    {"PYRAMID1", Frames::Single}, {"HOLEIN", Frames::Pair},    {"HOLEOUT1", Frames::Single},
    {"EATER", Frames::Run},       {"SLIDER1", Frames::Single}, {"SLIDEL1", Frames::Single},
    {"SLIDEU1", Frames::Single},  {"SLIDED1", Frames::Single}, {"TELE", Frames::Teleport},
    {"START1", Frames::Single},   {"END", Frames::RunAndBack}, {"SPEED", Frames::Run},
    {"JUMP", Frames::RunAndBack}, {"NRG", Frames::RunAndBack}, {"STOP1", Frames::Single},
    {"LIFE", Frames::Run},
};

// For folder World3 and name ICE1 the path leads through Data and World3 to the picture ICE1. Each
// call makes a new frame object.
ZSpriteFrame* loadTile(const ZString& worldFolder, const ZString& name) {
    ZPath path;
    path.appendFolder("Data");
    path.appendFolder(worldFolder);
    path.setFileName(name);
    path.setExtension(ZPath::PictureFile);
    auto* frame = new ZSpriteFrame();
    frame->loadPicture(path);  // tiles are opaque: no mask
    return frame;
}

// Works for one digit only: EATER and 3 give EATER3, while 10 would give a character that is no
// digit.
ZString numbered(const char* base, int digit) {
    ZString name(base);
    name += static_cast<char>('0' + digit);
    return name;
}

ZSpriteFrame* frameAt(ZSprite& sprite, int index) {
    return static_cast<ZSpriteFrame*>(sprite.getFrames().getAt(index));
}

void fillTemplate(ZSprite& sprite, const TileKind& kind, const ZString& folder) {
    switch (kind.frames) {
        case Frames::Single:
            sprite.addFrame(loadTile(folder, kind.base));
            break;
        case Frames::Pair:
            for (int digit = 1; digit <= 2; ++digit)
                sprite.addFrame(loadTile(folder, numbered(kind.base, digit)));
            break;
        case Frames::Run:
        case Frames::RunAndBack:
            for (int digit = 1; digit <= 8; ++digit)
                sprite.addFrame(loadTile(folder, numbered(kind.base, digit)));
            // The way back adds the same frame objects again, not new pictures: 8 loaded frames
            // become 15 entries. Index 0 is left out, so it does not show twice when the run
            // starts over.
            if (kind.frames == Frames::RunAndBack)
                for (int index = 7; index >= 1; --index) sprite.addFrame(frameAt(sprite, index));
            break;
        case Frames::Teleport: {
            // TELE1, TELE2, TELE3, TELE2, TELE5, TELE2, TELE7, TELE2: one TELE2 frame object.
            sprite.addFrame(loadTile(folder, numbered(kind.base, 1)));
            // Kept in a variable because it fills every second place of the eight.
            ZSpriteFrame* second = loadTile(folder, numbered(kind.base, 2));
            sprite.addFrame(second);
            for (int digit : {3, 5, 7}) {
                sprite.addFrame(loadTile(folder, numbered(kind.base, digit)));
                sprite.addFrame(second);
            }
            break;
        }
    }
}
}  // namespace

const char* worldName(int world) {
    if (world < 1 || world > kWorldCount) return "";
    return kWorldNames[world - 1];
}

// Ten levels make a world: level 10 gives 9 / 10 + 1 = 1 and level 11 gives 10 / 10 + 1 = 2. The
// result has no upper limit here.
int worldOfLevel(int levelNumber) {
    return (levelNumber - 1) / 10 + 1;
}

// The ranges depend on the order of ObjectCode. HoleIn falls into the first one and counts as
// still, although its template has two frames.
bool isStillTile(ObjectCode code) {
    return (code >= Field && code <= HoleOut) || (code >= SlideRight && code <= SlideDown) ||
           code == Start || code == Stop;
}

bool isAnimatedTile(ObjectCode code) {
    return code == Eater || code == Teleport || (code >= End && code <= Energy) || code == Life;
}

ZSprite* loadTileSprite(int world, ObjectCode code) {
    // The code must be tested before it indexes the table, and the piece's own code is refused
    // too. The caller receives a new sprite on each successful call, as nothing here keeps one.
    if (world < 1 || world > kWorldCount || code < Field || code > Life) return nullptr;
    ZString folder("World");
    ZString number;
    number.setInteger(world);
    folder += number;
    auto* sprite = new ZSprite();
    fillTemplate(*sprite, kTileKinds[code - Field], folder);
    return sprite;
}

}  // namespace worldart
