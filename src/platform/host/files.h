// Files on disk for ZFile: POSIX underneath, answering with the Windows error numbers that the
// framework's error table is written in.
//
// Paths come in the framework's syntax ("Data\Levels\Level1D.DAT"): '\' is the separator, and a
// relative path resolves against the current folder (the program's folder, see process.h). Each
// component that does not exist with its exact name is matched without regard to letter case.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Windows error numbers (the ones ZFile's table maps; anything else maps to its "unknown" row).
namespace win32 {
constexpr std::uint32_t Success = 0;
constexpr std::uint32_t FileNotFound = 2;
constexpr std::uint32_t PathNotFound = 3;
constexpr std::uint32_t AccessDenied = 5;
constexpr std::uint32_t InvalidHandle = 6;
constexpr std::uint32_t WriteFault = 29;
constexpr std::uint32_t ReadFault = 30;
constexpr std::uint32_t SharingViolation = 32;
constexpr std::uint32_t HandleEof = 38;
constexpr std::uint32_t HandleDiskFull = 39;
constexpr std::uint32_t DeviceNotExist = 55;
constexpr std::uint32_t FileExists = 80;
constexpr std::uint32_t InvalidParameter = 87;
constexpr std::uint32_t OpenFailed = 110;
constexpr std::uint32_t DiskFull = 112;
constexpr std::uint32_t InvalidName = 123;
constexpr std::uint32_t NegativeSeek = 131;
constexpr std::uint32_t DirectoryName = 267;  // the name is a folder
}  // namespace win32

// The POSIX path for a framework path: separators turned, each missing component looked up
// without regard to case. Components that match nothing are kept as given.
std::string resolvePath(const std::string& frameworkPath);

// An open file. Closed by closeFile; a handle is never shared, and a file that one handle holds
// open cannot be opened or created again until it is closed (SharingViolation), as with the
// Windows share mode 0.
struct FileHandle;

// Creates (or truncates) the file for reading and writing. On success *out is set.
std::uint32_t createFile(const std::string& path, FileHandle** out);
// Opens an existing file for reading and writing.
std::uint32_t openFile(const std::string& path, FileHandle** out);
// Closes and frees the handle (also on failure, where the error is still reported).
std::uint32_t closeFile(FileHandle* file);

// Reads up to `count` bytes; *done is the number read (fewer at the end of the file, which is
// not an error).
std::uint32_t readFile(FileHandle* file, void* buffer, std::uint32_t count, std::uint32_t* done);
std::uint32_t writeFile(FileHandle* file, const void* buffer, std::uint32_t count,
                        std::uint32_t* done);
std::uint32_t setFilePosition(FileHandle* file, std::int64_t position);
std::uint32_t getFilePosition(FileHandle* file, std::int64_t* position);
std::uint32_t getFileSize(FileHandle* file, std::int64_t* size);

// True when a directory search for the path finds an entry: a folder counts as well as a file,
// and '*' and '?' in the last component match as wildcards (without regard to case; "*.*" is
// every name; "." and ".." are not entries). A trailing separator asks for a folder.
bool pathExists(const std::string& frameworkPath);

// The Windows error number for a POSIX errno value, as the given operation would report it.
enum class FileOperation { Open, Create, Read, Write, Seek, Close };
std::uint32_t errorFromErrno(int errnoValue, FileOperation operation);

}  // namespace platform
