// The world tile set: one template sprite per tile kind, loaded from the folder World<w> of the
// level's world, and handed out by object code.
#include "GameAlert.h"
#include "KolbiSprite.h"
#include "KolbiWindow.h"
#include "ZPath.h"
#include "ZReport.h"
#include "ZSprite.h"
#include "ZSpriteFrame.h"

namespace {
constexpr int kTileKinds = Life - Field + 1;

// How a kind's frames are made from its pictures: a single picture, a numbered run
// `<base>1`..`<base>8` (optionally forward and back: 8 pictures, then the frames at index 7
// down to 1 once more), or the teleporter's list with its shared second picture.
enum class Frames { Single, Pair, Run, RunAndBack, Teleport };
struct TileKind {
    const char* base;
    Frames frames;
};
constexpr TileKind kTileKindsTable[kTileKinds] = {
    {"FIELD1", Frames::Single},   {"HFIELD1", Frames::Single}, {"ICE1", Frames::Single},
    {"PYRAMID1", Frames::Single}, {"HOLEIN", Frames::Pair},    {"HOLEOUT1", Frames::Single},
    {"EATER", Frames::Run},       {"SLIDER1", Frames::Single}, {"SLIDEL1", Frames::Single},
    {"SLIDEU1", Frames::Single},  {"SLIDED1", Frames::Single}, {"TELE", Frames::Teleport},
    {"START1", Frames::Single},   {"END", Frames::RunAndBack}, {"SPEED", Frames::Run},
    {"JUMP", Frames::RunAndBack}, {"NRG", Frames::RunAndBack}, {"STOP1", Frames::Single},
    {"LIFE", Frames::Run},
};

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
            if (kind.frames == Frames::RunAndBack)
                for (int index = 7; index >= 1; --index) sprite.addFrame(frameAt(sprite, index));
            break;
        case Frames::Teleport: {
            // TELE1, TELE2, TELE3, TELE2, TELE5, TELE2, TELE7, TELE2: one TELE2 frame object.
            sprite.addFrame(loadTile(folder, numbered(kind.base, 1)));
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

void KolbiWindow::loadSprites(std::int16_t n) {
    if (n < 1 || n > 100) {
        showGameAlert("KolbiWindow::loadSprites", "Invalid Level.");
        return;
    }
    const auto world = static_cast<std::int16_t>((n - 1) / 10 + 1);
    if (world == currentWorld) return;  // the set is loaded already
    currentWorld = world;
    ZString folder("World");
    ZString number;
    number.setInteger(world);
    folder += number;
    releaseSprites();
    for (int i = 0; i < kTileKinds; ++i) {
        auto* sprite = new ZSprite();
        tileSprites[i] = assign(sprite);
        fillTemplate(*sprite, kTileKindsTable[i], folder);
    }
}

ZSprite* KolbiWindow::getSprite(std::int16_t code) {
    if (code >= Field && code <= Life) return tileSprites[code - Field];
    if (code == Piece) return pieceTemplate;
    showWarningBox("KolbiWindow::getSprite", "No Sprite!");
    return nullptr;
}

void KolbiWindow::releaseSprites() {
    for (ZSprite*& sprite : tileSprites) sprite = unassign(sprite);
}
