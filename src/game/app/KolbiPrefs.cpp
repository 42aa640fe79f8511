// The preferences record, read and saved through the game's records (KolbiRecords.h).
#include "KolbiPrefs.h"

#include <cstdint>

#include "KolbiRecords.h"
#include "KolbiWindow.h"

namespace {
constexpr const char* kRecord = "PREFS";
constexpr std::int32_t kRecordSize = 3;
}  // namespace

PrefsRead readPrefsRecord(KolbiOptions& options) {
    ZFile file;
    if (!KolbiRecords::openRecord(kRecord, file))
        return KolbiRecords::locateRecord(kRecord) == KolbiRecords::Place::None ? PrefsRead::Missing
                                                                                : PrefsRead::Unread;
    std::uint8_t bytes[kRecordSize] = {};
    // All three or none: a record cut short keeps the options as they are; one that is longer
    // holds them in its first three bytes.
    const bool whole = file.readBytes(bytes, kRecordSize) == kRecordSize;
    file.close();
    if (!whole) return PrefsRead::Unread;
    options.soundEffects = bytes[0] != 0;
    options.backgroundSounds = bytes[1] != 0;
    options.expertMode = bytes[2] != 0;
    return PrefsRead::Read;
}

bool writePrefsRecord(const KolbiOptions& options) {
    return KolbiRecords::saveRecord(
        kRecord, "KolbiWindow::writePrefs",
        [](ZFile& file, const void* content) {
            const auto& saved = *static_cast<const KolbiOptions*>(content);
            file.writeChar(saved.soundEffects ? 1 : 0);
            file.writeChar(saved.backgroundSounds ? 1 : 0);
            file.writeChar(saved.expertMode ? 1 : 0);
        },
        &options);
}

void KolbiWindow::readPrefs() {
    KolbiOptions options{soundEffects, backgroundSounds, expertMode};
    const PrefsRead result = readPrefsRecord(options);
    soundEffects = options.soundEffects;
    backgroundSounds = options.backgroundSounds;
    expertMode = options.expertMode;
    // The first start stores the options as they are (the defaults); options read from a record
    // the Data folder kept from before are carried over into the user's folder now.
    if (result == PrefsRead::Missing ||
        (result == PrefsRead::Read &&
         KolbiRecords::locateRecord(kRecord) == KolbiRecords::Place::DataFolder))
        writePrefs();
}

void KolbiWindow::writePrefs() {
    writePrefsRecord(KolbiOptions{soundEffects, backgroundSounds, expertMode});
}
