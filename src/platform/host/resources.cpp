// The table of resources inside the program: registered tables, searched newest first.
#include "resources.h"

#include <strings.h>

#include <vector>

namespace platform {
namespace {
struct Table {
    const ResourceEntry* entries;
    std::size_t count;
};
// The list is built on the first call, so a registration made while another file's globals are
// still being set up finds it ready.
std::vector<Table>& tables() {
    static std::vector<Table> registered;
    return registered;
}
}  // namespace

void registerResources(const ResourceEntry* entries, std::size_t count) {
    if (entries == nullptr || count == 0) return;
    tables().push_back(Table{entries, count});
}

bool findResource(const char* type, int id, const unsigned char** data, std::size_t* size) {
    if (type == nullptr) return false;
    const std::vector<Table>& all = tables();
    // Walking backwards makes the newest table win: if two tables both hold WAV 5, the later one's
    // blob is returned. Within one table the first match wins.
    for (auto table = all.rbegin(); table != all.rend(); ++table) {
        for (std::size_t i = 0; i < table->count; ++i) {
            const ResourceEntry& e = table->entries[i];
            if (e.id == id && e.type != nullptr && strcasecmp(e.type, type) == 0) {
                // Either output may be null, and neither is touched when nothing matches.
                if (data != nullptr) *data = e.data;
                if (size != nullptr) *size = e.size;
                return true;
            }
        }
    }
    return false;
}

}  // namespace platform
