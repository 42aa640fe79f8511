// The Data folder the build makes beside the program: every picture and sound the game loads,
// at the sizes the game window and the dialogs are laid out for, with exact masks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content_files.h"

namespace {

using content::readDataFile;
using platform::Picture;

constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

// Decoded as the game decodes it; a missing or undecodable picture fails the test.
Picture loadPicture(const std::string& name) {
    Picture picture = content::loadDataPicture(name + ".BMP");
    // ADD_FAILURE records the failure and carries on, so callers receive an empty picture and must
    // check its size before reading pixels.
    if (picture.empty()) ADD_FAILURE() << name << ".BMP is missing or does not decode";
    return picture;
}

std::uint32_t pixelAt(const Picture& p, int x, int y) {
    // Pixels lie row by row from the top left index 0; x and y are not checked here. The cast
    // makes the multiplication run in size_t.
    return platform::pixelRGB(p.pixels[static_cast<std::size_t>(y) * p.width + x]);
}

// Checks the mask rule and returns the number of opaque pixels.
int checkMaskedPair(const std::string& name, const std::string& maskName, int w, int h) {
    // The mask rule: black marks an opaque pixel, white a transparent one, no other colour is
    // allowed, and the image must itself be white wherever the mask is white.
    Picture image = loadPicture(name), mask = loadPicture(maskName);
    EXPECT_EQ(image.width, w) << name;
    EXPECT_EQ(image.height, h) << name;
    EXPECT_EQ(mask.width, w) << maskName;
    EXPECT_EQ(mask.height, h) << maskName;
    // The expectations above do not stop the function, so this return keeps the loops from reading
    // outside a picture of the wrong size. The 0 also fails callers that expect opaque pixels.
    if (image.width != w || image.height != h || mask.width != w || mask.height != h) return 0;
    int opaque = 0, halo = 0, grey = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t m = pixelAt(mask, x, y);
            if (m == kBlack)
                ++opaque;
            else if (m != kWhite)
                ++grey;
            else if (pixelAt(image, x, y) != kWhite)
                ++halo;
        }
    }
    EXPECT_EQ(grey, 0) << maskName << " has pixels that are neither black nor white";
    EXPECT_EQ(halo, 0) << name << " is not white wherever " << maskName << " is white";
    return opaque;
}

TEST(DataFolder, FullScreenAndDialogPicturesHaveTheirSizes) {
    struct Case {
        const char* name;
        int width, height;
    };
    const Case cases[] = {
        {"Back", 640, 480},  {"TITLED", 640, 480}, {"HELP1", 640, 480},
        {"HELP2", 640, 480}, {"ABOUT", 420, 280},  {"PREFS", 300, 50},
    };
    for (const Case& c : cases) {
        Picture p = loadPicture(c.name);
        EXPECT_EQ(p.width, c.width) << c.name;
        EXPECT_EQ(p.height, c.height) << c.name;
    }
}

TEST(DataFolder, EnergyBarCoversTheWholeRange) {
    // The window shows energy / 1000 pixels (0..200) of the bar's first 16 rows.
    Picture bar = loadPicture("ENBAR");
    EXPECT_GE(bar.width, 200);
    EXPECT_GE(bar.height, 16);
    // Guards the reads at x = 197 and y = 8 below, which the non-fatal expectations above would
    // let through.
    if (bar.width < 200 || bar.height < 16) return;
    // Red at the empty end, green at the full end.
    std::uint32_t low = pixelAt(bar, 2, 8), high = pixelAt(bar, 197, 8);
    EXPECT_GT((low >> 16) & 0xFF, (low >> 8) & 0xFF);
    EXPECT_GT((high >> 8) & 0xFF, (high >> 16) & 0xFF);
}

TEST(DataFolder, GameOverPictureFitsInsideTheScreen) {
    Picture p = loadPicture("GOVER");
    EXPECT_GT(p.width, 0);
    EXPECT_GT(p.height, 0);
    EXPECT_LT(p.width, 640);
    EXPECT_LT(p.height, 480);
}

