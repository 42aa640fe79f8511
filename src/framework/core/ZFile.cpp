// ZFile over the platform's files: big-endian primitives, the error table and the object stream
// of a file's name.
#include "ZFile.h"

#include <cstring>

#include "ZClass.h"
#include "ZMemory.h"
#include "ZReport.h"
#include "files.h"

namespace {
// Whole primitives are a few bytes; a block this size is enough for any of them.
constexpr int kLargestPrimitive = 8;
}  // namespace

ZFile::ZFile()
    : nativeFile(nullptr),
      tag(0),
      handle(nullptr),
      opened(false),
      error(NoError),
      platformError(0),
      cutShort(false) {}

// The default constructor runs first because operator= tests isOpen and calls reset, which need
// initialised members.
ZFile::ZFile(const ZFile& other) : ZFile() {
    *this = other;
}

// Only the name and tag are carried over, and the result is a closed file. The open test comes
// before the self-assignment test, so assigning an open file to itself also ends in the error box.
ZFile& ZFile::operator=(const ZFile& other) {
    if (isOpen() || other.isOpen()) showErrorBox("operator= (const ZFile& F)", "File Open!");
    if (this == &other) return *this;
    reset();
    setNativeFile(other.nativeFile);
    tag = other.tag;
    handle = nullptr;
    opened = false;
    error = NoError;
    name = other.name;
    return *this;
}

// reset clears the error after closing, so a caller that needs to know whether closing worked
// calls close itself and looks at the error before the file is destroyed.
ZFile::~ZFile() {
    reset();
}

// An open file stays on the handle it has; the new name counts from the next open or create.
void ZFile::setName(const ZString& newName) {
    name = newName;
}

void ZFile::fail(std::uint32_t platformErrorNumber) {
    platformError = platformErrorNumber;
    error = errorCodeFor(platformErrorNumber);
    // Copied into the file's own string, so the reason can still be shown after later platform
    // calls.
    failureReason = platform::lastFileFailure().c_str();
}

// The platform's text wins over the error table. It stays until the next platform failure, a
// successful open or reset; refuseStream does not touch it.
ZString ZFile::getFailureReason() const {
    if (failureReason.getLength() > 0) return failureReason;
    return getErrorMessage(error, platformError);
}

// Callers make sure no handle is held, since a successful open overwrites `handle`. On failure
// only the error fields change and the file stays closed.
void ZFile::openWith(OpenMode mode) {
    platform::FileHandle* fresh = nullptr;
    std::string path(name.getText());
    std::uint32_t result = platform::win32::Success;
    switch (mode) {
        case OpenMode::Open:
            result = platform::openFile(path, &fresh);
            break;
        case OpenMode::Create:
            result = platform::createFile(path, &fresh);
            break;
        case OpenMode::Replace: {
            platform::ReplaceOptions options;
            options.makeFolders = true;
            result = platform::createReplacement(path, options, &fresh);
            break;
        }
    }
    if (result != platform::win32::Success) {
        fail(result);
        return;
    }
    handle = fresh;
    opened = true;
    error = NoError;
    platformError = 0;
    cutShort = false;
    failureReason.clear();
}

void ZFile::create() {
    // This test comes before the close, so a call without a name leaves a file that is already
    // open as it was.
    if (name.getLength() == 0) {
        showWarningBox("ZFile::create", "no file name");
        return;
    }
    if (handle != nullptr) close();
    openWith(OpenMode::Create);
}

// Both strings are ignored. Unlike create(), an empty name gives no warning and goes to the
// platform as it is.
void ZFile::create(const ZString&, const ZString&) {
    // Called on a closed file; one that is open all the same is closed first rather than lost.
    if (handle != nullptr) close();
    openWith(OpenMode::Create);
}

void ZFile::createSafely() {
    if (handle != nullptr) close();
    openWith(OpenMode::Replace);
}

void ZFile::open() {
    // Neither case records an error, so a caller learns from isOpen, not from the error code,
    // whether there is a file to use.
    if (name.getLength() == 0 || isOpen()) return;
    openWith(OpenMode::Open);
}

