// Ending the process and finding the program's folder.
#include "process.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files.h"
#include "leak_check.h"

namespace platform {

// Ends the process, writes lines to standard output and works out folders. endProcess leaves
// through _exit, which does not flush stdio, so it flushes both streams first; endProgram ends
// there too, after its optional leak check. findDataFolder and enterProgramFolder build on
// programFolder, which reads the executable's path from /proc/self/exe.
void endProcess(int exitCode) {
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(exitCode);
}

void endProgram(int exitCode) {
#ifdef KOLBI_LEAK_CHECK
    std::fflush(stdout);
    std::fflush(stderr);
    // _exit would skip the checker's own run at exit, so it is called by hand.
    __lsan_do_leak_check();  // a leak is reported and ends the process here
#endif
    endProcess(exitCode);
}

void writeOutputLine(const char* text) {
    std::fputs(text != nullptr ? text : "", stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string absoluteCommandLinePath(const char* path) {
    std::string given = path != nullptr ? path : "";
    // The join below is by text alone, so the file need not exist; an empty path stays empty.
    if (given.empty() || given[0] == '/') return given;
    char buffer[PATH_MAX];
    if (getcwd(buffer, sizeof buffer) == nullptr) return given;
    return std::string(buffer) + "/" + given;
}

std::string programFolder() {
    char buffer[PATH_MAX];
    // readlink adds no terminating zero; the byte held back leaves room for it.
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return "";
    buffer[n] = '\0';
    std::string path(buffer);
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool enterProgramFolder() {
    const std::string folder = programFolder();
    return !folder.empty() && chdir(folder.c_str()) == 0;
}

namespace {
// The path made absolute and without "." and ".." (as the system resolves it); `path` made
// absolute against the current folder when it cannot be resolved.
std::string absolute(const std::string& path) {
    char buffer[PATH_MAX];
    // realpath fails when the path does not exist; the joined form below then keeps its . and ..
    // parts.
    if (::realpath(path.c_str(), buffer) != nullptr) return buffer;
    if (!path.empty() && path.front() == '/') return path;
    if (::getcwd(buffer, sizeof buffer) == nullptr) return path;
    return std::string(buffer) + "/" + path;
}
}  // namespace

std::string findDataFolder(const std::string& chosen, const char* variable,
                           std::initializer_list<const char*> besideProgram) {
    // A chosen or environment folder is taken without a test that it exists; only the candidates
    // beside the program are tested.
    if (!chosen.empty()) return absolute(chosen);
    const char* fromEnvironment = variable != nullptr ? std::getenv(variable) : nullptr;
    if (fromEnvironment != nullptr && fromEnvironment[0] != '\0') return absolute(fromEnvironment);
    const std::string folder = programFolder();
    if (folder.empty()) return "";
    for (const char* candidate : besideProgram) {
        const std::string path = folder + "/" + candidate;
        if (folderExists(path)) return absolute(path);
    }
    return "";
}

}  // namespace platform
