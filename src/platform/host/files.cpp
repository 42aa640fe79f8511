// Files for ZFile over POSIX: framework paths resolved without regard to case (with the data
// folder and the volumes put in), errno turned into the Windows error numbers, crash-safe
// replacement, and the directory search behind ZFile::exists.
#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <vector>

#include "files_testing.h"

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

std::string dataFolderPath;
// Volume names in lower case, and the folders they lead into.
std::map<std::string, std::string> volumeFolders;

// The words of the last failure (lastFileFailure).
std::string lastFailure;

// Failures that tests injected (files_testing.h), each happening once.
struct InjectedFault {
    ReplaceStep step;
    int errnoValue;
};
std::vector<InjectedFault> injectedFaults;

// True (with errno set) when a failure was injected for this step.
bool injectedFailure(ReplaceStep step) {
    for (auto it = injectedFaults.begin(); it != injectedFaults.end(); ++it) {
        if (it->step != step) continue;
        errno = it->errnoValue;
        injectedFaults.erase(it);
        return true;
    }
    return false;
}
}  // namespace

namespace testing {
void failReplaceStep(ReplaceStep step, int errnoValue) {
    injectedFaults.push_back({step, errnoValue});
}
void clearFileFaults() {
    injectedFaults.clear();
}
}  // namespace testing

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
    // Opened for reading only: the system would not let this process write the file.
    bool readOnly = false;
    // A replacement (createReplacement): the temporary file that closing renames over `target`,
    // and the first write failure, after which closing removes it instead.
    bool replacement = false;
    std::string target;
    std::string temporary;
    std::uint32_t writeFailure = 0;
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
    // A volume that no folder is set for: the path names nothing.
    bool unknownVolume = false;
    // The folder the components start from, taken as it stands (the data folder or a volume's
    // folder); empty for the current folder or the root.
    std::string base;
    std::vector<std::string> components;
};

// The lower-case volume name of "NAME:\..." or "NAME:/..." (letters, digits, '_'), or "".
std::string volumeOf(const std::string& path, std::size_t* rest) {
    std::size_t colon = path.find(':');
    if (colon == 0 || colon == std::string::npos || colon + 1 >= path.size()) return "";
    if (path[colon + 1] != '\\' && path[colon + 1] != '/') return "";
    std::string name;
    for (std::size_t i = 0; i < colon; ++i) {
        char c = path[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return "";
        name.push_back(lowerAscii(c));
    }
    *rest = colon + 2;
    return name;
}

SplitPath split(const std::string& frameworkPath) {
    SplitPath result;
    std::size_t rest = 0;
    const std::string volume = volumeOf(frameworkPath, &rest);
    std::string path = frameworkPath.substr(rest);
    if (!volume.empty()) {
        auto found = volumeFolders.find(volume);
        if (found == volumeFolders.end())
            result.unknownVolume = true;
        else
            result.base = found->second;
    }
    std::replace(path.begin(), path.end(), '\\', '/');
    result.absolute = volume.empty() && !path.empty() && path.front() == '/';
    result.trailingSeparator = path.size() > 1 && path.back() == '/';
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) result.components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    if (volume.empty() && !result.absolute && !dataFolderPath.empty() &&
        !result.components.empty() && sameIgnoringCase(result.components.front(), "data")) {
        result.base = dataFolderPath;
        result.components.erase(result.components.begin());
    }
    return result;
}

// Resolves the first `count` components of a split path.
std::string resolveComponents(const SplitPath& parts, std::size_t count) {
    std::string resolved = parts.absolute ? "/" : parts.base;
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

// The Windows error for errno after a failed call, with its words kept for lastFileFailure.
std::uint32_t lastError(FileOperation operation, const char* step = nullptr) {
    const int number = errno;
    lastFailure = step != nullptr ? std::string(step) + ": " : std::string();
    lastFailure += std::strerror(number);
    return errorFromErrno(number, operation);
}

// A failure that no system call reported, with its words.
std::uint32_t failure(std::uint32_t error, const char* words) {
    lastFailure = words;
    return error;
}

}  // namespace

std::string lastFileFailure() {
    return lastFailure;
}

void setDataFolder(const std::string& folder) {
    dataFolderPath = folder;
}

const std::string& dataFolder() {
    return dataFolderPath;
}

void setVolumeFolder(const std::string& name, const std::string& folder) {
    std::string key;
    for (char c : name) key.push_back(lowerAscii(c));
    if (folder.empty())
        volumeFolders.erase(key);
    else
        volumeFolders[key] = folder;
}

bool folderExists(const std::string& systemPath) {
    return !systemPath.empty() && isFolder(systemPath);
}

std::string userDataFolder(const std::string& programName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The XDG base directory rules: a relative value is invalid and is ignored.
    if (dataHome != nullptr && dataHome[0] == '/') return joined(dataHome, programName);
    std::string home;
    const char* homeVariable = std::getenv("HOME");
    if (homeVariable != nullptr && homeVariable[0] == '/') {
        home = homeVariable;
    } else if (const passwd* user = ::getpwuid(::getuid());
               user != nullptr && user->pw_dir != nullptr) {
        home = user->pw_dir;
    }
    if (home.empty()) home = "/";
    return joined(joined(home, ".local/share"), programName);
}