TEST(DataFolder, OrderBannerKeepsTheOrderFormOnTheDisplay) {
    // The form is as wide as the banner and H + 8L + 306 pixels high inside its frame (L the
    // 9-point line height, up to 15); caption and frame add about 26. The totals' column ends at
    // x = 430 and needs its margin.
    Picture p = loadPicture("ORDERDLG");
    // 438 is the totals' column end at 430 plus a margin of 8.
    EXPECT_GE(p.width, 438);
    EXPECT_LE(p.width, 640);
    EXPECT_GT(p.height, 0);
    // With the largest line height, 8 * 15 + 306 + 26 = 452, which leaves at most 28 pixels for
    // the banner's height.
    EXPECT_LE(p.height + 8 * 15 + 306 + 26, 480);
}

TEST(DataFolder, LifeIconIsMasked) {
    // More than 100 of the icon's 256 pixels must be opaque, so a nearly blank mask fails.
    EXPECT_GT(checkMaskedPair("LIFEIT", "LIFEITM", 16, 16), 100);
}

TEST(DataFolder, PieceFramesAreMaskedExactly) {
    // Files count from 1, so file 75 is frame 74, the end of the vanishing. It must be fully
    // transparent, while every earlier frame must show something.
    for (int n = 1; n <= 75; ++n) {
        std::string name = "Kolbi/Kolbi" + std::to_string(n);
        int opaque = checkMaskedPair(name, name + "M", 32, 32);
        if (n < 75)
            EXPECT_GT(opaque, 0) << name << " shows nothing";
        else
            EXPECT_EQ(opaque, 0) << "the last vanishing frame must show nothing";
    }
}

// Takes the frame index from 0 and opens the mask file numbered one higher: frame 60 reads
// Kolbi61M. A missing mask counts as 0 and has already been reported by loadPicture.
int opaqueCount(int frame) {
    std::string name = "Kolbi/Kolbi" + std::to_string(frame + 1) + "M";
    Picture m = loadPicture(name);
    int n = 0;
    for (platform::Pixel p : m.pixels) n += platform::pixelRGB(p) == kBlack;
    return n;
}

TEST(DataFolder, JumpHeightsAreLargerAndTheVanishingShrinks) {
    // Frames 0 to 59 are four heights of 15 turn steps, index 15 * height + step. Each step is
    // compared with the same step one height up, for example frame 7 with 22, then 22 with 37 and
    // 37 with 52.
    for (int step = 0; step < 15; ++step)
        for (int height = 0; height < 3; ++height)
            EXPECT_GT(opaqueCount(15 * (height + 1) + step), opaqueCount(15 * height + step))
                << "turn step " << step << ", height " << height + 1;
    // Compares every third vanishing frame, 60 > 63 > 66 > 69 > 72, so neighbouring frames may
    // have equal counts. The loop ends there because 72 + 3 would pass frame 74.
    for (int frame = 60; frame + 3 <= 74; frame += 3)
        EXPECT_GT(opaqueCount(frame), opaqueCount(frame + 3)) << "frame " << frame;
    // The vanishing starts from the piece as the turn leaves it (the game switches from frame 0
    // to frame 60).
    EXPECT_EQ(opaqueCount(60), opaqueCount(0));
}

TEST(DataFolder, EveryTurnStepIsItsOwnPicture) {
    for (int height = 0; height < 4; ++height) {
        for (int step = 0; step < 15; ++step) {
            // The modulo closes the turn: at height 1, step 14 compares frame 29 with frame 15.
            // Only neighbouring steps are compared, as these follow each other on the screen.
            int a = 15 * height + step, b = 15 * height + (step + 1) % 15;
            Picture pa = loadPicture("Kolbi/Kolbi" + std::to_string(a + 1));
            Picture pb = loadPicture("Kolbi/Kolbi" + std::to_string(b + 1));
            // Two missing pictures are both empty and therefore equal, so they fail here as well.
            EXPECT_NE(pa.pixels, pb.pixels) << "frames " << a << " and " << b;
        }
    }
}

