// Placeholder of the records interface until the user-folder records land: plain ZFile records
// in the Data folder.
#pragma once
#include "ZFile.h"

namespace KolbiRecords {
bool openRecord(const char* name, ZFile& file);
using RecordWriter = void (*)(ZFile& file, const void* content);
bool saveRecord(const char* name, const char* caller, RecordWriter write, const void* content);
}  // namespace KolbiRecords
