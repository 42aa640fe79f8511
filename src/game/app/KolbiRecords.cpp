// The records' two places (the user's folder, the Data folder kept from before) and the one way
// they are saved.
#include "KolbiRecords.h"

#include <set>
#include <string>

#include "ZPath.h"
#include "ZReport.h"

namespace KolbiRecords {
namespace {
// Records whose failure has been shown in a box in this run: a disk that is full stays full,
// and a box at every finished level would stop the game each time.
std::set<std::string>& failedRecords() {
    static auto* names = new std::set<std::string>();
    return *names;
}

ZString userPath(const char* name) {
    ZPath path;
    path.setVolume("USER");
    path.setFileName(name);
    path.setExtension("DAT");
    return path.getFullPath();
}

ZString dataFolderPath(const char* name) {
    ZPath path;
    path.appendFolder("Data");
    path.setFileName(name);
    path.setExtension("DAT");
    return path.getFullPath();
}
}  // namespace

Place locateRecord(const char* name) {
    ZFile file;
    file.setName(userPath(name));
    if (file.exists()) return Place::User;
    file.setName(dataFolderPath(name));
    return file.exists() ? Place::DataFolder : Place::None;
}

bool openRecord(const char* name, ZFile& file) {
    switch (locateRecord(name)) {
        case Place::User:
            file.setName(userPath(name));
            break;
        case Place::DataFolder:
            file.setName(dataFolderPath(name));
            break;
        case Place::None:
            return false;
    }
    file.open();
    return file.isOpen();
}

bool saveRecord(const char* name, const char* caller, RecordWriter write, const void* content) {
    ZFile file;
    file.setName(userPath(name));
    file.createSafely();
    if (file.isOpen()) write(file, content);
    file.close();
    if (file.getError() == ZFile::NoError) {
        failedRecords().erase(name);
        return true;
    }
    ZString text("Kolbi! could not save ");
    text += file.getSystemPath();
    text += " (";
    text += file.getFailureReason();
    text += "). What it held before is kept.";
    if (failedRecords().insert(name).second)
        showWarningBox(caller, text.getText());
    else
        writeWarningLine(caller, text.getText());
    return false;
}

void forgetFailures() {
    failedRecords().clear();
}

}  // namespace KolbiRecords