void ZFile::close() {
    if (!isOpen()) return;
    // The platform gives the handle back even when closing fails, so the file is closed either
    // way; a failure is still recorded.
    std::uint32_t result = platform::closeFile(handle);
    handle = nullptr;
    opened = false;
    // A close that succeeds leaves `error` alone, so a failed write before it can still be seen
    // afterwards.
    if (result != platform::win32::Success) fail(result);
}

ZString ZFile::getSystemPath() const {
    return ZString(platform::resolvePath(std::string(name.getText())).c_str());
}

bool ZFile::exists() const {
    return platform::pathExists(std::string(name.getText()));
}

std::int32_t ZFile::getSize() {
    if (!isOpen()) return 0;
    std::int64_t size = 0;
    std::uint32_t result = platform::getFileSize(handle, &size);
    if (result != platform::win32::Success) {
        fail(result);
        return 0;
    }
    // Sizes beyond 32 bits are capped: a file of 3,000,000,000 bytes answers 2147483647.
    // getBytesLeft works in 64 bits and has no such cap.
    return size > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(size);
}

// Answers -1 for a closed file or a failed call, because 0 is a real position.
std::int32_t ZFile::getPosition() {
    if (!isOpen()) return -1;
    std::int64_t position = -1;
    std::uint32_t result = platform::getFilePosition(handle, &position);
    if (result != platform::win32::Success) {
        fail(result);
        return -1;
    }
    return position > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(position);
}

void ZFile::setPosition(std::int32_t position) {
    if (!isOpen()) return;
    // Cleared before the seek, so that a stream refused earlier can be read again from the new
    // position, while a failure of the seek itself is still recorded below.
    error = NoError;
    cutShort = false;
    std::uint32_t result = platform::setFilePosition(handle, position);
    if (result != platform::win32::Success) fail(result);
}

// Failures answer 0 without being recorded, so asking never disturbs the file's error state. A
// position past the end also gives 0 rather than a negative number.
std::int64_t ZFile::getBytesLeft() {
    if (!isOpen()) return 0;
    std::int64_t size = 0, position = 0;
    if (platform::getFileSize(handle, &size) != platform::win32::Success) return 0;
    if (platform::getFilePosition(handle, &position) != platform::win32::Success) return 0;
    return size > position ? size - position : 0;
}

// A short read is not an error here: the caller compares the answer with `count`, as readString
// does. The test for count <= 0 also keeps a negative count from turning into a huge unsigned one
// in the cast.
std::int32_t ZFile::readBytes(void* buffer, std::int32_t count) {
    if (!isOpen() || count <= 0) return 0;
    std::uint32_t done = 0;
    std::uint32_t result =
        platform::readFile(handle, buffer, static_cast<std::uint32_t>(count), &done);
    if (result != platform::win32::Success) {
        fail(result);
        return 0;
    }
    return static_cast<std::int32_t>(done);
}

std::int32_t ZFile::writeBytes(const void* buffer, std::int32_t count) {
    if (!isOpen() || count <= 0) return 0;
    std::uint32_t done = 0;
    std::uint32_t result =
        platform::writeFile(handle, buffer, static_cast<std::uint32_t>(count), &done);
    // Unlike readBytes, a failure still answers the number of bytes the platform reported, and
    // writeExactly takes anything but the full count as failure.
    if (result != platform::win32::Success) fail(result);
    return static_cast<std::int32_t>(done);
}

// Marks the stream as unusable, for a premature end as well as for damaged contents. The mark
// lasts until a successful open, setPosition or reset. It does not block later reads, so each
// stream reader has to test it and stop.
void ZFile::refuseStream(ErrorCode code) {
    error = code;
    cutShort = true;
}

// All or nothing for the caller: on false, `bytes` may be partly filled and must not be used. The
// read functions for single values therefore assign `value` only after true.
bool ZFile::readExactly(unsigned char* bytes, std::int32_t count) {
    if (!isOpen()) return false;
    std::uint32_t done = 0;
    std::uint32_t result =
        platform::readFile(handle, bytes, static_cast<std::uint32_t>(count), &done);
    if (result != platform::win32::Success) {
        fail(result);
        return false;
    }
    if (done < static_cast<std::uint32_t>(count)) {
        // The end of the file came first: the value is not changed, and the file says why.
        refuseStream(EndOfFile);
        return false;
    }
    return true;
}

