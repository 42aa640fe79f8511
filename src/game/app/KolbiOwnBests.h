// The best results of the player's own levels (My Levels), the record MYBEST.DAT beside BEST.DAT
// in the user's data folder and saved crash-safe as every record of the game (KolbiRecords.h):
// for each level text, by its file name, the shortest time and the most energy left in each mode,
// as BEST.DAT keeps them for the game's levels, which this record never touches.
//
// A level text can be edited and saved again under its name: each entry carries a check of the
// board it was played on, and a level whose board has changed has no best until it is finished
// again (its old entry then makes way).
//
// The record, every number big-endian:
//
//   offset  size  meaning
//   0       4     "KMBS"
//   4       2     version, 1
//   6       2     number of entries that follow (at most kMostLevels)
//   8       ...   each entry: length n of the file name (1 byte, 1..255), the name (n bytes, no
//                 '/'), board check (2 bytes: CRC-16/CCITT of the 260 cell codes), then for
//                 normal and for expert mode the best time in milliseconds (4 bytes, unsigned; 0
//                 none) and the most energy left (4 bytes, signed, 0..200000; -1 none), and a
//                 check (2 bytes: CRC-16/CCITT of the entry's bytes before it)
//
// A damaged record yields "no result" for what cannot be read and keeps the rest: a wrong header
// loses every entry, a wrong check or an impossible value loses that entry, an end cut short the
// entries it cuts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "KolbiBestResults.h"
#include "ObjectCode.h"

class KolbiOwnBests {
  public:
    using Best = KolbiBestResults::Best;
    using Mode = KolbiBestResults::Mode;
    static constexpr int kMostLevels = 1000;
    static constexpr int kLongestName = 255;
    static constexpr int kHeaderSize = 8;
    static constexpr int kEntryFixedSize = 1 + 2 + 2 * 8 + 2;  // all but the name
    static constexpr int kLargestRecord =
        kHeaderSize + kMostLevels * (kEntryFixedSize + kLongestName);

    // The check of a board that an entry is kept for.
    static std::uint16_t boardCheck(const ObjectCode* cells);

    void clear() { entries.clear(); }
    // The bests of the level text `name` (a file name) played on the board with that check.
    Best get(const std::string& name, std::uint16_t board, Mode mode) const;
    // A level finished in `time` ms with `energy` left: kept where it beats the record
    // (KolbiBestResults::Improved). A name that is not a plain file name of 1 to 255 bytes, or a
    // new one when the record holds kMostLevels, keeps nothing.
    std::int32_t offer(const std::string& name, std::uint16_t board, Mode mode, std::uint32_t time,
                       std::int32_t energy);

    std::vector<std::uint8_t> encode() const;
    void decode(const std::uint8_t* bytes, std::int32_t count);

    // The record on disk, as KolbiBestResults reads and saves BEST.DAT.
    void read();
    bool write() const;

  private:
    struct Entry {
        std::string name;
        std::uint16_t board = 0;
        Best bests[2];
    };
    Entry* find(const std::string& name);

    std::vector<Entry> entries;
};
