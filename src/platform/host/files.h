// Files on disk for ZFile: POSIX underneath, answering with the Windows error numbers that the
// framework's error table is written in.
//
// Paths come in the framework's syntax ("Data\Levels\Level1D.DAT"): '\' is the separator, and a
// relative path resolves against the current folder. Each component that does not exist with its
// exact name is matched without regard to letter case. Two kinds of path lead elsewhere:
// - a relative path whose first folder is "Data" (any case) leads into the data folder once one
//   is set (setDataFolder), wherever that is and whatever it is called;
// - a path on a volume, "NAME:\folder\file", leads into the folder given for that volume
//   (setVolumeFolder); the game keeps its per-user records on the volume "USER".
#pragma once
#include <cstddef>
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

// The POSIX path for a framework path: separators turned, the data folder and volumes put in,
// each missing component looked up without regard to case. Components that match nothing are
// kept as given. A volume with no folder set resolves to a path that names nothing.
std::string resolvePath(const std::string& frameworkPath);

// The folder (a POSIX path) that "Data\..." paths lead into; empty: "Data" beside the current
// folder, as any other relative path.
void setDataFolder(const std::string& folder);
const std::string& dataFolder();

// The folder (a POSIX path) that paths on the volume `name` ("USER:\LEVL.DAT") lead into;
// volume names are matched without regard to case. An empty folder forgets the volume.
void setVolumeFolder(const std::string& name, const std::string& folder);
// The volume of the user's own files: records that the program writes and keeps between runs.
constexpr const char* kUserVolume = "USER";

// True when the system path (as typed, or a folder the program was given) names a folder.
bool folderExists(const std::string& systemPath);

// The per-user data folder of the program `programName`, from the environment:
// $XDG_DATA_HOME/<programName> when that variable holds an absolute path, otherwise
// $HOME/.local/share/<programName> (the home folder from the user database when HOME is unset
// or not absolute). The folder is only named here, not made.
std::string userDataFolder(const std::string& programName);

// An open file. Closed by closeFile; a handle is never shared, and a file that one handle holds
// open cannot be opened or created again until it is closed (SharingViolation), as with the
// Windows share mode 0.
struct FileHandle;

// Creates (or truncates) the file for reading and writing. On success *out is set.
std::uint32_t createFile(const std::string& path, FileHandle** out);
// Opens an existing file for reading and writing; a file this process may only read (a data
// folder on read-only media, another user's install) is opened for reading, and a write to it
// then fails with AccessDenied.
std::uint32_t openFile(const std::string& path, FileHandle** out);
// Closes and frees the handle (also on failure, where the error is still reported). Closing a
// replacement (createReplacement) is what puts it in place.
std::uint32_t closeFile(FileHandle* file);

// Crash-safe saving. The one way this program writes a file that must never be lost half-way
// (the records, a saved document): the new content goes to a temporary file in the same folder,
// which is synced, renamed over the old file, and then the folder is synced. Whatever happens in
// between (a kill, a crash, a full disk, a power cut after the final sync), the file holds either
// its old content or the whole new one, never a mix and never nothing.
struct ReplaceOptions {
    // Permission bits of the new file (the process's umask applies). 0600 for a file that holds
    // something private.
    unsigned mode = 0666;
    // Missing folders of the path are made (readable by the user alone), as a per-user data
    // folder is made on the first save.
    bool makeFolders = false;
};
// The steps of a replacement, in order; what a failure report names.
enum class ReplaceStep { Open, Write, Sync, Rename, SyncFolder };
const char* replaceStepName(ReplaceStep step);

// Begins replacing the file at `path` (framework syntax): *out is a handle open for reading and
// writing on the temporary file, positioned at 0. Writes go there; closeFile syncs it and renames
// it over the file. When a write has failed, closeFile removes the temporary file instead, leaves
// the old file as it was and answers the write's error; so does discardFile at any time.
std::uint32_t createReplacement(const std::string& path, const ReplaceOptions& options,
                                FileHandle** out);
// Drops a replacement without touching the old file (or closes a plain handle); frees it.
void discardFile(FileHandle* file);
// The whole content of a file saved at once, through createReplacement.
std::uint32_t saveFile(const std::string& path, const void* bytes, std::size_t size,
                       const ReplaceOptions& options);
// The same for a path of this system taken as it stands, without case matching or separators
// turned (a file name the user typed).
std::uint32_t saveFileAt(const std::string& systemPath, const void* bytes, std::size_t size,
                         const ReplaceOptions& options);

// A process killed between creating a replacement and closing it leaves its temporary file
// behind (".NAME.new-PID-N", hidden, beside the file). Removes, in the system folder
// `systemFolder` alone, the regular files of exactly that naming that this user owns, whose
// process is no longer alive and which have not been written for a minute or more (so that a
// writer of the same name in another process namespace, whose number means nothing here, is
// left alone while it works). Nothing else is touched; a folder that cannot be read or written
// is no failure. Answers how many were removed.
int removeReplacementLeftovers(const std::string& systemFolder);

// Words for the last failure of a file operation, as the system tells it ("No space left on
// device"), with the step of a replacement that failed ("renaming: Permission denied"). Kept
// until the next failure, so a caller that saw an error code can ask for its words afterwards.
std::string lastFileFailure();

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