TEST(DataFolder, EveryWorldHasEveryTilePicture) {
    // The numbers are part of these names because they have gaps: the teleporter has no TELE4,
    // TELE6 or TELE8. The animated names below get 1 to 8 appended instead.
    const char* const still[] = {"FIELD1",   "HFIELD1", "ICE1",    "PYRAMID1", "HOLEIN1", "HOLEIN2",
                                 "HOLEOUT1", "SLIDER1", "SLIDEL1", "SLIDEU1",  "SLIDED1", "TELE1",
                                 "TELE2",    "TELE3",   "TELE5",   "TELE7",    "START1",  "STOP1"};
    const char* const animated[] = {"EATER", "END", "SPEED", "JUMP", "NRG", "LIFE"};
    for (int world = 1; world <= 10; ++world) {
        std::string folder = "World" + std::to_string(world) + "/";
        std::vector<std::string> names(std::begin(still), std::end(still));
        for (const char* base : animated)
            for (int n = 1; n <= 8; ++n) names.push_back(base + std::to_string(n));
        // 18 still names and 6 * 8 animated ones make 66 pictures for each world. A missing one
        // has width 0, so the loop goes on and reports all the gaps in one run.
        for (const std::string& name : names) {
            Picture p = loadPicture(folder + name);
            EXPECT_EQ(p.width, 32) << folder << name;
            EXPECT_EQ(p.height, 32) << folder << name;
        }
    }
}

TEST(DataFolder, SpokenTitleIsAShortWave) {
    auto file = readDataFile("GAMEOVER.WAV");
    // Stops the test here, since the optional is dereferenced on the next line; the same holds for
    // the wave below.
    ASSERT_TRUE(file) << "GAMEOVER.WAV is missing";
    auto wave = content::decodeWave(file->data(), file->size());
    ASSERT_TRUE(wave) << "GAMEOVER.WAV is not a RIFF WAVE file";
    // Format 1 is uncompressed PCM. Together with one channel and 8 bits it makes one byte one
    // sample, which the length and the peak below rely on.
    EXPECT_EQ(wave->format, 1);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->bits, 8);
    // Bytes divided by samples per second gives seconds: 22050 bytes at a rate of 11025 last 2.0.
    double seconds = static_cast<double>(wave->samples.size()) / wave->rate;
    EXPECT_GT(seconds, 0.5);
    EXPECT_LE(seconds, 5.0);
    int peak = 0;
    // 8-bit PCM is unsigned with silence at 128, so a sample of 200 has an amplitude of 72 and one
    // of 40 has 88.
    for (std::uint8_t s : wave->samples) peak = std::max(peak, std::abs(s - 128));
    EXPECT_GT(peak, 64) << "the spoken title is too quiet";
}

TEST(DataFolder, EveryLevelTextBecameALevelFile) {
    int found = 0;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty iteration instead of an
    // exception; the count after the loop then fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(KOLBI_LEVEL_SOURCES, error)) {
        std::string stem = entry.path().stem().string();
        // Only .txt files whose whole stem is digits count as levels; a readme or a name such as
        // 12b is passed over. This also keeps std::stoi from meeting a stem without a number.
        if (entry.path().extension() != ".txt" || stem.empty() ||
            stem.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // Going through a number drops leading zeros: 007.txt is looked up as Levels/Level7D.DAT.
        std::string name = "Levels/Level" + std::to_string(std::stoi(stem)) + "D.DAT";
        auto file = readDataFile(name);
        ASSERT_TRUE(file) << name << " is missing";
        EXPECT_EQ(file->size(), 1040u) << name;
        ++found;
    }
    // Without this the test would pass with nothing checked when the source folder is empty or
    // cannot be read.
    EXPECT_GT(found, 0) << "no level texts in " << KOLBI_LEVEL_SOURCES;
}

}  // namespace
