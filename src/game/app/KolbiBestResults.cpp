// The best results record: keeping the bests, the record's bytes both ways, and the file.
#include "KolbiBestResults.h"

#include "KolbiRecordBytes.h"
#include "KolbiRecords.h"
#include "TileRules.h"
#include "ZFile.h"

namespace {
// Keeps the best time and the most energy for each level and mode in a fixed table, and turns that
// table into a checked byte record and back. Finished runs enter through offer, which guards the
// indices and leaves the comparing to improve; decode sends stored entries through the same offer,
// so both follow one rule. Since read replaces the whole table, it belongs before the offers that
// are to be kept, and write saves what the table holds at that moment.
constexpr std::uint8_t kMagic[4] = {'K', 'B', 'S', 'T'};
constexpr std::uint16_t kVersion = 1;

constexpr const char* kRecord = "BEST";

// Bytes and length travel together because the callback in write receives a single untyped
// pointer.
struct Encoded {
    std::uint8_t bytes[KolbiBestResults::kLargestRecord];
    std::int32_t count;
};

using KolbiRecordBytes::check;
using KolbiRecordBytes::get16;
using KolbiRecordBytes::get32;
using KolbiRecordBytes::put16;
using KolbiRecordBytes::put32;
}  // namespace

void KolbiBestResults::clear() {
    for (auto& mode : bests)
        for (Best& best : mode) best = Best{};
}

KolbiBestResults::Best KolbiBestResults::get(std::int32_t level, Mode mode) const {
    // Levels count from 1 and the array from 0, so level 100 sits at index 99. The mode is tested
    // as well, since a cast integer could point outside the two rows.
    if (level < 1 || level > kLevels || (mode != Normal && mode != Expert)) return Best{};
    return bests[mode][level - 1];
}

std::int32_t KolbiBestResults::offer(std::int32_t level, Mode mode, std::uint32_t time,
                                     std::int32_t energy) {
    if (level < 1 || level > kLevels || (mode != Normal && mode != Expert)) return NothingImproved;
    return improve(bests[mode][level - 1], time, energy);
}

std::int32_t KolbiBestResults::improve(Best& best, std::uint32_t time, std::int32_t energy) {
    std::int32_t improved = NothingImproved;
    // Zero means no time and would beat every real one, so it is ruled out before comparing. An
    // equal time improves nothing.
    if (time != 0 && (!best.hasTime() || time < best.time)) {
        best.time = time;
        improved |= TimeImproved;
    }
    // An empty best holds -1, so a first run that ends with 0 energy still counts as an
    // improvement.
    if (energy >= 0 && energy <= kFullEnergy && energy > best.energy) {
        best.energy = energy;
        improved |= EnergyImproved;
    }
    return improved;
}

std::int32_t KolbiBestResults::encode(std::uint8_t* bytes, std::int32_t capacity) const {
    // Room for the fullest record, 8 + 2 * 100 * 12 = 2408 bytes, is demanded up front, so the
    // loops need no bounds test.
    if (capacity < kLargestRecord) return 0;
    for (int i = 0; i < 4; ++i) bytes[i] = kMagic[i];
    put16(bytes + 4, kVersion);
    std::uint8_t* at = bytes + kHeaderSize;
    std::uint32_t entries = 0;
    for (int mode = Normal; mode <= Expert; ++mode) {
        for (int level = 1; level <= kLevels; ++level) {
            const Best& best = bests[mode][level - 1];
            if (!best.hasTime() && !best.hasEnergy()) continue;
            at[0] = static_cast<std::uint8_t>(level);
            at[1] = static_cast<std::uint8_t>(mode);
            put32(at + 2, best.time);
            put32(at + 6, static_cast<std::uint32_t>(best.energy));
            put16(at + 10, check(at, 10));
            at += kEntrySize;
            ++entries;
        }
    }
    // The number of entries is known only after the loops, so this header field is filled last.
    put16(bytes + 6, entries);
    return static_cast<std::int32_t>(at - bytes);
}

void KolbiBestResults::decode(const std::uint8_t* bytes, std::int32_t count) {
    clear();
    if (bytes == nullptr || count < kHeaderSize) return;
    for (int i = 0; i < 4; ++i)
        if (bytes[i] != kMagic[i]) return;
    if (get16(bytes + 4) != kVersion) return;
    const std::int32_t entries = static_cast<std::int32_t>(get16(bytes + 6));
    for (std::int32_t n = 0; n < entries; ++n) {
        const std::int32_t offset = kHeaderSize + n * kEntrySize;
        // With count 30, the entry at 8 ends at 20 and is read; the next would end at 32 and is
        // dropped.
        if (offset + kEntrySize > count) return;  // cut short here
        const std::uint8_t* at = bytes + offset;
        // Entries have a fixed size, so a damaged one is skipped without shifting those after it.
        if (get16(at + 10) != check(at, 10)) continue;
        const std::int32_t level = at[0];
        const std::int32_t mode = at[1];
        const std::uint32_t time = get32(at + 2);
        const auto energy = static_cast<std::int32_t>(get32(at + 6));
        if (level < 1 || level > kLevels || (mode != Normal && mode != Expert)) continue;
        if (energy < -1 || energy > kFullEnergy) continue;
        // A level listed twice keeps the better of both.
        offer(level, static_cast<Mode>(mode), time, energy);
    }
}

void KolbiBestResults::read() {
    std::uint8_t bytes[kLargestRecord];
    std::int32_t count = 0;
    ZFile file;
    if (KolbiRecords::openRecord(kRecord, file)) {
        count = file.readBytes(bytes, kLargestRecord);
        file.close();
    }
    // A count of 0 still makes decode clear the table, so earlier results do not survive a failed
    // read.
    decode(bytes, count < 0 ? 0 : count);
}

bool KolbiBestResults::write() const {
    Encoded record;
    record.count = encode(record.bytes, kLargestRecord);
    return KolbiRecords::saveRecord(
        kRecord, "KolbiBestResults::write",
        [](ZFile& file, const void* content) {
            const auto* encoded = static_cast<const Encoded*>(content);
            file.writeBytes(encoded->bytes, encoded->count);
        },
        &record);
}

ZString KolbiBestResults::formatTime(std::uint32_t milliseconds) {
    // Integer division cuts: 42399 ms become 423 tenths, shown as "0:42.3".
    const std::uint32_t tenths = milliseconds / 100;
    ZString text;
    text.setInteger(static_cast<std::int32_t>(tenths / 600));
    text += ":";
    const std::uint32_t seconds = (tenths / 10) % 60;
    if (seconds < 10) text += "0";
    ZString part;
    part.setInteger(static_cast<std::int32_t>(seconds));
    text += part;
    text += ".";
    part.setInteger(static_cast<std::int32_t>(tenths % 10));
    text += part;
    return text;
}
