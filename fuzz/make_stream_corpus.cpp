// Writes the object-stream fuzz corpus: the stream of every core class as the framework writes
// it, and damaged ones (cut short, absurd sizes and counts, deep nesting, unknown classes).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "stream_core_classes.h"

namespace {
std::string folder;

std::string streamOf(ZThing& object) {
    std::string path = folder + "/.scratch";
    {
        ZFile file;
        file.setName(path.c_str());
        file.create();
        object.write(file);
        file.close();
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::remove(path.c_str());
    return bytes;
}

void write(const std::string& name, const std::string& bytes) {
    std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<long>(bytes.size()));
}

std::string be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// The bytes with the 32-bit value at `offset` replaced.
std::string patched(std::string bytes, std::size_t offset, std::uint32_t value) {
    bytes.replace(offset, 4, be32(value));
    return bytes;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_stream_corpus FOLDER\n");
        return 2;
    }
    folder = argv[1];
    registerStreamClasses();

    ZString string("Fenwix");
    ZNumber number(-12.75);
    ZPoint point(320, -240);
    ZSize size(640, 480);
    ZRectangle rectangle(10, 20, 30, 40);
    ZColor color(65535, 32768, 0);
    ZFile file;
    file.setName("Data\\LEVL.DAT");
    write("valid-string.dat", streamOf(string));
    write("valid-number.dat", streamOf(number));
    write("valid-point.dat", streamOf(point));
    write("valid-size.dat", streamOf(size));
    write("valid-rectangle.dat", streamOf(rectangle));
    write("valid-color.dat", streamOf(color));
    write("valid-file.dat", streamOf(file));

    ZArray direct;
    direct.setIsDirect(true);
    direct.setSize(3);
    for (int i = 0; i < 3; ++i) direct.putDirectDataAt(i * 1000 - 1, i);
    write("valid-array-direct.dat", streamOf(direct));

    ZArray objects;
    objects.setSize(4);
    objects.putAt(new ZPoint(1, 2), 0);
    objects.putAt(new ZString("x"), 2);
    objects.putAt(new ZColor(1, 2, 3), 3);
    const std::string objectBytes = streamOf(objects);
    write("valid-array-objects.dat", objectBytes);

    ZBag bag;
    bag.setGrowSize(4);
    bag.setMinSize(2);
    bag.append(new ZNumber(1.5));
    bag.append(new ZRectangle(1, 2, 3, 4));
    const std::string bagBytes = streamOf(bag);
    write("valid-bag.dat", bagBytes);

    ZArray nested;
    nested.setSize(2);
    auto* inner = new ZBag();
    inner->append(new ZArray());
    inner->append(new ZString("inner"));
    nested.putAt(inner, 0);
    nested.putAt(new ZSize(3, 4), 1);
    write("valid-nested.dat", streamOf(nested));

    // Cut short: inside the class info, the size, a slot's ID, an element, the bag's tail.
    for (std::size_t cut : {2u, 10u, 15u, 20u, 30u})
        write("cut-array-objects-" + std::to_string(cut) + ".dat", objectBytes.substr(0, cut));
    write("cut-bag-tail.dat", bagBytes.substr(0, bagBytes.size() - 6));
    write("cut-string.dat", streamOf(string).substr(0, 12));

    // Absurd sizes and counts. The array stream: class info 0..7, size 8..11, isDirect 12.
    write("absurd-array-size.dat", patched(objectBytes, 8, 0x7FFFFFFF));
    write("negative-array-size.dat", patched(objectBytes, 8, 0x80000000));
    write("absurd-direct-size.dat", patched(streamOf(direct), 8, 0x40000000));
    const std::size_t tail = bagBytes.size() - 12;  // count, growSize, minSize
    write("bag-count-past-slots.dat", patched(bagBytes, tail, 1000));
    write("bag-growsize-zero.dat", patched(bagBytes, tail + 4, 0));
    write("bag-absurd-growsize.dat", patched(bagBytes, tail + 4, 0x7FFFFFFF));
    write("bag-absurd-minsize.dat", patched(bagBytes, tail + 8, 0x7FFFFFFF));
    std::string negativeCount = streamOf(string);
    negativeCount[8] = '\xFF';  // the count: -2
    negativeCount[9] = '\xFE';
    write("string-negative-count.dat", negativeCount);

    // Arrays of one array each, far deeper than any stream the framework writes.
    const std::uint32_t arrayID = static_cast<std::uint32_t>(objects.getClass()->getClassID());
    std::string deep;
    for (int i = 0; i < 500; ++i) deep += be32(arrayID) + be32(1) + be32(1) + '\0' + be32(arrayID);
    write("deep-nesting.dat", deep);

    // Ends the reader with its error box (as it should), never with a crash.
    write("unknown-class-in-slot.dat", patched(objectBytes, 13, 12345));
    std::string fileBytes = streamOf(file);
    fileBytes[8] = 1;
    write("file-unknown-marker.dat", fileBytes);
    return 0;
}
