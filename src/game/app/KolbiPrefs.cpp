// The preferences record Data\PREFS.DAT: the game window's three options, one byte each, in the
// order sound effects, titles and background sounds, expert mode (1 on, 0 off; any byte but 0
// reads as on). File errors are not reported: a record that cannot be written is not stored, and
// one that cannot be read whole leaves the options as they are.
#include "KolbiWindow.h"
#include "ZFile.h"
#include "ZPath.h"

namespace {
constexpr std::int32_t kRecordSize = 3;

ZString prefsPath() {
    ZPath path;
    path.appendFolder("Data");
    path.setFileName("PREFS");
    path.setExtension("DAT");
    return path.getFullPath();
}
}  // namespace

void KolbiWindow::readPrefs() {
    ZFile file;
    file.setName(prefsPath());
    if (!file.exists()) {
        // The first start stores the options as they are (the defaults).
        writePrefs();
        return;
    }
    file.open();
    std::uint8_t bytes[kRecordSize] = {};
    // All three or none: a record cut short keeps the options the window has.
    if (file.isOpen() && file.readBytes(bytes, kRecordSize) == kRecordSize) {
        soundEffects = bytes[0] != 0;
        backgroundSounds = bytes[1] != 0;
        expertMode = bytes[2] != 0;
    }
    file.close();
}

void KolbiWindow::writePrefs() {
    ZFile file;
    file.setName(prefsPath());
    file.create("????", "pref");
    if (file.isOpen()) {
        file.writeChar(soundEffects ? 1 : 0);
        file.writeChar(backgroundSounds ? 1 : 0);
        file.writeChar(expertMode ? 1 : 0);
    }
    file.close();
}
