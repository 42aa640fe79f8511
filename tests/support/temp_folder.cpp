/*
 * Makes a folder with a unique name, reads and writes files by paths relative to it, and deletes
 * it on destruction, after leaving it if it was entered.
 */
#include "temp_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

TempFolder::TempFolder(bool enter) : entered(false) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kolbi-test-XXXXXX").string();
    // mkdtemp replaces the X's in the pattern with the name it chose, so root is taken from the
    // pattern afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    root = pattern;
    if (enter) {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(root);
        entered = true;
    }
}

TempFolder::~TempFolder() {
    // The error code overloads do not throw for file system errors, which must not escape from a
    // destructor.
    std::error_code ignored;
    if (entered) std::filesystem::current_path(previous, ignored);
    std::filesystem::remove_all(root, ignored);
}

void TempFolder::writeBytes(const std::string& relative, const std::string& bytes) const {
    std::filesystem::path file = root / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempFolder::readBytes(const std::string& relative) const {
    std::ifstream in(root / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TempFolder::makeFolder(const std::string& relative) const {
    std::filesystem::create_directories(root / relative);
}
