// The best results record BEST.DAT, beside the level progress in the user's data folder, saved
// crash-safe as every record of the game (KolbiRecords.h): for every level and each
// mode (normal, expert) the shortest time from the piece's entry to the exit and the most energy
// left at the exit. Both bests are kept apart: the fastest run need not be the thriftiest.
//
// The record, every number big-endian:
//
//   offset  size  meaning
//   0       4     "KBST"
//   4       2     version, 1
//   6       2     number of entries that follow
//   8       12    each entry: level (1 byte, 1..100), mode (1 byte, 0 normal, 1 expert),
//                 best time in milliseconds (4 bytes, unsigned; 0 none), most energy left
//                 (4 bytes, signed, 0..200000; -1 none), check (2 bytes: CRC-16/CCITT of the
//                 entry's first 10 bytes)
//
// Only levels with a result have an entry. A damaged record yields "no result" for what cannot
// be read and keeps the rest: a wrong header loses every entry, a wrong check or an impossible
// value loses that entry, an end cut short the entries it cuts.
#pragma once
#include <cstdint>

#include "ZString.h"

class KolbiBestResults {
  public:
    static constexpr int kLevels = 100;
    static constexpr int kEntrySize = 12;
    static constexpr int kHeaderSize = 8;
    static constexpr int kLargestRecord = kHeaderSize + 2 * kLevels * kEntrySize;
    enum Mode : std::int32_t { Normal = 0, Expert = 1 };
    // What a finished level improved (offer's answer).
    enum Improved : std::int32_t { NothingImproved = 0, TimeImproved = 1, EnergyImproved = 2 };

    struct Best {
        std::uint32_t time = 0;    // milliseconds; 0: none
        std::int32_t energy = -1;  // -1: none
        bool hasTime() const { return time != 0; }
        bool hasEnergy() const { return energy >= 0; }
    };

    KolbiBestResults() { clear(); }

    void clear();
    // The bests of a level (1..100; another number answers "none").
    Best get(std::int32_t level, Mode mode) const;
    // A level finished in `time` ms with `energy` left: kept where it beats the record.
    std::int32_t offer(std::int32_t level, Mode mode, std::uint32_t time, std::int32_t energy);
    // `best` after a run of `time` ms (0: none) with `energy` left (-1: none; more than a full
    // piece holds counts as none): what it improved.
    static std::int32_t improve(Best& best, std::uint32_t time, std::int32_t energy);

    // The record's bytes, and the results from such bytes (what cannot be read is no result).
    std::int32_t encode(std::uint8_t* bytes, std::int32_t capacity) const;
    void decode(const std::uint8_t* bytes, std::int32_t count);

    // The record on disk, read and saved as the game's other records are (KolbiRecords.h). A
    // missing or unreadable record reads as no results; a save that fails keeps the old record,
    // says so as every record does, and answers false.
    void read();
    bool write() const;

    // "0:42.3": minutes, seconds and tenths (cut, never rounded up to a time not reached).
    static ZString formatTime(std::uint32_t milliseconds);

  private:
    Best bests[2][kLevels];
};
