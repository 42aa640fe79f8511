// Fuzz target of the object streams: any bytes, read as the object whose class the first four
// bytes name, then written out again. A damaged stream must be read without going past the end
// of the file or allocating what the file cannot hold.
//
// An unknown class or a wrong class info inside a stream ends the program with its error box,
// as it should; the replay program therefore reads each input in a child process (a crash or a
// sanitizer report there fails the replay, an error box does not). The libFuzzer build reads in
// process: run it with -fork=N -ignore_crashes=1 so that such ends do not stop the run.
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "stream_core_classes.h"

namespace {

// One scratch folder for the whole run, made before any child is forked and removed at the end.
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
    std::string path;
};

std::string scratchPath(const char* name) {
    static ScratchFolder folder;
    return folder.path + "/" + name;
}

void readOne(const std::uint8_t* data, std::size_t size) {
    registerStreamClasses();
    const std::string input = scratchPath("input.dat");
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
    ZThing* object = record->createObject();

    ZFile file;
    file.setName(input.c_str());
    file.open();
    object->read(file);
    file.close();

    ZFile copy;
    copy.setName(scratchPath("output.dat").c_str());
    copy.create();
    object->write(copy);
    copy.close();
    delete object;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
#ifdef KOLBI_REPLAY
    scratchPath("");  // made here, in the parent
    pid_t child = ::fork();
    if (child < 0) std::abort();
    if (child == 0) {
        readOne(data, size);
        std::_Exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) std::abort();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
#else
    readOne(data, size);
#endif
    return 0;
}
