// The preferences record PREFS.DAT (in the user's data folder, KolbiRecords.h): the game
// window's three options, one byte each, in the order sound effects, titles and background
// sounds, expert mode (1 on, 0 off; any byte but 0 reads as on). The window's readPrefs and
// writePrefs go through these.
#pragma once

struct KolbiOptions {
    bool soundEffects = true;
    bool backgroundSounds = true;
    bool expertMode = false;
};

enum class PrefsRead {
    Read,     // the options were read
    Missing,  // no record in either place
    Unread,   // a record there that cannot be read whole: the options stay as they are
};
// Reads the record into `options` (the user's own, else one kept in the Data folder).
PrefsRead readPrefsRecord(KolbiOptions& options);
// Saves the options crash-safe; a failure is reported (KolbiRecords::saveRecord) and answered.
bool writePrefsRecord(const KolbiOptions& options);
