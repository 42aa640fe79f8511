// ZPicture: a picture from a picture file (a Windows BMP) or from an embedded bitmap resource,
// drawn scaled into any rectangle of a device.
//
// A file picture keeps the file's bytes after the 14-byte file header (the packed DIB) once it
// is loaded; a resource picture keeps the decoded resource. Both keep their decoded pixels, so
// drawing costs one scaled transfer. The decoder is strict: a missing, cut or damaged picture
// loads as no data and draws nothing.
#pragma once
#include <cstdint>
#include <vector>

#include "ZFile.h"
#include "ZGraphicElement.h"
#include "picture.h"

class ZPath;

class ZPicture : public ZGraphicElement {
  public:
    enum Kind : std::int32_t { None = 0, File = 1, Resource = 2 };

    ZPicture();
    ~ZPicture() override;
    // Unloads, then takes the other's resource id, file and kind; a file picture takes the
    // other's size too and reads its file again when it is next loaded.
    ZPicture& operator=(const ZPicture& other);

    // Unloads; the picture comes from a copy of the file from now on.
    void setFile(const ZFile& newFile);
    // Unloads; the picture comes from the "BITMAP" resource of that id from now on.
    void setResource(std::int16_t id);
    // setFile for the path's file, then load.
    void loadFile(ZPath& path);
    // Reads the data unless it is loaded already. The size becomes the picture's width and
    // height (a top-down picture's height made positive).
    void load();
    // Frees the data; the size stays until the next load.
    void unload();
    // load, then the whole picture scaled into `rect`.
    void draw(ZGDevice& device, const ZRectangle& rect) override;

    bool isLoaded() const { return loaded; }
    std::int32_t getKind() const { return kind; }
    std::int16_t getResourceId() const { return resourceId; }
    const ZFile& getFile() const { return file; }
    // The packed DIB of a loaded file picture (empty otherwise).
    const std::vector<unsigned char>& getData() const { return data; }
    // The decoded pixels of a loaded picture.
    const platform::Picture& getPixels() const { return pixels; }

  private:
    // A picture file that cannot be used is reported once on standard error, with the reason.
    void loadFromFile();
    // The open file's bytes decoded; nullptr, or what is wrong with the file.
    const char* readFileData();
    void loadFromResource();

    std::vector<unsigned char> data;
    platform::Picture pixels;
    ZFile file;
    std::int16_t resourceId;
    std::int32_t kind;
    bool loaded;
};
