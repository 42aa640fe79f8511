// The asset generator: draws and synthesises everything the game shows and plays, into the Data
// folder beside the program and into the blobs of the embedded resource table.
//
//   kolbi_assets --data DIR --resources DIR [--review DIR]
//   kolbi_assets --review DIR
//   kolbi_assets --piece-sheet FILE.png
//
// --resources gets one file per resource and manifest.txt ("TYPE ID FILE" lines) for the
// resource embedder. --review also writes a PNG of every picture and a picture of every sound.
// The output depends on nothing but this program, so a build is repeatable.
#include <cstdio>
#include <cstring>
#include <string>

#include "art_kit.h"
#include "pictures.h"
#include "piece_art.h"
#include "sheets.h"
#include "sound_review.h"
#include "sounds.h"
#include "tile_art.h"

namespace {

// Turns command-line folder choices into a full set of asset files, with the art and sound code
// supplying the content. One Output is passed by reference through the write functions; it holds
// the target folders, the growing manifest text and the success flag. A failed write is reported
// and remembered while the run goes on, and main turns the flag into the exit code. The manifest
// can be written only after the sounds and controls, because their resources add its lines. A run
// that has just a review folder still draws pictures and sounds but skips the game's own files.
struct Output {
    std::string data, resources, review;
    std::string manifest;
    bool ok = true;

    // Only clears the flag and returns, so one run can report several bad paths; nothing sets ok
    // back to true.
    void fail(const std::string& what) {
        std::fprintf(stderr, "kolbi_assets: cannot write %s\n", what.c_str());
        ok = false;
    }
    bool reviewOnly = false;  // draw everything, write only the review pictures

