// Pictures from files and resources: loading once, the size from the checked header, drawing
// scaled into any rectangle, copying, and damaged or missing pictures that draw nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ZBitMap.h"
#include "ZFile.h"
#include "ZPath.h"
#include "ZPicture.h"
#include "dib_builder.h"
#include "graphics_fixtures.h"
#include "resources.h"
#include "temp_folder.h"

using fixtures::coded;
using fixtures::Target;
using platform::Pixel;

namespace {

// Checks ZPicture from its source to the pixels it draws. A picture is given a file or a resource
// id, load() reads and checks the data once, and draw() scales it into the rectangle it is given,
// loading first if need be. Data that fails the checks leaves the picture unloaded, and drawing it
// then changes no pixel. The tests write their own files into a temporary folder, often change
// them between two loads to see whether a file was read again, and look at the result in a Target
// filled with the ground colour.
constexpr Pixel ground = 0x2040A0;

// Returns the picture it was given so that a call can go straight on to load(). The ZFile ends
// with this function, so the picture has to keep its own record of the file.
ZPicture& fromFile(ZPicture& picture, const char* name) {
    ZFile file;
    file.setName(name);
    picture.setFile(file);
    return picture;
}

TEST(ZPicture, LoadReadsTheFileOnce) {
    TempFolder folder(true);
    fixtures::writePicture(folder, "PIC", fixtures::pictureOf(4, 3, coded));
    ZPicture picture;
    fromFile(picture, "PIC.BMP");
    EXPECT_EQ(picture.getKind(), ZPicture::File);
    EXPECT_FALSE(picture.isLoaded());
    picture.load();
    ASSERT_TRUE(picture.isLoaded());
    EXPECT_EQ(picture.getSize().getWidth(), 4);
    EXPECT_EQ(picture.getSize().getHeight(), 3);
    // The data is the file after its 14-byte header.
    const std::string bytes = folder.readBytes("PIC.BMP");
    EXPECT_EQ(std::string(picture.getData().begin(), picture.getData().end()), bytes.substr(14));

    // The file changes; loading again reads nothing.
    fixtures::writePicture(folder, "PIC", fixtures::pictureOf(8, 8, coded));
    // The file is now 8 wide, so a width of 4 shows that the picture kept its first data.
    picture.load();
    EXPECT_EQ(picture.getSize().getWidth(), 4);
    Target t(4, 3, ground);
    picture.draw(t.device, ZRectangle(0, 0, 4, 3));
    EXPECT_EQ(t.at(3, 2), coded(3, 2));

    // Unloaded, it reads the file again.
    picture.unload();
    EXPECT_FALSE(picture.isLoaded());
    picture.load();
    EXPECT_EQ(picture.getSize().getWidth(), 8);
}

TEST(ZPicture, SizeComesFromTheCheckedHeaderWithTheHeightMadePositive) {
    TempFolder folder(true);
    testsupport::DibLayout layout;
    layout.width = 3;
    layout.height = -2;  // top-down rows
    // Stored top row first, to go with the negative height. Were the height's sign ignored, the
    // rows would come out upside down and (0, 0) would show 1 instead of 0xFF0000.
    layout.pixelData = testsupport::packRows({{0xFF0000, 0x00FF00, 0x0000FF}, {1, 2, 3}}, 24, true);
    const testsupport::Bytes file = testsupport::bmpFile(layout);
    folder.writeBytes("TOPDOWN.BMP", std::string(file.begin(), file.end()));
    ZPicture picture;
    fromFile(picture, "TOPDOWN.BMP").load();
    ASSERT_TRUE(picture.isLoaded());
    EXPECT_EQ(picture.getSize().getWidth(), 3);
    EXPECT_EQ(picture.getSize().getHeight(), 2);
    Target t(3, 2, ground);
    picture.draw(t.device, ZRectangle(0, 0, 3, 2));
    EXPECT_EQ(t.at(0, 0), 0xFF0000u);
    EXPECT_EQ(t.at(2, 1), 3u);
}

TEST(ZPicture, FillsTheGameWindowWhateverItsOwnSize) {
    TempFolder folder(true);
    // Enlarged both ways, unscaled, shrunk both ways, and a mix: 17 x 900 is stretched across and
    // squeezed down.
    const int sizes[][2] = {{3, 2}, {640, 480}, {1000, 700}, {17, 900}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size[0]) + " x " + std::to_string(size[1]));
        const int w = size[0], h = size[1];
        // Corner pixels marked, the rest a colour that is not the ground.
        fixtures::writePicture(folder, "FULL", fixtures::pictureOf(w, h, [w, h](int x, int y) {
                                   if (x == 0 && y == 0) return Pixel(0xFF0000);
                                   if (x == w - 1 && y == h - 1) return Pixel(0x00FF00);
                                   return Pixel(0x808080);
                               }));
        ZPicture picture;
        ZPath path;
        path.setFileName("FULL");
        path.setExtension(ZPath::PictureFile);
        picture.loadFile(path);
        Target t(640, 480, ground);
        picture.draw(t.device, ZRectangle(0, 0, 640, 480));
        EXPECT_EQ(t.count(ground), 0);
        // Both marked corners must survive shrinking. From 1000 columns to 640, rounding 639 x
        // 1000 / 640 = 998.4 down would read column 998 and miss the green pixel; measured from
        // pixel centres, 639.5 x 1000 / 640 = 999.2 reaches column 999.
        EXPECT_EQ(t.at(0, 0), 0xFF0000u);
        EXPECT_EQ(t.at(639, 479), 0x00FF00u);
    }
}