bool ZFile::writeExactly(const unsigned char* bytes, std::int32_t count) {
    return writeBytes(bytes, count) == count;
}

bool ZFile::readChar(std::uint8_t& value) {
    unsigned char byte[1];
    if (!readExactly(byte, 1)) return false;
    value = byte[0];
    return true;
}

bool ZFile::readChar(char& value) {
    std::uint8_t byte = 0;
    if (!readChar(byte)) return false;
    value = static_cast<char>(byte);
    return true;
}

bool ZFile::writeChar(long value) {
    // Only the low 8 bits are kept: 256 is written as 0 and -1 as 255.
    unsigned char byte[1] = {static_cast<unsigned char>(value & 0xFF)};
    return writeExactly(byte, 1);
}

bool ZFile::readShort(std::int16_t& value) {
    unsigned char bytes[2];
    if (!readExactly(bytes, 2)) return false;
    // High byte first: 0x12 0x34 gives 4660. The step through uint16_t restores the sign, so 0xFF
    // 0xFE gives -2.
    value = static_cast<std::int16_t>(static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]));
    return true;
}

bool ZFile::writeShort(long value) {
    // Keeps the low 16 bits, so 65535 and -1 write the same two bytes and both read back as -1.
    auto bits = static_cast<std::uint16_t>(static_cast<unsigned long>(value) & 0xFFFFu);
    unsigned char bytes[2] = {static_cast<unsigned char>(bits >> 8),
                              static_cast<unsigned char>(bits & 0xFF)};
    return writeExactly(bytes, 2);
}

