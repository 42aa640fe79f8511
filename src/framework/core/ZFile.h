// ZFile: one named file on disk with big-endian primitives. A failed operation never reports by
// itself: it sets the file's error code (the table in ZFile.cpp) and returns.
#pragma once
#include <cstdint>

#include "ZString.h"
#include "ZThing.h"

namespace platform {
struct FileHandle;
}

class ZFile : public ZThing {
  public:
    // The error codes of the error field; the platform's errors map onto them.
    enum ErrorCode : std::int32_t {
        NoError = 0,
        FileNotFound = 1,
        FileAlreadyOpen = 2,
        FileNotOpen = 3,
        DiskFull = 4,
        WriteError = 5,
        ReadError = 6,  // also: an object stream that holds an impossible value
        OpenError = 7,
        EndOfFile = 8,  // also: a primitive or an object stream cut short by the end of the file
        UnknownError = 9,
    };

    ZFile();
    // Copies name and tag, never a handle: copying (or assigning) while either file is open is
    // the error box "File Open!".
    ZFile(const ZFile& other);
    ZFile& operator=(const ZFile& other);
    ~ZFile() override;

    ZClass* getClass() override;
    // Object stream: class info, the byte 0, the name as a string.
    void read(ZFile& file) override;
    void write(ZFile& file) override;

    void setName(const ZString& name);
    const ZString& getName() const { return name; }
    // Where the name leads on this system (the folder of a volume or of the data put in), as a
    // report names the file to the user.
    ZString getSystemPath() const;
    std::uint32_t getTag() const { return tag; }
    void setTag(std::uint32_t value) { tag = value; }

    // Creates (replacing) and opens the named file; an empty name is the warning "no file name".
    void create();
    // The same with the classic file codes, which this platform ignores; an empty name fails
    // with FileNotFound and no warning.
    void create(const ZString& creator, const ZString& type);
    // Creates the file anew so that it survives a crash: the writes go to a temporary file in the
    // same folder, and close syncs it, renames it over the file and syncs the folder (the host's
    // crash-safe saving, files.h). A write that failed, or a close that fails, leaves the file on
    // disk as it was, and the error code and getFailureReason say why. Missing folders of the
    // path are made. Close, and look at getError after it, to know whether the file was saved.
    void createSafely();
    void open();
    void close();
    bool exists() const;
    bool isOpen() const { return opened && handle != nullptr; }

    std::int32_t getSize();
    std::int32_t getPosition();
    void setPosition(std::int32_t position);

    std::int32_t readBytes(void* buffer, std::int32_t count);
    std::int32_t writeBytes(const void* buffer, std::int32_t count);

    // The primitives answer true when they moved their whole width. A read that the end of the
    // file cuts short leaves the variable unchanged and sets EndOfFile (see readWasCutShort).
    bool readChar(std::uint8_t& value);
    bool readChar(char& value);
    bool writeChar(long value);
    bool readShort(std::int16_t& value);
    bool writeShort(long value);
    bool readLong(std::int32_t& value);
    bool writeLong(std::int32_t value);
    bool readDouble(double& value);
    bool writeDouble(double value);
    // A 16-bit big-endian length, then the characters without terminator.
    void readString(ZString& string);
    void writeString(const ZString& string);

    std::int32_t getError() const { return error; }
    // The platform's own number for the last failure (the "Error Code" of UnknownError).
    std::uint32_t getPlatformError() const { return platformError; }
    // The system's words for the last failure ("renaming: Permission denied"), for reports that
    // name a file and the reason; the error code's message when the system gave none.
    ZString getFailureReason() const;
    // True once a read of this file came up short or an object stream read from it was refused
    // as damaged; stream readers stop there. Cleared by open, create, reset and setPosition.
    bool readWasCutShort() const { return cutShort; }
    // Marks an object stream read from this file as damaged: sets the error code and the flag.
    void refuseStream(ErrorCode code);
    // Bytes between the position and the end of the file (0 when not open); stream readers use
    // it to refuse counts that the file cannot hold.
    std::int64_t getBytesLeft();

    void reset();
    void setNativeFile(void* record);

    // The error code for a platform (Windows) error number.
    static std::int32_t errorCodeFor(std::uint32_t platformError);
    // The words of an error report: "Sorry, an error occured:" and the code's message.
    static const char* getErrorHeading(std::int32_t code);
    static ZString getErrorMessage(std::int32_t code, std::uint32_t platformError);

  private:
    void fail(std::uint32_t platformErrorNumber);
    enum class OpenMode { Open, Create, Replace };
    void openWith(OpenMode mode);
    // Reads exactly `count` bytes for a primitive; false (and EndOfFile) when cut short.
    bool readExactly(unsigned char* bytes, std::int32_t count);
    bool writeExactly(const unsigned char* bytes, std::int32_t count);

    void* nativeFile;
    std::uint32_t tag;
    platform::FileHandle* handle;
    bool opened;
    std::int32_t error;
    ZString name;
    std::uint32_t platformError;
    bool cutShort;
    ZString failureReason;
};