// Pairs of a case name and the bytes of the file. The first six are made from one good picture, so
// each differs from a working file in a single respect.
std::vector<std::pair<std::string, std::string>> damagedPictureFiles() {
    std::vector<std::pair<std::string, std::string>> out;
    const std::string good = fixtures::bmpBytes(fixtures::pictureOf(5, 5, coded));
    out.emplace_back("empty file", "");
    out.emplace_back("header only", good.substr(0, 14));
    // 30 bytes leave 16 of the 40-byte info header after the 14-byte file header.
    out.emplace_back("cut in the info header", good.substr(0, 30));
    out.emplace_back("cut in the rows", good.substr(0, good.size() - 9));
    std::string badSize = good;
    // Byte 14 is the low byte of the info header's own size, which is 40 in a good file.
    badSize[14] = 41;  // an info header of 41 bytes
    out.emplace_back("unknown header size", badSize);
    std::string huge = good;
    // Bytes 18 to 25 are the width and the height, four bytes each. Both become 0x7F7F7F7F =
    // 2139062143, so a row size or pixel count worked out in 32 bits would overflow; the size has
    // to be refused before memory is asked for.
    for (int i = 18; i < 26; ++i) huge[i] = static_cast<char>(0x7F);  // width, height ~2^31
    out.emplace_back("absurd size", huge);
    // The decoder's corpus: every damaged picture there.
    for (const auto& entry : std::filesystem::directory_iterator(KOLBI_PICTURE_CORPUS)) {
        const std::string name = entry.path().filename().string();
        // The valid ones, and what the fuzzer added (named by the hash of its bytes).
        if (name.rfind("valid-", 0) == 0 || name.find('.') == std::string::npos) continue;
        // Opened as binary, so that no byte is translated on the way in.
        std::ifstream in(entry.path(), std::ios::binary);
        out.emplace_back(name, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return out;
}

TEST(ZPicture, ADamagedOrMissingPictureDrawsNothing) {
    TempFolder folder(true);
    auto cases = damagedPictureFiles();
    cases.emplace_back("missing file", std::string());
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // The missing file comes last and needs the remove, because the cases before it have left
        // a BAD.BMP behind. It is told apart by its name, since its empty bytes are the same as
        // those of the empty file.
        if (name != "missing file")
            folder.writeBytes("BAD.BMP", bytes);
        else
            std::filesystem::remove(folder.at("BAD.BMP"));
        ZPicture picture;
        fromFile(picture, "BAD.BMP").load();
        EXPECT_FALSE(picture.isLoaded());
        EXPECT_TRUE(picture.getData().empty());
        Target t(16, 16, ground);
        picture.draw(t.device, ZRectangle(0, 0, 16, 16));
        EXPECT_EQ(t.count(ground), 256);
        // A bitmap made from it stays empty and draws nothing.
        ZBitMap bitmap;
        // The bitmap is handed a picture that has already failed to load, and must take that as no
        // image instead of reading a size from it.
        bitmap.setPicture(picture);
        EXPECT_FALSE(bitmap.hasImage());
        bitmap.drawTo(t.device, ZRectangle(0, 0, 16, 16));
        EXPECT_EQ(t.count(ground), 256);
    }
}

// Every picture file that cannot be used is named once on standard error, with the reason; the
// picture itself draws nothing, as above.
TEST(ZPicture, EachUnusablePictureFileIsReportedOnceWithItsReason) {
    TempFolder folder(true);
    const std::string good = fixtures::bmpBytes(fixtures::pictureOf(5, 5, coded));
    // Written with forward slashes and opened below with backslashes; the reports show the path
    // with forward slashes.
    folder.writeBytes("Data/CUT.BMP", good.substr(0, good.size() - 9));
    folder.writeBytes("Data/TINY.BMP", good.substr(0, 10));
    folder.writeBytes("Data/GOOD.BMP", good);
    testing::internal::CaptureStderr();
    for (const char* name :
         {"Data\\CUT.BMP", "Data\\TINY.BMP", "Data\\NONE.BMP", "Data\\CUT.BMP", "Data\\GOOD.BMP"}) {
        // A new picture each time round, although CUT.BMP comes twice: what has been reported must
        // be remembered outside the picture, or the second one would repeat the line.
        ZPicture picture;
        fromFile(picture, name).load();
        EXPECT_EQ(picture.isLoaded(), std::string(name) == "Data\\GOOD.BMP") << name;
    }
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string base = "kolbi: " + folder.path().string() + "/Data/";
    // The lines stand in the order of first use, and GOOD.BMP adds none.
    EXPECT_EQ(said, base + "CUT.BMP: the pixel rows are cut short\n" + base +
                        "TINY.BMP: the file is too short to be a picture\n" + base +
                        "NONE.BMP: the file is missing\n");
}

// A picture whose rows do not follow its colour table directly is read where its header says.
TEST(ZPicture, ReadsTheRowsAtTheFileHeadersPixelOffset) {
    TempFolder folder(true);
    std::string bytes = fixtures::bmpBytes(fixtures::pictureOf(5, 5, coded));
    // The rows of this picture start right after the two headers, at 14 + 40 = 54.
    const std::uint32_t rowsAt = 14 + 40;
    // Ten filler bytes push the rows to 64. A reader that assumed 54 would take the filler for
    // pixels and shift the whole picture.
    bytes.insert(rowsAt, 10, '\x55');
    // Byte 10 is the low byte of the file header's pixel offset. 64 fits into it, so the three
    // bytes above it can stay 0.
    bytes[10] = static_cast<char>(rowsAt + 10);
    folder.writeBytes("GAP.BMP", bytes);
    ZPicture picture;
    fromFile(picture, "GAP.BMP").load();
    ASSERT_TRUE(picture.isLoaded());
    Target t(5, 5, ground);
    picture.draw(t.device, ZRectangle(0, 0, 5, 5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(t.at(x, y), coded(x, y)) << x << ", " << y;
}

TEST(ZPicture, ResourcePicturesComeFromTheBitmapTable) {
    testsupport::DibLayout layout;
    layout.width = 2;
    layout.height = 2;
    layout.pixelData =
        testsupport::packRows({{0x112233, 0x445566}, {0x778899, 0xAABBCC}}, 24, false);
    // Static, as are the table and the broken entry, because the table holds pointers to the bytes
    // and not the bytes themselves.
    static const testsupport::Bytes dib = testsupport::packedDib(layout);
    static const unsigned char broken[] = {40, 0, 0};
    static const platform::ResourceEntry table[] = {
        {"BITMAP", 4200, dib.data(), dib.size()},
        {"BITMAP", 4201, broken, sizeof broken},
    };
    platform::registerResources(table, 2);

    ZPicture picture;
    picture.setResource(4200);
    EXPECT_EQ(picture.getKind(), ZPicture::Resource);
    Target t(4, 4, ground);
    picture.draw(t.device, ZRectangle(0, 0, 4, 4));  // draw loads
    ASSERT_TRUE(picture.isLoaded());
    EXPECT_EQ(picture.getSize().getWidth(), 2);
    EXPECT_EQ(t.at(0, 0), 0x112233u);
    // Each of the 2 x 2 pixels fills a 2 x 2 block of the target, so (3, 3) shows the bottom right
    // one.
    EXPECT_EQ(t.at(3, 3), 0xAABBCCu);

    // 4201 has an entry too short to be a bitmap, and 4299 has no entry.
    for (std::int16_t id : {std::int16_t(4201), std::int16_t(4299)}) {
        ZPicture missing;
        missing.setResource(id);
        missing.load();
        EXPECT_FALSE(missing.isLoaded()) << id;
    }
}

TEST(ZPicture, AssignmentTakesTheSourceAndReadsItAgain) {
    TempFolder folder(true);
    fixtures::writePicture(folder, "A", fixtures::pictureOf(5, 7, coded));
    ZPicture original;
    fromFile(original, "A.BMP").load();
    ASSERT_TRUE(original.isLoaded());

    ZPicture copy;
    copy = original;
    // Assignment takes over the source and the size but not the data, so the copy has to load for
    // itself.
    EXPECT_FALSE(copy.isLoaded());
    EXPECT_EQ(copy.getKind(), ZPicture::File);
    EXPECT_EQ(copy.getSize().getWidth(), 5);  // a file picture takes the size along
    EXPECT_STREQ(copy.getFile().getName().getText(), "A.BMP");
    // Changed between the assignment and the load, so the two widths tell who read what: 9 for the
    // copy, which reads now, and 5 for the original, which keeps its data.
    fixtures::writePicture(folder, "A", fixtures::pictureOf(9, 2, coded));
    copy.load();
    EXPECT_EQ(copy.getSize().getWidth(), 9);
    EXPECT_EQ(original.getSize().getWidth(), 5);

    // Changing the source unloads.
    original.setResource(1);
    EXPECT_FALSE(original.isLoaded());
    EXPECT_EQ(original.getKind(), ZPicture::Resource);

    // A picture without a source draws nothing.
    ZPicture none;
    none.load();
    EXPECT_FALSE(none.isLoaded());
}

}  // namespace
