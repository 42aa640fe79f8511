// ZPath: a file's path assembled from a volume, folder names, a file name and an extension, and
// the class-wide table of file kinds.
#pragma once
#include <cstdint>

#include "ZBag.h"
#include "ZString.h"
#include "ZThing.h"

class ZPath : public ZThing {
  public:
    ZPath();
    ~ZPath() override;

    void setFileName(const ZString& fileName);
    // The volume the path starts on: the host leads each volume into a folder of its own (the
    // user's records are on "USER", files.h); empty for a path relative to the program.
    void setVolume(const ZString& name);
    // A heap string is shared by the folder list; any other is stored as a heap copy.
    void appendFolder(const ZString& folder);
    void setExtension(const ZString& extension);
    // The built-in file kinds, numbered as in the file-kind table the application registers.
    enum FileKind : std::int32_t { PictureFile = 0, SoundFile = 1, MovieFile = 2 };
    // PictureFile "BMP", SoundFile "WAV", MovieFile "MOV"; any other kind leaves the extension
    // empty.
    void setExtension(std::int32_t fileKind);
    void clear();
    // volume ":\", each folder and "\", the file name, "." and the extension.
    const ZString& getFullPath();

    const ZString& getFileName() const { return fileName; }
    const ZString& getExtension() const { return extension; }
    std::int32_t getFolderCount() const { return folders.getCount(); }

    // Appends a row (extension, alternative extension, creator code, type code) to the file-kind
    // table and returns its index, counted from 0.
    static std::int32_t registerFileKind(const ZString& extension, const ZString& alternative,
                                         const ZString& creator, const ZString& type);
    static std::int32_t getFileKindCount();
    // Field 0..3 of row `kind` (null outside the table).
    static const ZString* getFileKindField(std::int32_t kind, std::int32_t field);

  private:
    ZString volume;
    ZBag folders;
    ZString fileName;
    ZString extension;
    ZString fullPath;
};
