// Fuzz target of the best results record: any bytes. What is read must be results the game can
// have, and writing them out and reading that again must give the same results.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "KolbiBestResults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto count = static_cast<std::int32_t>(size > 100000 ? 100000 : size);
    KolbiBestResults read;
    read.decode(data, count);
    static std::uint8_t bytes[KolbiBestResults::kLargestRecord];
    const std::int32_t written = read.encode(bytes, KolbiBestResults::kLargestRecord);
    KolbiBestResults again;
    again.decode(bytes, written);
    for (int mode = KolbiBestResults::Normal; mode <= KolbiBestResults::Expert; ++mode) {
        for (int level = 1; level <= KolbiBestResults::kLevels; ++level) {
            const auto m = static_cast<KolbiBestResults::Mode>(mode);
            const KolbiBestResults::Best a = read.get(level, m);
            const KolbiBestResults::Best b = again.get(level, m);
            if (a.time != b.time || a.energy != b.energy) std::abort();
            if (a.energy < -1 || a.energy > 200000) std::abort();
        }
    }
    return 0;
}
