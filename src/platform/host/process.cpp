// Ending the process and finding the program's folder.
#include "process.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

namespace platform {

void endProcess(int exitCode) {
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(exitCode);
}

void writeOutputLine(const char* text) {
    std::fputs(text != nullptr ? text : "", stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string absoluteCommandLinePath(const char* path) {
    std::string given = path != nullptr ? path : "";
    if (given.empty() || given[0] == '/') return given;
    char buffer[PATH_MAX];
    if (getcwd(buffer, sizeof buffer) == nullptr) return given;
    return std::string(buffer) + "/" + given;
}

bool enterProgramFolder() {
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return false;
    buffer[n] = '\0';
    std::string path(buffer);
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return false;
    std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
    return chdir(folder.c_str()) == 0;
}

}  // namespace platform
