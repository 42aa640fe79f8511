// Bitmaps: creation, 1:1 and scaled drawing, drawing through a mask, parts, pictures and picture
// files made into bitmaps, and the empty bitmap that draws nothing.
#include <gtest/gtest.h>

#include "ZBitMap.h"
#include "ZPath.h"
#include "ZPicture.h"
#include "graphics_fixtures.h"
#include "temp_folder.h"

using fixtures::coded;
using fixtures::Target;
using platform::Pixel;

namespace {

// Many tests count the pixels still equal to ground to show that nothing else was touched, which
// works only while no coded pixel they draw has this same value.
constexpr Pixel black = 0x000000, white = 0xFFFFFF, ground = 0x2040A0;

// The path of a picture file `name`.BMP in the current folder.
struct BmpPath : ZPath {
    explicit BmpPath(const char* name) {
        setFileName(name);
        setExtension(ZPath::PictureFile);
    }
};

TEST(ZBitMap, CreateGivesABlackImageOfThatSize) {
    ZBitMap bitmap;
    EXPECT_FALSE(bitmap.hasImage());
    EXPECT_FALSE(bitmap.hasDeviceContext());

    bitmap.create(ZSize(20, 10));
    ASSERT_TRUE(bitmap.hasImage());
    EXPECT_FALSE(bitmap.hasMask());
    const ZRectangle r = bitmap.getDeviceRect();
    EXPECT_EQ(r.getLeft(), 0);
    EXPECT_EQ(r.getTop(), 0);
    EXPECT_EQ(r.getWidth(), 20);
    EXPECT_EQ(r.getHeight(), 10);
    ASSERT_TRUE(bitmap.hasDeviceContext());
    // The pixel at (19, 9) is the last one of a 20 x 10 image, so the black start is checked at
    // the far corner.
    EXPECT_EQ(bitmap.getDeviceContext()->pixelAt(19, 9), black);

    // It is a device: drawing lands in its image.
    bitmap.fillRect(ZRectangle(2, 2, 3, 3), ZColor(65535, 0, 0));
    // The rectangle covers 2 to 4 in both directions, so row 3, column 3 is its middle.
    EXPECT_EQ(bitmap.getImagePixels().row(3)[3], 0xFF0000u);

    // Created again, it starts over; a size the platform refuses leaves it empty.
    bitmap.create(ZSize(4, 4));
    // The red pixel at (3, 3) also lies inside the new 4 x 4 image, so reading black there shows
    // that the old pixels were not carried over.
    EXPECT_EQ(bitmap.getBounds().getWidth(), 4);
    EXPECT_EQ(bitmap.getImagePixels().row(3)[3], black);
    // A width of zero is refused, and the 4 x 4 image made just before must go as well instead of
    // outliving the failed call.
    bitmap.create(ZSize(0, 5));
    EXPECT_FALSE(bitmap.hasImage());
    EXPECT_FALSE(bitmap.hasDeviceContext());
    EXPECT_EQ(bitmap.getDeviceRect().getWidth(), 0);
}

TEST(ZBitMap, DrawsOneToOneAtItsOwnSizeAndScalesOtherwise) {
    ZBitMap bitmap;
    bitmap.create(ZSize(4, 3));
    fixtures::paint(bitmap, coded);

    Target same(30, 30, ground);
    bitmap.drawTo(same.device, ZRectangle(5, 6, 4, 3));
    // Each source pixel lands on exactly one target pixel, moved by (5, 6).
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(same.at(5 + x, 6 + y), coded(x, y));
    EXPECT_EQ(same.count(ground), 30 * 30 - 12);

    Target twice(30, 30, ground);
    bitmap.drawTo(twice.device, ZRectangle(2, 2, 8, 6));
    // Each source pixel fills a 2 x 2 block: the target pixel at offset (5, 3) must show coded(2,
    // 1).
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(twice.at(2 + x, 2 + y), coded(x / 2, y / 2));
    EXPECT_EQ(twice.count(ground), 30 * 30 - 48);

    // Scaled down, still the whole image into the whole rectangle.
    Target half(30, 30, ground);
    // Only the covered area is checked here, since the test leaves open which source pixels
    // survive the shrinking.
    bitmap.drawTo(half.device, ZRectangle(0, 0, 2, 1));
    EXPECT_EQ(half.count(ground), 30 * 30 - 2);
}

TEST(ZBitMap, AMaskedBitmapLeavesTheGroundWhereTheMaskIsWhite) {
    ZBitMap bitmap;
    bitmap.create(ZSize(8, 8));
    fixtures::paint(bitmap, coded);
    // The mask can only be made once there is an image. The copy it starts with does not matter
    // here, because paintMask sets it afterwards.
    bitmap.createMask();
    ASSERT_TRUE(bitmap.hasMask());
    // A ring: the outer pixels transparent, the inner 6 x 6 opaque.
    const auto transparent = [](int x, int y) { return x == 0 || y == 0 || x == 7 || y == 7; };
    fixtures::paintMask(bitmap, transparent);

    // The first rectangle has the bitmap's own size and the second doubles it, so image and mask
    // must be scaled alike. At scale 2, offset (1, 1) falls on source (0, 0) and stays ground,
    // while offset (2, 2) falls on source (1, 1) and is drawn.
    for (const ZRectangle& to : {ZRectangle(3, 3, 8, 8), ZRectangle(3, 3, 16, 16)}) {
        Target t(30, 30, ground);
        bitmap.drawTo(t.device, to);
        const int scale = to.getWidth() / 8;
        for (int y = 0; y < 8 * scale; ++y) {
            for (int x = 0; x < 8 * scale; ++x) {
                const int sx = x / scale, sy = y / scale;
                EXPECT_EQ(t.at(3 + x, 3 + y), transparent(sx, sy) ? ground : coded(sx, sy))
                    << scale << ": " << x << "," << y;
            }
        }
    }
}

TEST(ZBitMap, CreateMaskStartsAsACopyOfTheImage) {
    ZBitMap bitmap;
    bitmap.createMask();  // no image: no mask
    EXPECT_FALSE(bitmap.hasMask());
    bitmap.create(ZSize(3, 3));
    fixtures::paint(bitmap, coded);
    bitmap.createMask();
    ASSERT_TRUE(bitmap.hasMask());
    // Rows are picked by y first and then indexed by x, so row(2)[1] is the pixel at x = 1, y = 2.
    EXPECT_EQ(bitmap.getMaskPixels().row(2)[1], coded(1, 2));
}

TEST(ZBitMap, CopyToDrawsAPartOneToOneOrScaled) {
    ZBitMap bitmap;
    bitmap.create(ZSize(6, 6));
    fixtures::paint(bitmap, coded);

    Target t(20, 20, ground);
    // The first rectangle is the part within the bitmap, the second its place on the target. The
    // part's last pixel, (4, 2), therefore arrives at (12, 11).
    bitmap.copyTo(t.device, ZRectangle(2, 1, 3, 2), ZRectangle(10, 10, 3, 2));
    EXPECT_EQ(t.at(10, 10), coded(2, 1));
    EXPECT_EQ(t.at(12, 11), coded(4, 2));
    EXPECT_EQ(t.count(ground), 400 - 6);

    Target s(20, 20, ground);
    // The 3 x 2 part is doubled: target (5, 3) halves to (2, 1) within the part, and adding the
    // part's corner (2, 1) gives source (4, 2).
    bitmap.copyTo(s.device, ZRectangle(2, 1, 3, 2), ZRectangle(0, 0, 6, 4));
    EXPECT_EQ(s.at(5, 3), coded(4, 2));
    EXPECT_EQ(s.count(ground), 400 - 24);

    // A masked part takes the same part of the mask.
    bitmap.createMask();
    // Column 3 is the second column of the copied part, so target column 1 must stay ground. If
    // the mask were read from its own corner instead of from (2, 1), columns 0 to 2 would all be
    // opaque and that pixel would be drawn.
    fixtures::paintMask(bitmap, [](int x, int) { return x == 3; });
    Target m(20, 20, ground);
    bitmap.copyTo(m.device, ZRectangle(2, 1, 3, 2), ZRectangle(0, 0, 3, 2));
    EXPECT_EQ(m.at(0, 0), coded(2, 1));
    EXPECT_EQ(m.at(1, 0), ground);
    EXPECT_EQ(m.at(2, 1), coded(4, 2));
}

TEST(ZBitMap, AnEmptyBitmapOrADeviceWithoutContextDrawsNothing) {
    Target t(10, 10, ground);
    ZBitMap empty;
    empty.drawTo(t.device, ZRectangle(0, 0, 10, 10));
    empty.copyTo(t.device, ZRectangle(0, 0, 5, 5), ZRectangle(0, 0, 10, 10));
    EXPECT_EQ(t.count(ground), 100);

    ZBitMap bitmap;
    bitmap.create(ZSize(4, 4));
    ZGDevice noContext;
    bitmap.drawTo(noContext, ZRectangle(0, 0, 4, 4));  // nothing to draw on, nothing happens

    // After release the bitmap must behave like one that was never created, so the next drawTo
    // leaves the target alone.
    bitmap.release();
    EXPECT_FALSE(bitmap.hasImage());
    EXPECT_FALSE(bitmap.hasDeviceContext());
    bitmap.drawTo(t.device, ZRectangle(0, 0, 4, 4));
    EXPECT_EQ(t.count(ground), 100);
}

// Source columns 0 to 3 and target columns 1 to 4 share columns 1 to 3 of one image. The result
// therefore depends on the second step reading pixels that the first has already changed, and this
// test pins that down.
TEST(ZBitMap, ABitmapDrawnIntoItselfMatchesTheTwoRasterOperations) {
    ZBitMap bitmap;
    bitmap.create(ZSize(8, 4));
    fixtures::paint(bitmap, coded);
    bitmap.createMask();
    fixtures::paintMask(bitmap, [](int x, int) { return x % 2 == 0; });
    // Expected: the two steps on a copy of the image, the second reading what the first wrote.
    platform::DrawingContext expected;
    ASSERT_TRUE(expected.createBitmap(8, 4));
    // The expected picture has to be built before copyTo runs, because copyTo overwrites the image
    // it is taken from.
    expected.transfer(0, 0, bitmap.getImagePixels(), platform::PixelRect{0, 0, 8, 4});
    expected.transfer(1, 0, bitmap.getMaskPixels(), platform::PixelRect{0, 0, 4, 4},
                      platform::RasterOp::MergePaint);
    // The source is the expected context's own pixels, not the bitmap's, so this step sees what
    // the MergePaint step left there.
    expected.transfer(1, 0, expected.pixels(), platform::PixelRect{0, 0, 4, 4},
                      platform::RasterOp::And);
    bitmap.copyTo(bitmap, ZRectangle(0, 0, 4, 4), ZRectangle(1, 0, 4, 4));
    // Only the low 24 bits of each image pixel take part in the comparison; whatever the image
    // holds above them is ignored.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(bitmap.getImagePixels().row(y)[x] & 0xFFFFFF, expected.pixelAt(x, y));
}

TEST(ZBitMap, PicturesAndPictureFilesFillIt) {
    TempFolder folder(true);
    fixtures::writePicture(folder, "IMAGE", fixtures::pictureOf(6, 4, coded));
    // The mask: transparent (white) on the left half; the image is white there too.
    fixtures::writePicture(folder, "IMAGEM", fixtures::pictureOf(6, 4, [](int x, int) {
                               return x < 3 ? white : black;
                           }));
    fixtures::writePicture(folder, "IMAGEW", fixtures::pictureOf(6, 4, [](int x, int y) {
                               return x < 3 ? white : coded(x, y);
                           }));

    ZBitMap opaque;
    BmpPath image("image");  // names are matched without regard to case
    opaque.loadPicture(image);
    ASSERT_TRUE(opaque.hasImage());
    EXPECT_FALSE(opaque.hasMask());
    EXPECT_EQ(opaque.getBounds().getWidth(), 6);
    EXPECT_EQ(opaque.getBounds().getHeight(), 4);
    // Row 3, column 5 is the bottom right pixel, so this depends on the order of the rows as well
    // as on the size.
    EXPECT_EQ(opaque.getImagePixels().row(3)[5], coded(5, 3));

    ZBitMap masked;
    BmpPath whitened("IMAGEW"), mask("IMAGEM");
    masked.loadPictures(whitened, mask);
    ASSERT_TRUE(masked.hasMask());
    Target t(10, 10, ground);
    masked.drawTo(t.device, ZRectangle(1, 1, 6, 4));
    // The bitmap is drawn at (1, 1), so this is its pixel (2, 2), in the last transparent column.
    // The next check takes column 3, the first opaque one.
    EXPECT_EQ(t.at(1 + 2, 1 + 2), ground);
    EXPECT_EQ(t.at(1 + 3, 1 + 2), coded(3, 2));

    // A missing mask file gives an opaque bitmap.
    ZBitMap noMask;
    BmpPath missing("NOSUCHM");
    // The picture is the same as in the masked case, so the pixel that showed the ground there
    // must now show the image's own white.
    noMask.loadPictures(whitened, missing);
    ASSERT_TRUE(noMask.hasImage());
    EXPECT_FALSE(noMask.hasMask());
    Target o(10, 10, ground);
    noMask.drawTo(o.device, ZRectangle(1, 1, 6, 4));
    EXPECT_EQ(o.at(1 + 2, 1 + 2), white);

    // A missing picture leaves the bitmap empty; refilling releases what it held.
    BmpPath nothing("NOSUCH");
    // The bitmap still holds an image and a mask from the earlier load. The mask file exists, yet
    // without a picture no mask may remain.
    masked.loadPictures(nothing, mask);
    EXPECT_FALSE(masked.hasImage());
    EXPECT_FALSE(masked.hasMask());
    masked.loadPicture(image);
    EXPECT_TRUE(masked.hasImage());
    EXPECT_FALSE(masked.hasMask());
}

TEST(ZBitMap, AMaskPictureOfAnotherSizeIsScaledIntoTheMask) {
    TempFolder folder(true);
    fixtures::writePicture(folder, "BIG",
                           fixtures::pictureOf(8, 8, [](int, int) { return white; }));
    fixtures::writePicture(folder, "SMALLM", fixtures::pictureOf(2, 2, [](int x, int) {
                               return x == 0 ? white : black;
                           }));
    ZBitMap bitmap;
    BmpPath big("BIG"), small("SMALLM");
    // The mask takes the size of the image, not that of its own picture: row 7 exists only in an 8
    // x 8 mask. Each pixel of the 2 x 2 picture covers 4 x 4 mask pixels, so columns 0 to 3 are
    // white and 4 to 7 black, and the checks at 3 and 4 sit on either side of that border.
    bitmap.loadPictures(big, small);
    ASSERT_TRUE(bitmap.hasMask());
    EXPECT_EQ(bitmap.getMaskPixels().row(7)[3], white);
    EXPECT_EQ(bitmap.getMaskPixels().row(0)[4], black);
}

TEST(ZBitMap, AnUnloadedPictureGivesNoImage) {
    ZPicture unloaded;
    ZBitMap bitmap;
    // An image is made first so that the check below proves setPicture dropped it, not merely that
    // there never was one.
    bitmap.create(ZSize(3, 3));
    bitmap.setPicture(unloaded);
    EXPECT_FALSE(bitmap.hasImage());
}

}  // namespace
