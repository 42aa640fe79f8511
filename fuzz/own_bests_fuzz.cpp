// Fuzz target of the record of the player's own levels' best results: any bytes. What is read
// must be results the game can have under plain file names, and writing them out and reading
// that again must give the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "KolbiOwnBests.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto count =
        static_cast<std::int32_t>(size > static_cast<std::size_t>(KolbiOwnBests::kLargestRecord)
                                      ? KolbiOwnBests::kLargestRecord
                                      : size);
    KolbiOwnBests read;
    read.decode(data, count);
    const std::vector<std::uint8_t> written = read.encode();
    if (written.size() > static_cast<std::size_t>(KolbiOwnBests::kLargestRecord)) std::abort();
    KolbiOwnBests again;
    again.decode(written.data(), static_cast<std::int32_t>(written.size()));
    if (again.encode() != written) std::abort();
    return 0;
}
