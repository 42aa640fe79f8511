// The best results of the player's own levels: keeping them by file name and board, the
// record's bytes both ways, and the file.
#include "KolbiOwnBests.h"

#include "KolbiRecordBytes.h"
#include "KolbiRecords.h"
#include "TileRules.h"
#include "ZFile.h"

namespace {
// Both this mark and the version must match when the record is read, or decode keeps no entry at
// all.
constexpr std::uint8_t kMagic[4] = {'K', 'M', 'B', 'S'};
constexpr std::uint16_t kVersion = 1;
constexpr const char* kRecord = "MYBEST";

using KolbiRecordBytes::check;
using KolbiRecordBytes::get16;
using KolbiRecordBytes::get32;
using KolbiRecordBytes::put16;
using KolbiRecordBytes::put32;

// The length goes into a single byte of the entry, so 255 is the longest name that fits and an
// empty one is refused. The test runs on names offered by the game and again on names read from
// the file.
bool plainFileName(const std::string& name) {
    return !name.empty() && name.size() <= KolbiOwnBests::kLongestName &&
           name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

// The mode is used directly as an index into the two bests of an entry, so any other value has to
// be turned away before that.
bool validMode(KolbiBestResults::Mode mode) {
    return mode == KolbiBestResults::Normal || mode == KolbiBestResults::Expert;
}
}  // namespace

// The caller hands over a full board of kBoardCells cells. Each cell is narrowed to one byte
// first, so the check runs over the codes alone and not over the way ObjectCode is stored.
std::uint16_t KolbiOwnBests::boardCheck(const ObjectCode* cells) {
    std::uint8_t codes[kBoardCells];
    for (int i = 0; i < kBoardCells; ++i) codes[i] = static_cast<std::uint8_t>(cells[i]);
    return check(codes, kBoardCells);
}

// The pointer leads into the vector and holds only until an entry is added or the entries are
// cleared.
KolbiOwnBests::Entry* KolbiOwnBests::find(const std::string& name) {
    for (Entry& entry : entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

// An entry made on another board answers with an empty Best but is left in place; it is offer that
// replaces it.
KolbiOwnBests::Best KolbiOwnBests::get(const std::string& name, std::uint16_t board,
                                       Mode mode) const {
    if (!validMode(mode)) return Best{};
    for (const Entry& entry : entries)
        if (entry.name == name) return entry.board == board ? entry.bests[mode] : Best{};
    return Best{};
}

// This changes the entries in memory only; write puts them on disk. When the record is full, a
// level that already has an entry can still improve it. A changed board drops the bests of both
// modes, not just the one being played.
std::int32_t KolbiOwnBests::offer(const std::string& name, std::uint16_t board, Mode mode,
                                  std::uint32_t time, std::int32_t energy) {
    if (!plainFileName(name) || !validMode(mode)) return KolbiBestResults::NothingImproved;
    Entry* entry = find(name);
    if (entry == nullptr) {
        if (static_cast<int>(entries.size()) >= kMostLevels)
            return KolbiBestResults::NothingImproved;
        entries.push_back(Entry{name, board, {}});
        entry = &entries.back();
    } else if (entry->board != board) {
        // The level was changed since: its old bests were made on another board.
        *entry = Entry{name, board, {}};
    }
    return KolbiBestResults::improve(entry->bests[mode], time, energy);
}

// Entries without a result in either mode are left out, so the count in the header can be lower
// than the number of entries held and is filled in last.
std::vector<std::uint8_t> KolbiOwnBests::encode() const {
    std::vector<std::uint8_t> bytes(kHeaderSize);
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = kMagic[i];
    put16(bytes.data() + 4, kVersion);
    std::uint32_t count = 0;
    for (const Entry& entry : entries) {
        const Best& normal = entry.bests[KolbiBestResults::Normal];
        const Best& expert = entry.bests[KolbiBestResults::Expert];
        if (!normal.hasTime() && !normal.hasEnergy() && !expert.hasTime() && !expert.hasEnergy())
            continue;
        const std::size_t start = bytes.size();
        bytes.resize(start + kEntryFixedSize + entry.name.size());
        // Taken only after the resize, which may move the buffer and leave earlier pointers
        // dangling.
        std::uint8_t* at = bytes.data() + start;
        *at++ = static_cast<std::uint8_t>(entry.name.size());
        for (char c : entry.name) *at++ = static_cast<std::uint8_t>(c);
        put16(at, entry.board);
        at += 2;
        for (const Best& best : entry.bests) {
            put32(at, best.time);
            // An energy of -1 is stored as 0xFFFFFFFF, and decode casts it back to -1.
            put32(at + 4, static_cast<std::uint32_t>(best.energy));
            at += 8;
        }
        // At this point the pointer stands just behind the two bests, so the check covers
        // everything from the length byte up to there.
        put16(at, check(bytes.data() + start, static_cast<int>(at - (bytes.data() + start))));
        ++count;
    }
    put16(bytes.data() + 6, count);
    return bytes;
}

void KolbiOwnBests::decode(const std::uint8_t* bytes, std::int32_t count) {
    // Cleared before any test, so a record that is refused leaves no entries from earlier behind.
    clear();
    if (bytes == nullptr || count < kHeaderSize) return;
    for (int i = 0; i < 4; ++i)
        if (bytes[i] != kMagic[i]) return;
    if (get16(bytes + 4) != kVersion) return;
    const std::uint32_t listed = get16(bytes + 6);
    std::int32_t offset = kHeaderSize;
    for (std::uint32_t n = 0; n < listed; ++n) {
        if (offset >= count) return;  // cut short here
        const std::uint8_t* at = bytes + offset;
        const int length = at[0];
        // With the 5-byte name "a.txt" the entry takes 21 + 5 = 26 bytes: board check at 6, normal
        // bests at 8, expert bests at 16 and the entry's own check at 24.
        const std::int32_t size = kEntryFixedSize + length;
        if (offset + size > count) return;
        // Moved on before the entry is judged, so that each continue below resumes at the next
        // entry.
        offset += size;
        if (get16(at + size - 2) != check(at, size - 2)) continue;
        const std::string name(reinterpret_cast<const char*>(at + 1),
                               static_cast<std::size_t>(length));
        if (!plainFileName(name)) continue;
        const auto board = static_cast<std::uint16_t>(get16(at + 1 + length));
        Entry entry{name, board, {}};
        bool possible = true;
        for (int mode = 0; mode < 2; ++mode) {
            const std::uint8_t* best = at + 3 + length + 8 * mode;
            const auto energy = static_cast<std::int32_t>(get32(best + 4));
            if (energy < -1 || energy > kFullEnergy) possible = false;
            KolbiBestResults::improve(entry.bests[mode], get32(best), energy);
        }
        if (!possible) continue;
        // A name listed twice keeps its first entry.
        if (find(name) == nullptr && static_cast<int>(entries.size()) < kMostLevels)
            entries.push_back(entry);
    }
}

// Replaces what is held in memory. If the record cannot be opened the count stays 0, and decode
// then leaves no entries.
void KolbiOwnBests::read() {
    std::vector<std::uint8_t> bytes(kLargestRecord);
    std::int32_t count = 0;
    ZFile file;
    if (KolbiRecords::openRecord(kRecord, file)) {
        count = file.readBytes(bytes.data(), kLargestRecord);
        file.close();
    }
    decode(bytes.data(), count < 0 ? 0 : count);
}

bool KolbiOwnBests::write() const {
    const std::vector<std::uint8_t> record = encode();
    // The writer is a plain function pointer and cannot capture anything, so the encoded bytes
    // travel through the content pointer.
    return KolbiRecords::saveRecord(
        kRecord, "KolbiOwnBests::write",
        [](ZFile& file, const void* content) {
            const auto* bytes = static_cast<const std::vector<std::uint8_t>*>(content);
            file.writeBytes(bytes->data(), static_cast<std::int32_t>(bytes->size()));
        },
        &record);
}
