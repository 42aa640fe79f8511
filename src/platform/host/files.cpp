// Files for ZFile over POSIX: framework paths resolved without regard to case, errno turned into
// the Windows error numbers, and the directory search behind ZFile::exists.
#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {

namespace {
// The files this program holds open: no sharing is the program's own rule (as the Windows share
// mode 0 it stands for), so it is kept here rather than as a lock other programs would meet
// (a second reader of the Data folder, parallel tests).
struct FileIdentity {
    dev_t device;
    ino_t inode;
};
std::vector<FileIdentity> heldFiles;

bool isHeld(const FileIdentity& id) {
    return std::any_of(heldFiles.begin(), heldFiles.end(), [&](const FileIdentity& h) {
        return h.device == id.device && h.inode == id.inode;
    });
}
}  // namespace

struct FileHandle {
    explicit FileHandle(int descriptor) : fd(descriptor) {}
    ~FileHandle() {
        if (fd >= 0) ::close(fd);
        release();
    }
    // Marks the file as held by this handle until it is closed.
    void hold(const FileIdentity& id) {
        identity = id;
        held = true;
        heldFiles.push_back(id);
    }
    void release() {
        if (!held) return;
        held = false;
        for (auto it = heldFiles.begin(); it != heldFiles.end(); ++it) {
            if (it->device == identity.device && it->inode == identity.inode) {
                heldFiles.erase(it);
                break;
            }
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // Closes now and reports the result; the destructor then has nothing left to do.
    int closeNow() {
        int result = ::close(fd);
        fd = -1;
        return result;
    }

    int fd;
    FileIdentity identity{};
    bool held = false;
};

namespace {

// Closes a directory stream on every way out.
struct Directory {
    explicit Directory(const std::string& path)
        : dir(::opendir(path.empty() ? "." : path.c_str())) {}
    ~Directory() {
        if (dir != nullptr) ::closedir(dir);
    }
    Directory(const Directory&) = delete;
    Directory& operator=(const Directory&) = delete;
    DIR* dir;
};

bool entryExists(const std::string& path) {
    struct stat info;
    return ::lstat(path.empty() ? "." : path.c_str(), &info) == 0;
}

bool isFolder(const std::string& path) {
    struct stat info;
    return ::stat(path.empty() ? "." : path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(const std::string& a, const char* b) {
    std::size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

// Windows-style wildcard match without regard to case: '*' any run, '?' one character.
bool wildcardMatch(const char* pattern, const char* name) {
    const char* starPattern = nullptr;
    const char* starName = nullptr;
    while (*name != '\0') {
        if (*pattern == '*') {
            starPattern = ++pattern;
            starName = name;
        } else if (*pattern == '?' || lowerAscii(*pattern) == lowerAscii(*name)) {
            ++pattern;
            ++name;
        } else if (starPattern != nullptr) {
            pattern = starPattern;
            name = ++starName;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == '\0';
}

bool hasWildcards(const std::string& component) {
    return component.find_first_of("*?") != std::string::npos;
}

std::string joined(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// The name in `folder` that equals `component` without regard to case; the smallest such name
// when several do (so the choice does not depend on the order the directory lists them in).
bool findIgnoringCase(const std::string& folder, const std::string& component, std::string* match) {
    Directory directory(folder);
    if (directory.dir == nullptr) return false;
    bool found = false;
    while (dirent* entry = ::readdir(directory.dir)) {
        if (!sameIgnoringCase(component, entry->d_name)) continue;
        if (!found || std::strcmp(entry->d_name, match->c_str()) < 0) *match = entry->d_name;
        found = true;
    }
    return found;
}

struct SplitPath {
    bool absolute = false;
    bool trailingSeparator = false;
    std::vector<std::string> components;
};

SplitPath split(const std::string& frameworkPath) {
    SplitPath result;
    std::string path = frameworkPath;
    std::replace(path.begin(), path.end(), '\\', '/');
    result.absolute = !path.empty() && path.front() == '/';
    result.trailingSeparator = path.size() > 1 && path.back() == '/';
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) result.components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

// Resolves the first `count` components of a split path.
std::string resolveComponents(const SplitPath& parts, std::size_t count) {
    std::string resolved = parts.absolute ? "/" : "";
    bool folderKnown = true;  // once a component matches nothing, nothing below it can
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& component = parts.components[i];
        std::string exact = joined(resolved, component);
        if (!folderKnown || component == "." || component == ".." || entryExists(exact)) {
            resolved = exact;
            continue;
        }
        std::string match;
        if (findIgnoringCase(resolved, component, &match)) {
            resolved = joined(resolved, match);
        } else {
            resolved = exact;
            folderKnown = false;
        }
    }
    return resolved;
}

std::uint32_t lastError(FileOperation operation) {
    return errorFromErrno(errno, operation);
}

}  // namespace

std::string resolvePath(const std::string& frameworkPath) {
    SplitPath parts = split(frameworkPath);
    std::string resolved = resolveComponents(parts, parts.components.size());
    if (parts.trailingSeparator && !resolved.empty() && resolved.back() != '/') resolved += '/';
    // push_back rather than = ".": GCC 12 at -O2 reports a false -Wrestrict on the assignment.
    if (resolved.empty() && !frameworkPath.empty()) resolved.push_back('.');
    return resolved;
}

std::uint32_t errorFromErrno(int errnoValue, FileOperation operation) {
    switch (errnoValue) {
        case 0:
            return win32::Success;
        case ENOENT:
            return win32::FileNotFound;
        case ENOTDIR:
            return win32::PathNotFound;
        case EISDIR:
            return win32::DirectoryName;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return win32::AccessDenied;
        case EBADF:
            return win32::InvalidHandle;
        case EWOULDBLOCK:
            return win32::SharingViolation;
        case EEXIST:
            return win32::FileExists;
        case ENAMETOOLONG:
        case ELOOP:
            return win32::InvalidName;
        case ENODEV:
        case ENXIO:
            return win32::DeviceNotExist;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return operation == FileOperation::Write ? win32::HandleDiskFull : win32::DiskFull;
        case EINVAL:
            return operation == FileOperation::Seek ? win32::NegativeSeek : win32::InvalidParameter;
        case EIO:
            switch (operation) {
                case FileOperation::Read:
                    return win32::ReadFault;
                case FileOperation::Write:
                case FileOperation::Close:
                    return win32::WriteFault;
                case FileOperation::Open:
                case FileOperation::Create:
                    return win32::OpenFailed;
                case FileOperation::Seek:
                    return win32::ReadFault;
            }
            return win32::ReadFault;
        default:
            // ERROR_GEN_FAILURE: a failure the framework's table names only by its number.
            return 31;
    }
}

namespace {

// Opens (and for `create`, truncates) a file for reading and writing, with no sharing: a file
// that another open handle holds is refused, as the Windows share mode 0 refuses it.
std::uint32_t openHandle(const std::string& path, bool create, FileHandle** out) {
    *out = nullptr;
    FileOperation operation = create ? FileOperation::Create : FileOperation::Open;
    if (path.empty()) return win32::FileNotFound;
    std::string resolved = resolvePath(path);
    int flags = O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0);
    int fd = ::open(resolved.c_str(), flags, 0666);
    if (fd < 0) {
        // Opening a folder for writing is refused by the system with EISDIR only sometimes.
        if (errno != ENOENT && isFolder(resolved)) return win32::DirectoryName;
        return lastError(operation);
    }
    FileHandle handle(fd);
    struct stat info;
    const bool known = ::fstat(fd, &info) == 0;
    if (known && S_ISDIR(info.st_mode)) return win32::DirectoryName;
    const FileIdentity id{known ? info.st_dev : 0, known ? info.st_ino : 0};
    if (known && isHeld(id)) return win32::SharingViolation;
    // Truncate only once the file is ours, so that a refused create leaves the file alone.
    if (create && ::ftruncate(fd, 0) != 0) return lastError(operation);
    *out = new FileHandle(fd);
    if (known) (*out)->hold(id);
    handle.fd = -1;
    return win32::Success;
}

}  // namespace

std::uint32_t createFile(const std::string& path, FileHandle** out) {
    return openHandle(path, true, out);
}

std::uint32_t openFile(const std::string& path, FileHandle** out) {
    return openHandle(path, false, out);
}

std::uint32_t closeFile(FileHandle* file) {
    if (file == nullptr) return win32::InvalidHandle;
    int result = file->closeNow();
    std::uint32_t error = result == 0 ? win32::Success : lastError(FileOperation::Close);
    delete file;
    return error;
}

std::uint32_t readFile(FileHandle* file, void* buffer, std::uint32_t count, std::uint32_t* done) {
    *done = 0;
    if (file == nullptr) return win32::InvalidHandle;
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (*done < count) {
        ssize_t n = ::read(file->fd, bytes + *done, count - *done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return lastError(FileOperation::Read);
        }
        if (n == 0) break;  // end of file: a short read, not an error
        *done += static_cast<std::uint32_t>(n);
    }
    return win32::Success;
}

std::uint32_t writeFile(FileHandle* file, const void* buffer, std::uint32_t count,
                        std::uint32_t* done) {
    *done = 0;
    if (file == nullptr) return win32::InvalidHandle;
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    while (*done < count) {
        ssize_t n = ::write(file->fd, bytes + *done, count - *done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return lastError(FileOperation::Write);
        }
        if (n == 0) return win32::HandleDiskFull;
        *done += static_cast<std::uint32_t>(n);
    }
    return win32::Success;
}

std::uint32_t setFilePosition(FileHandle* file, std::int64_t position) {
    if (file == nullptr) return win32::InvalidHandle;
    if (position < 0) return win32::NegativeSeek;
    if (::lseek(file->fd, static_cast<off_t>(position), SEEK_SET) < 0)
        return lastError(FileOperation::Seek);
    return win32::Success;
}

std::uint32_t getFilePosition(FileHandle* file, std::int64_t* position) {
    *position = -1;
    if (file == nullptr) return win32::InvalidHandle;
    off_t at = ::lseek(file->fd, 0, SEEK_CUR);
    if (at < 0) return lastError(FileOperation::Seek);
    *position = at;
    return win32::Success;
}

std::uint32_t getFileSize(FileHandle* file, std::int64_t* size) {
    *size = 0;
    if (file == nullptr) return win32::InvalidHandle;
    struct stat info;
    if (::fstat(file->fd, &info) != 0) return lastError(FileOperation::Read);
    *size = info.st_size;
    return win32::Success;
}

bool pathExists(const std::string& frameworkPath) {
    SplitPath parts = split(frameworkPath);
    if (parts.components.empty()) return parts.absolute;  // "/" is there; "" names nothing
    const std::string& last = parts.components.back();
    if (!hasWildcards(last)) {
        std::string resolved = resolveComponents(parts, parts.components.size());
        return parts.trailingSeparator ? isFolder(resolved) : entryExists(resolved);
    }
    std::string folder = resolveComponents(parts, parts.components.size() - 1);
    Directory directory(folder);
    if (directory.dir == nullptr) return false;
    // "*.*" is every name on Windows, with or without a point.
    const char* pattern = last == "*.*" ? "*" : last.c_str();
    while (dirent* entry = ::readdir(directory.dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        if (wildcardMatch(pattern, entry->d_name)) return true;
    }
    return false;
}

}  // namespace platform