std::string resolvePath(const std::string& frameworkPath) {
    SplitPath parts = split(frameworkPath);
    if (parts.unknownVolume) return "";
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
    if (resolved.empty()) return failure(win32::PathNotFound, "no such volume");
    int flags = O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0);
    int fd = ::open(resolved.c_str(), flags, 0666);
    bool readOnly = false;
    if (fd < 0 && !create && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        // Read-only media, another user's install: what may only be read is opened to be read.
        fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
        readOnly = fd >= 0;
    }
    if (fd < 0) {
        // Opening a folder for writing is refused by the system with EISDIR only sometimes.
        if (errno != ENOENT && isFolder(resolved))
            return failure(win32::DirectoryName, "the name is a folder");
        return lastError(operation);
    }
    FileHandle handle(fd);
    struct stat info;
    const bool known = ::fstat(fd, &info) == 0;
    if (known && S_ISDIR(info.st_mode))
        return failure(win32::DirectoryName, "the name is a folder");
    const FileIdentity id{known ? info.st_dev : 0, known ? info.st_ino : 0};
    if (known && isHeld(id))
        return failure(win32::SharingViolation, "the file is in use by this program");
    // Truncate only once the file is ours, so that a refused create leaves the file alone.
    if (create && ::ftruncate(fd, 0) != 0) return lastError(operation);
    *out = new FileHandle(fd);
    (*out)->readOnly = readOnly;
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

namespace {

// The folder part of a POSIX path ("." for a bare name).
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Makes the folder and every missing one above it, readable by the user alone.
bool makeFolders(const std::string& folder) {
    if (folder.empty() || isFolder(folder)) return true;
    const std::string parent = folderOf(folder);
    if (parent != folder && !makeFolders(parent)) return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || (errno == EEXIST && isFolder(folder));
}

// Syncs a folder, so that a rename in it survives a power cut.
bool syncFolder(const std::string& folder) {
    if (injectedFailure(ReplaceStep::SyncFolder)) return false;
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Puts a replacement in place: sync, close, rename over the old file, sync the folder. Any
// failure before the rename removes the temporary file, so the old file stays as it was.
std::uint32_t commitReplacement(FileHandle* file) {
    auto abandon = [&](std::uint32_t error) {
        if (file->fd >= 0) file->closeNow();
        ::unlink(file->temporary.c_str());
        return error;
    };
    if (file->writeFailure != win32::Success) return abandon(file->writeFailure);
    if (injectedFailure(ReplaceStep::Sync) || ::fsync(file->fd) != 0)
        return abandon(lastError(FileOperation::Write, "syncing"));
    if (file->closeNow() != 0) return abandon(lastError(FileOperation::Close, "closing"));
    if (injectedFailure(ReplaceStep::Rename) ||
        ::rename(file->temporary.c_str(), file->target.c_str()) != 0)
        return abandon(lastError(FileOperation::Write, "renaming"));
    // The new content is complete and in place; a folder that cannot be synced (some file
    // systems refuse) only makes it less certain to outlive a power cut, so the save stands.
    syncFolder(folderOf(file->target));
    return win32::Success;
}

}  // namespace

const char* replaceStepName(ReplaceStep step) {
    switch (step) {
        case ReplaceStep::Open:
            return "creating";
        case ReplaceStep::Write:
            return "writing";
        case ReplaceStep::Sync:
            return "syncing";
        case ReplaceStep::Rename:
            return "renaming";
        case ReplaceStep::SyncFolder:
            return "syncing the folder";
    }
    return "saving";
}

namespace {
// A replacement of the file at the system path `target`, taken as it stands.
std::uint32_t replacementAt(const std::string& target, const ReplaceOptions& options,
                            FileHandle** out) {
    *out = nullptr;
    if (target.empty()) return failure(win32::FileNotFound, "no file name");
    if (isFolder(target)) return failure(win32::DirectoryName, "the name is a folder");
    struct stat info;
    if (::stat(target.c_str(), &info) == 0 && isHeld({info.st_dev, info.st_ino}))
        return failure(win32::SharingViolation, "the file is in use by this program");
    const std::string folder = folderOf(target);
    if (options.makeFolders && !makeFolders(folder))
        return lastError(FileOperation::Create, "making its folder");
    if (injectedFailure(ReplaceStep::Open)) return lastError(FileOperation::Create, "creating");
    // A name of its own in the same folder (a rename never crosses file systems), hidden, and
    // never one that exists: another run saving at the same moment makes its own.
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temporary =
            joined(folder, "." + nameOf(target) + ".new-" + std::to_string(::getpid()) + "-" +
                               std::to_string(++serial));
        int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                        static_cast<mode_t>(options.mode & 07777));
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return lastError(FileOperation::Create, "creating");
        }
        *out = new FileHandle(fd);
        (*out)->replacement = true;
        (*out)->target = target;
        (*out)->temporary = temporary;
        return win32::Success;
    }
    return lastError(FileOperation::Create, "creating");
}