    void bytes(const std::string& path, const art::Bytes& b) {
        // In a review-only run data and resources are empty, so a path such as "/Back.BMP" would
        // point at the root of the file system. Returning here lets callers build such paths
        // without checking.
        if (reviewOnly) return;
        if (!art::writeBytes(path, b)) fail(path);
    }
    // A picture of the Data folder; `name` without extension, relative to Data.
    void picture(const std::string& name, const art::Image& image) {
        bytes(data + "/" + name + ".BMP", art::encodeBmpFile(image));
        if (!review.empty()) {
            // The review folder gets no subfolders, so a slash in the name becomes an underscore:
            // "A/B" would be written as "A_B.png".
            std::string flat = name;
            for (char& c : flat)
                if (c == '/') c = '_';
            if (!art::writePng(review + "/" + flat + ".png", image)) fail(review);
        }
    }
    void resource(const char* type, int id, const std::string& ext, const art::Bytes& b) {
        // Type and id together make the file name, so a pair must not be used twice: "ICON" with
        // 256 gives ICON_256.ico and the line "ICON 256 ICON_256.ico". The manifest stores the
        // bare name, without the folder.
        std::string file = std::string(type) + "_" + std::to_string(id) + "." + ext;
        bytes(resources + "/" + file, b);
        manifest += std::string(type) + " " + std::to_string(id) + " " + file + "\n";
    }
};

void writeTiles(Output& out) {
    int count = 0;
    const tileart::TilePicture* pictures = tileart::allTilePictures(&count);
    for (int world = 1; world <= tileart::kWorldCount; ++world) {
        std::string folder = "World" + std::to_string(world);
        // The world's folder has to exist before its tiles are written, since the file names below
        // lead into it.
        if (!out.reviewOnly && !art::makeFolders(out.data + "/" + folder)) out.fail(folder);
        for (int i = 0; i < count; ++i) {
            // A new canvas for each tile keeps pixels and drawing state of one picture out of the
            // next.
            art::Canvas c(tileart::kTileSize, tileart::kTileSize);
            tileart::drawTilePicture(c.cr(), world, pictures[i]);
            std::string name = folder + "/" + pictures[i].base + std::to_string(pictures[i].number);
            out.bytes(out.data + "/" + name + ".BMP", art::encodeBmpFile(c.toImage()));
        }
    }
}

void writePiece(Output& out) {
    if (!out.reviewOnly && !art::makeFolders(out.data + "/Kolbi")) out.fail("Kolbi");
    for (int f = 0; f < art::kPieceFrameCount; ++f) {
        art::MaskedImage frame = art::drawPieceFrame(f);
        // Frames count from 0 but files from 1: frame 0 becomes Kolbi1.BMP with its mask in
        // Kolbi1M.BMP.
        std::string name = "Kolbi/Kolbi" + std::to_string(f + 1);
        out.bytes(out.data + "/" + name + ".BMP", art::encodeBmpFile(frame.image));
        out.bytes(out.data + "/" + name + "M.BMP", art::encodeBmpFile(frame.mask));
    }
    art::MaskedImage life = art::drawLifeIcon();
    out.picture("LIFEIT", life.image);
    out.picture("LIFEITM", life.mask);
}

void writePictures(Output& out) {
    out.picture("Back", art::drawBack());
    out.picture("ENBAR", art::drawEnergyBar());
    out.picture("TITLED", art::drawTitle());
    out.picture("HELP1", art::drawHelpPage(1));
    out.picture("HELP2", art::drawHelpPage(2));
    out.picture("GOVER", art::drawGameOver());
    out.picture("ABOUT", art::drawAbout());
    out.picture("PREFS", art::drawPrefsHeader());
    out.picture("ORDERDLG", art::drawOrderBanner());
    if (!out.review.empty())
        for (int world = 1; world <= tileart::kWorldCount; ++world)
            art::writeGameMockup(
                out.review + "/level_screen_world" + std::to_string(world) + ".png", world);
}

void writeSounds(Output& out) {
    for (const art::Sound& s : art::makeGameSounds()) {
        out.resource("WAV", s.id, "wav", art::encodeWav(s));
        if (!out.review.empty())
            art::writeSoundReview(out.review + "/sound_" + std::to_string(s.id) + ".png", s);
    }
    // This sound goes into the Data folder as a plain file, so it has no id and adds no manifest
    // line.
    art::Sound title = art::makeSpokenTitle();
    out.bytes(out.data + "/GAMEOVER.WAV", art::encodeWav(title));
    if (!out.review.empty()) art::writeSoundReview(out.review + "/sound_GAMEOVER.png", title);
}

void writeControls(Output& out) {
    for (int style = 0; style < 2; ++style) {
        for (int which = 0; which < 4; ++which) {
            art::Image arrow = art::drawValueArrow(style, which);
            // Four ids per style, in the order of which: style 1 with which 2 gives 4096 + 4 + 2 =
            // 4102. The two styles fill 4096 to 4103 without a gap.
            int id = 4096 + style * 4 + which;
            out.resource("BITMAP", id, "dib", art::encodePackedDib(arrow));
            if (!out.review.empty())
                art::writePng(out.review + "/BITMAP_" + std::to_string(id) + ".png", arrow);
        }
    }
    out.resource("ICON", 256, "ico", art::encodeIcoFile(art::drawGameIcon()));
    out.resource("ICON", 4095, "ico", art::encodeIcoFile(art::drawFrameworkIcon()));
}

int usage() {
    std::fprintf(stderr,
                 "usage: kolbi_assets --data DIR --resources DIR [--review DIR]\n"
                 "       kolbi_assets --review DIR\n"
                 "       kolbi_assets --piece-sheet FILE.png\n"
                 "       kolbi_assets --icons DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Output out;
    std::string sheet;
    std::string icons;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Options come in pairs, so a last argument without a value ends in the usage text.
        if (i + 1 >= argc) return usage();
        std::string value = argv[++i];
        if (arg == "--data")
            out.data = value;
        else if (arg == "--resources")
            out.resources = value;
        else if (arg == "--review")
            out.review = value;
        else if (arg == "--piece-sheet")
            sheet = value;
        else if (arg == "--icons")
            icons = value;
        else
            return usage();
    }
    // The icons and the piece sheet are jobs of their own: they return before the folder checks,
    // and icons win if both are given.
    if (!icons.empty()) {
        // The desktop's icons of the installed game, drawn as the program's own icon is.
        if (art::writeGameIconPngs(icons, "kolbi")) return 0;
        std::fprintf(stderr, "kolbi_assets: cannot write the icons into %s\n", icons.c_str());
        return 1;
    }
    if (!sheet.empty()) {
        if (art::writePieceSheet(sheet)) return 0;
        std::fprintf(stderr, "kolbi_assets: cannot write %s\n", sheet.c_str());
        return 1;
    }
    // Review-only needs both other folders absent. With just one of data and resources given, the
    // next line shows the usage text, whether or not there is a review folder.
    out.reviewOnly = out.data.empty() && out.resources.empty() && !out.review.empty();
    if (!out.reviewOnly && (out.data.empty() || out.resources.empty())) return usage();
    // Tries all the given folders before stopping, so each one that cannot be made is reported,
    // and nothing is drawn if one failed.
    for (const std::string& dir : {out.data, out.resources, out.review})
        if (!dir.empty() && !art::makeFolders(dir)) out.fail(dir);
    if (!out.ok) return 1;

    if (!out.reviewOnly) writeTiles(out);  // the tiles have their own sheets
    writePiece(out);
    writePictures(out);
    writeSounds(out);
    writeControls(out);
    // Comes last because writeSounds and writeControls append to the manifest through resource().
    out.bytes(out.resources + "/manifest.txt",
              art::Bytes(out.manifest.begin(), out.manifest.end()));
    return out.ok ? 0 : 1;
}
