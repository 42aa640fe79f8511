// Placeholder records.
#include "KolbiRecords.h"

#include "ZPath.h"

namespace KolbiRecords {
namespace {
ZString pathOf(const char* name) {
    ZPath path;
    path.appendFolder("Data");
    path.setFileName(name);
    path.setExtension("DAT");
    return path.getFullPath();
}
}  // namespace

bool openRecord(const char* name, ZFile& file) {
    file.setName(pathOf(name));
    if (!file.exists()) return false;
    file.open();
    return file.isOpen();
}

bool saveRecord(const char* name, const char*, RecordWriter write, const void* content) {
    ZFile file;
    file.setName(pathOf(name));
    file.create();
    if (file.isOpen()) write(file, content);
    file.close();
    return file.getError() == ZFile::NoError;
}
}  // namespace KolbiRecords