bool ZFile::readLong(std::int32_t& value) {
    unsigned char bytes[4];
    if (!readExactly(bytes, 4)) return false;
    // Each byte is widened to unsigned before the shift; as a plain int, a first byte of 0x80 or
    // more would be shifted into the sign bit. Bytes 00 00 01 02 give 258.
    std::uint32_t bits = (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
                         (std::uint32_t(bytes[2]) << 8) | std::uint32_t(bytes[3]);
    value = static_cast<std::int32_t>(bits);
    return true;
}

bool ZFile::writeLong(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    unsigned char bytes[4] = {
        static_cast<unsigned char>(bits >> 24), static_cast<unsigned char>((bits >> 16) & 0xFF),
        static_cast<unsigned char>((bits >> 8) & 0xFF), static_cast<unsigned char>(bits & 0xFF)};
    return writeExactly(bytes, 4);
}

bool ZFile::readDouble(double& value) {
    unsigned char bytes[kLargestPrimitive];
    if (!readExactly(bytes, 8)) return false;
    std::uint64_t bits = 0;
    // Collects the bytes high first into an integer, whose bits are then copied into the double,
    // so the file's layout does not depend on the machine's byte order. With IEEE doubles 1.0 is
    // stored as 3F F0 and six zero bytes.
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | bytes[i];
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool ZFile::writeDouble(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    unsigned char bytes[kLargestPrimitive];
    // Filled from the back, as each step takes the lowest byte left in `bits`; this gives the
    // order readDouble expects.
    for (int i = 7; i >= 0; --i) {
        bytes[i] = static_cast<unsigned char>(bits & 0xFF);
        bits >>= 8;
    }
    return writeExactly(bytes, 8);
}

void ZFile::readString(ZString& string) {
    if (!isOpen()) return;
    string.clear();
    std::int16_t count = 0;
    readShort(count);
    // `error` may also stem from an earlier operation; then the string stays empty and its
    // characters are left unread.
    if (error != NoError) return;
    // A negative count has no characters after it in the stream, because writeString writes none
    // for it, so the next value starts right here.
    if (count <= 0) return;
    // count + 1 bytes at most 32768: a damaged count cannot ask for more.
    auto* buffer = static_cast<char*>(ZMemory::allocateMemory(count + 1, false));
    if (readBytes(buffer, count) != count) {
        // A platform failure keeps its own error code; only a read that merely came up short is
        // marked as the end of the file.
        if (error == NoError) refuseStream(EndOfFile);
        ZMemory::disposeMemory(buffer);
        return;
    }
    buffer[count] = '\0';
    string = buffer;  // a zero byte inside the data ends the string there
    ZMemory::disposeMemory(buffer);
}

void ZFile::writeString(const ZString& string) {
    // The count is the low 16 bits of the length, and characters follow only if it is positive as
    // a signed value. A length of 40000 becomes -25536: just the two count bytes are written, and
    // readString takes them as an empty string, so the values after it stay in step.
    auto bits = static_cast<std::uint16_t>(static_cast<std::uint32_t>(string.getLength()) & 0xFFFF);
    writeShort(bits);
    auto count = static_cast<std::int16_t>(bits);
    if (count > 0) writeBytes(string.getText(), count);
}

// Back to the state of a new file, except that name and tag are kept. Closing comes first because
// it can record an error, which the lines below then clear.
void ZFile::reset() {
    if (isOpen()) close();
    if (nativeFile != nullptr) {
        ZMemory::disposeMemory(nativeFile);
        nativeFile = nullptr;
    }
    handle = nullptr;
    opened = false;
    error = NoError;
    platformError = 0;
    cutShort = false;
    failureReason.clear();
}

// Null is a full reset and so closes an open file as well. Any other record is not kept, and its
// ownership does not pass to this object.
void ZFile::setNativeFile(void* record) {
    if (record == nullptr) {
        reset();
        return;
    }
    showNotImplementedBox("ZFile::setNativeFile(void* F)");
}

// Several platform numbers share one code, and numbers not listed become UnknownError. fail keeps
// the original number in platformError, so the message can still show it.
std::int32_t ZFile::errorCodeFor(std::uint32_t platformErrorNumber) {
    namespace win32 = platform::win32;
    switch (platformErrorNumber) {
        case win32::Success:
            return NoError;
        case win32::FileNotFound:
        case win32::PathNotFound:
        case win32::DeviceNotExist:
        case win32::DirectoryName:
            return FileNotFound;
        case win32::HandleDiskFull:
        case win32::DiskFull:
            return DiskFull;
        case win32::WriteFault:
            return WriteError;
        case win32::ReadFault:
            return ReadError;
        case win32::OpenFailed:
            return OpenError;
        case win32::HandleEof:
            return EndOfFile;
        default:
            return UnknownError;
    }
}

const char* ZFile::getErrorHeading(std::int32_t code) {
    return code == UnknownError ? "Sorry, an unknown error occured:" : "Sorry, an error occured:";
}

ZString ZFile::getErrorMessage(std::int32_t code, std::uint32_t platformErrorNumber) {
    switch (code) {
        case NoError:
            return ZString();
        case FileNotFound:
            return ZString("File not found.");
        case FileAlreadyOpen:
            return ZString("File already open.");
        case FileNotOpen:
            return ZString("File not open.");
        case DiskFull:
            return ZString("The disk is full.");
        case WriteError:
            return ZString("Error writing file.");
        case ReadError:
            return ZString("Error reading file.");
        case OpenError:
            return ZString("Error opening file.");
        case EndOfFile:
            return ZString("Unexpected end of file.");
        // Reached by UnknownError and any code without a text of its own; only here does the
        // platform's number matter, as in "Error Code: 5".
        default: {
            ZString number;
            number.setInteger(static_cast<std::int32_t>(platformErrorNumber));
            return ZString("Error Code: ") + number;
        }
    }
}

ZClass* ZFile::getClass() {
    static ZClass* record = nullptr;
    return ZClass::recordFor("ZFile", record);
}

// `file` is the stream being written to, while this object is only described in it: class info, a
// zero byte and the name. Whether this file is open, its position and its tag are not stored.
void ZFile::write(ZFile& file) {
    ZClass::of(*this).writeClassInfo(file);
    file.writeChar(0);
    file.writeString(name);
}

void ZFile::read(ZFile& file) {
    if (!ZClass::of(*this).readClassInfo(file)) return;
    std::uint8_t marker = 0;
    if (!file.readChar(marker)) return;
    // Files written here always hold 0; what follows any other byte is not a name, so the
    // stream is refused rather than read as one.
    if (marker != 0) {
        file.refuseStream(ReadError);
        return;
    }
    // Read into a temporary, so a stream that ends inside the name leaves this object's name
    // unchanged.
    ZString newName;
    file.readString(newName);
    if (file.readWasCutShort()) return;
    name = newName;
}
