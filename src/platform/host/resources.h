// Resources inside the program: byte blobs found by type and integer id (wave sounds, bitmaps,
// icon groups). The table is generated at build time from the asset generator's output and
// registered by the program entry (and by tests, with tables of their own).
#pragma once
#include <cstddef>

namespace platform {

struct ResourceEntry {
    const char* type;  // "WAV", "BITMAP", "ICON"
    int id;
    const unsigned char* data;
    std::size_t size;
};

// Adds a table (kept by pointer; it must outlive the program). Later tables win on duplicates.
void registerResources(const ResourceEntry* entries, std::size_t count);
// The blob of that type and id (type compared without regard to case); false when none.
bool findResource(const char* type, int id, const unsigned char** data, std::size_t* size);

}  // namespace platform
