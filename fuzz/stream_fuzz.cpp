// Fuzz target of the object streams: any bytes, read as the object whose class the first four
// bytes name, then written out again. A damaged stream must be read without going past the end
// of the file or allocating what the file cannot hold.
//
// An unknown class or a wrong class info inside a stream is an error box, which ends the program
// as it should. Here the box returns to the target instead (its presenter unwinds the read), so
// that the fuzzer goes on in the same process; what the read held at that point is left behind,
// as the program would end there (the fuzz run does not look for leaks; the replay does, for
// every read that completes). The replay reads each input in a child process, in which an error
// box ends only the child, as in the program. Each input's files live in a scratch folder of
// their own, removed after it.
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "leak_check.h"
#include "report.h"
#include "stream_core_classes.h"

namespace {

struct ScratchFolder {
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kolbi-stream-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string at(const char* name) const { return path + "/" + name; }
    std::string path;
};

#ifndef KOLBI_REPLAY
// Thrown by the presenter of an error box, caught where the input began.
struct ErrorBoxShown {};

void presentReport(platform::ReportKind kind, const char*, const char*) {
    if (kind == platform::ReportKind::Error) throw ErrorBoxShown{};
}
#endif

void readOne(const ScratchFolder& scratch, const std::uint8_t* data, std::size_t size) {
    const std::string input = scratch.at("input.dat");
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        if (size > 0) out.write(reinterpret_cast<const char*>(data), static_cast<long>(size));
    }
    if (size < 4) return;
    std::int32_t id =
        static_cast<std::int32_t>((std::uint32_t(data[0]) << 24) | (std::uint32_t(data[1]) << 16) |
                                  (std::uint32_t(data[2]) << 8) | data[3]);
    ZClass* record = ZClass::lookUpClass(id);
    if (record == nullptr) return;  // the reader of such a file would not know what to make
    std::unique_ptr<ZThing> object(record->createObject());

    ZFile file;
    file.setName(input.c_str());
    file.open();
    object->read(file);
    file.close();

    ZFile copy;
    copy.setName(scratch.at("output.dat").c_str());
    copy.create();
    object->write(copy);
    copy.close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    registerStreamClasses();
    ScratchFolder scratch;
#ifdef KOLBI_REPLAY
    pid_t child = ::fork();
    if (child < 0) std::abort();
    if (child == 0) {
        readOne(scratch, data, size);
#ifdef KOLBI_LEAK_CHECK
        // The read completed: whatever it did not give back is a leak.
        if (__lsan_do_recoverable_leak_check() != 0) std::_Exit(1);
#endif
        std::_Exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) std::abort();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
#else
    platform::setReportPresenter(&presentReport);
    try {
        readOne(scratch, data, size);
    } catch (const ErrorBoxShown&) {
        // The read met an error box; the next input starts afresh.
    }
#endif
    return 0;
}
