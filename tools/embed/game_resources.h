// The game's embedded resources: the wave sounds 16384..16398, the value field's arrow bitmaps
// 4096..4103 (packed DIBs) and the icon groups 256 and 4095 (.ICO), made at build time by the
// asset generator and turned into a table by the resource embedder (library kolbi_resources).
#pragma once
#include <cstddef>

#include "resources.h"

// The whole table; *count is set to its length.
const platform::ResourceEntry* gameResourceTable(std::size_t* count);

// Registers the table with the platform (platform::registerResources); the program entry calls
// it before the application starts.
void registerGameResources();