// Writes the bytes through a replacement and puts it in place.
std::uint32_t saveThrough(std::uint32_t opened, FileHandle* file, const void* bytes,
                          std::size_t size) {
    if (opened != win32::Success) return opened;
    const auto* at = static_cast<const unsigned char*>(bytes);
    while (size > 0) {
        const auto chunk = static_cast<std::uint32_t>(std::min<std::size_t>(size, 1u << 30));
        std::uint32_t done = 0;
        if (writeFile(file, at, chunk, &done) != win32::Success) break;
        at += done;
        size -= done;
    }
    return closeFile(file);
}
}  // namespace

namespace {
// The process number in a replacement's temporary name (".NAME.new-PID-N"); 0 when `name` is
// not one.
pid_t replacementWriter(const std::string& name) {
    const std::size_t mark = name.rfind(".new-");
    if (name.size() < 2 || name[0] != '.' || mark == std::string::npos || mark < 2) return 0;
    const std::string tail = name.substr(mark + 5);
    const std::size_t dash = tail.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == tail.size() || dash > 9) return 0;
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (i != dash && (tail[i] < '0' || tail[i] > '9')) return 0;
    const long pid = std::strtol(tail.substr(0, dash).c_str(), nullptr, 10);
    return pid > 0 ? static_cast<pid_t>(pid) : 0;
}

// Whether a process of that number lives (one of another user counts as living too).
bool processAlive(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// How long a leftover must have lain untouched (a save takes milliseconds).
constexpr std::time_t kLeftoverAge = 60;
}  // namespace

int removeReplacementLeftovers(const std::string& systemFolder) {
    if (systemFolder.empty()) return 0;
    const int folder = ::open(systemFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return 0;
    DIR* entries = ::fdopendir(folder);
    if (entries == nullptr) {
        ::close(folder);
        return 0;
    }
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        const pid_t writer = replacementWriter(name);
        if (writer == 0 || writer == ::getpid() || processAlive(writer)) continue;
        struct stat info;
        // Looked at and removed by name inside the folder opened above: a link is never
        // followed, and a name swapped for a folder is refused by unlinkat.
        if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
        if (now - info.st_mtime < kLeftoverAge) continue;
        if (::unlinkat(folder, name.c_str(), 0) == 0) ++removed;
    }
    ::closedir(entries);  // closes `folder` too
    return removed;
}

std::uint32_t createReplacement(const std::string& path, const ReplaceOptions& options,
                                FileHandle** out) {
    *out = nullptr;
    if (path.empty()) return failure(win32::FileNotFound, "no file name");
    const std::string target = resolvePath(path);
    if (target.empty()) return failure(win32::PathNotFound, "no such volume");
    return replacementAt(target, options, out);
}

void discardFile(FileHandle* file) {
    if (file == nullptr) return;
    if (file->fd >= 0) file->closeNow();
    if (file->replacement) ::unlink(file->temporary.c_str());
    delete file;
}

std::uint32_t saveFile(const std::string& path, const void* bytes, std::size_t size,
                       const ReplaceOptions& options) {
    FileHandle* file = nullptr;
    const std::uint32_t opened = createReplacement(path, options, &file);
    return saveThrough(opened, file, bytes, size);
}

std::uint32_t saveFileAt(const std::string& systemPath, const void* bytes, std::size_t size,
                         const ReplaceOptions& options) {
    FileHandle* file = nullptr;
    const std::uint32_t opened = replacementAt(systemPath, options, &file);
    return saveThrough(opened, file, bytes, size);
}

std::uint32_t closeFile(FileHandle* file) {
    if (file == nullptr) return win32::InvalidHandle;
    std::uint32_t error = win32::Success;
    if (file->replacement) {
        error = commitReplacement(file);
    } else {
        int result = file->closeNow();
        if (result != 0) error = lastError(FileOperation::Close);
    }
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
    if (file->readOnly) return failure(win32::AccessDenied, "the file may only be read");
    // The first failure of a replacement is the one its close answers with.
    auto failed = [&](std::uint32_t error) {
        if (file->replacement && file->writeFailure == win32::Success) file->writeFailure = error;
        return error;
    };
    if (file->writeFailure != win32::Success) return failed(file->writeFailure);
    if (file->replacement && count > 0 && injectedFailure(ReplaceStep::Write))
        return failed(lastError(FileOperation::Write, "writing"));
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    while (*done < count) {
        ssize_t n = ::write(file->fd, bytes + *done, count - *done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failed(lastError(FileOperation::Write, file->replacement ? "writing" : nullptr));
        }
        if (n == 0) return failed(failure(win32::HandleDiskFull, "writing: the disk is full"));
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
    if (parts.unknownVolume) return false;
    if (parts.components.empty())  // "/" and a set base folder are there; "" names nothing
        return parts.absolute || (!parts.base.empty() && isFolder(parts.base));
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
