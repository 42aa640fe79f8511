// KolbiTilePalette: the editor's palette of every tile a level may hold (the 21 codes of the level
// files, gaps included), each with its picture in the chosen world and its name, in two columns.
// A press chooses the tile that painting lays down; the window hears of it through doControl.
#pragma once
#include <cstdint>

#include "ObjectCode.h"
#include "ZControl.h"

class ZSprite;

class KolbiTilePalette : public ZControl {
  public:
    static constexpr int kEntries = kLastFileCode + 1;  // codes 0 .. 20
    static constexpr std::int16_t kRows = (kEntries + 1) / 2;
    static constexpr std::int16_t kEntryHeight = 34;

    KolbiTilePalette();
    ~KolbiTilePalette() override;

    // The press chooses the entry under it at once.
    bool tracksItself() override;
    void doControlTrack(const ZPoint& point, std::int16_t modifiers, std::int32_t part) override;
    void redraw() override;

    // The tile templates that picture the entries (Field .. Life, not held; null draws none).
    void setTiles(ZSprite* const* tiles);
    void choose(ObjectCode code);
    ObjectCode chosen() const { return selected; }
    // The entry's rectangle in window coordinates, and the code under a window point (-1 off
    // every entry).
    ZRectangle entryRect(ObjectCode code) const;
    ObjectCode codeAt(const ZPoint& point) const;
    // The name a player reads ("Hole entrance").
    static const char* tileName(ObjectCode code);

  private:
    void drawEntry(ObjectCode code);

    ZSprite* const* tileSprites = nullptr;
    ObjectCode selected = Field;
};
