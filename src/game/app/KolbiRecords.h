// The small records the game keeps between runs (the level progress, the preferences): where
// they live and how they are read and saved. Each lives in the user's own data folder, on the
// volume "USER" (~/.local/share/kolbi/); the Data folder is only read, so the game runs from a
// read-only install. A record kept in the Data folder from before is read while the user has none
// of that name, and is carried over by the next save.
#pragma once
#include <cstdint>

#include "ZFile.h"

namespace KolbiRecords {

// Where the record `name` (such as "LEVL") is read from: the user's own, else the Data folder's.
enum class Place { None, User, DataFolder };
Place locateRecord(const char* name);
// Opens the record for reading where locateRecord finds it. False, with the file closed, when
// there is none or it cannot be opened.
bool openRecord(const char* name, ZFile& file);

// Writes a record's content into the file; `content` is what the caller handed to saveRecord.
using RecordWriter = void (*)(ZFile& file, const void* content);

// Saves the record anew through the crash-safe save (ZFile::createSafely): `write` writes its
// content. A save that fails leaves the record as it was and says so: a warning box with the
// caption `caller` naming the file and the reason, the first time that record fails in a run,
// and a line on standard error every time. Answers whether the record was saved.
bool saveRecord(const char* name, const char* caller, RecordWriter write, const void* content);

// Forgets which records have failed (a new run, for tests).
void forgetFailures();

}  // namespace KolbiRecords
