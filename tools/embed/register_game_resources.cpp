// Hands the generated resource table to the platform. Kept apart from the table, so that a
// program that only reads the table does not need the platform's registry.
#include "game_resources.h"

void registerGameResources() {
    std::size_t count = 0;
    const platform::ResourceEntry* table = gameResourceTable(&count);
    platform::registerResources(table, count);
}
