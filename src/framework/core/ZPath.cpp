// ZPath: building a path in the framework's syntax, and the class-wide file-kind table.
#include "ZPath.h"

namespace {
// Rows of four strings, filled once at start-up. Made on first use and kept for the process.
ZBag& fileKinds() {
    // Never deleted, so the table can still be read while other static objects are being
    // destroyed.
    static ZBag* table = new ZBag();
    return *table;
}

// A heap string is shared; any other is stored as a heap copy.
ZString* heldString(const ZString& text) {
    // The list then holds the caller's own object, so a later change to that string shows in the
    // next getFullPath.
    if (text.isOnHeap()) return const_cast<ZString*>(&text);
    return new ZString(text);
}
}  // namespace

ZPath::ZPath() = default;

ZPath::~ZPath() = default;

void ZPath::setVolume(const ZString& name) {
    volume = name;
}

void ZPath::setFileName(const ZString& name) {
    fileName = name.getText();
}

void ZPath::appendFolder(const ZString& folder) {
    folders.append(heldString(folder));
}

void ZPath::setExtension(const ZString& text) {
    extension = text.getText();
}

void ZPath::setExtension(std::int32_t fileKind) {
    extension.clear();
    switch (fileKind) {
        case PictureFile:
            extension = "BMP";
            break;
        case SoundFile:
            extension = "WAV";
            break;
        case MovieFile:
            extension = "MOV";
            break;
        default:
            break;
    }
}

// fullPath is left alone: a reference from an earlier getFullPath keeps its text until the next
// call rebuilds it.
void ZPath::clear() {
    volume.clear();
    folders.clear();
    fileName.clear();
    extension.clear();
}

// Rebuilds the member on each call, so the returned reference changes with the next one. Volume
// "USER", folder "A", file name "B" and extension "BMP" give "USER:\A\B.BMP"; an empty part is
// left out together with its separator.
const ZString& ZPath::getFullPath() {
    fullPath.clear();
    if (volume.getLength() > 0) {
        fullPath += volume;
        fullPath += ":\\";
    }
    for (std::int32_t i = 0; i < folders.getCount(); ++i) {
        fullPath += *static_cast<ZString*>(folders.getAt(i));
        fullPath += '\\';
    }
    if (fileName.getLength() > 0) fullPath += fileName;
    if (extension.getLength() > 0) {
        fullPath += '.';
        fullPath += extension;
    }
    return fullPath;
}

// The order of the four appends fixes the field numbers 0 to 3 that getFileKindField takes.
std::int32_t ZPath::registerFileKind(const ZString& ext, const ZString& alternative,
                                     const ZString& creator, const ZString& type) {
    ZBag& table = fileKinds();
    table.append(heldString(ext));
    table.append(heldString(alternative));
    table.append(heldString(creator));
    table.append(heldString(type));
    // The second row brings the count to 8, and 8 / 4 - 1 gives its index, 1.
    return table.getCount() / 4 - 1;
}

std::int32_t ZPath::getFileKindCount() {
    return fileKinds().getCount() / 4;
}

const ZString* ZPath::getFileKindField(std::int32_t kind, std::int32_t field) {
    if (kind < 0 || field < 0 || field > 3 || kind >= getFileKindCount()) return nullptr;
    // Rows lie end to end, so field 1 of row 2 is entry 9.
    return static_cast<const ZString*>(fileKinds().getAt(kind * 4 + field));
}
