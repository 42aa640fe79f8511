// poppler's tools run on a document the test wrote; paths are quoted for the shell.
#include "pdf_tools.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Inside single quotes the shell takes every character as it is except the quote itself, so each
// quote closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

// Returns what the command writes to standard output. Its exit status is not passed on, so callers
// notice a failure only by empty or incomplete output.
std::string run(const std::string& command) {
    std::string out;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    // The bytes are added by count, not as a C string, because image data from pdftoppm can hold
    // zero bytes.
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

}  // namespace

bool havePdfTools() {
    return std::system(
               "command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null "
               "2>&1 && command -v pdftoppm >/dev/null 2>&1") == 0;
}

std::string pdfText(const std::string& path) {
    return run("pdftotext -layout " + shellQuoted(path) + " - 2>/dev/null");
}

std::vector<std::string> pdfTextLines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(pdfText(path));
    std::string line;
    // Only line ends are trimmed, so the indentation of the layout stays; the form feed that ends
    // the document leaves an empty last line.
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\f')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

PdfInfo pdfInfo(const std::string& path) {
    PdfInfo info;
    std::istringstream in(run("pdfinfo " + shellQuoted(path) + " 2>/dev/null"));
    std::string line;
    while (std::getline(in, line)) {
        // Split at the first colon only, so "Title: A: B" keeps the title "A: B". A value of
        // blanks alone is erased whole, since the search then gives npos.
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string key = line.substr(0, colon);
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        if (key == "Pages") info.pages = std::atoi(value.c_str());
        if (key == "Title") info.title = value;
        // Scanning stops after the second number, so the unit and paper name behind it are
        // ignored. If pdfinfo fails, no line arrives and the fields keep their zeros.
        if (key == "Page size")
            std::sscanf(value.c_str(), "%lf x %lf", &info.widthPoints, &info.heightPoints);
    }
    return info;
}

PdfRaster renderPdfPage(const std::string& path, int page, int dotsPerInch) {
    PdfRaster raster;
    const std::string p = std::to_string(page);
    // First and last page are the same, and with no output name pdftoppm writes the image to
    // standard output.
    const std::string data = run("pdftoppm -r " + std::to_string(dotsPerInch) + " -f " + p +
                                 " -l " + p + " -singlefile " + shellQuoted(path) + " 2>/dev/null");
    // Binary PPM: "P6", width, height, maximum value, one whitespace, then the samples.
    std::istringstream in(data);
    std::string magic;
    int maxValue = 0;
    in >> magic >> raster.width >> raster.height >> maxValue;
    // Empty output leaves the magic empty and ends here with a raster of size 0. A maximum of 255
    // means one byte per sample, which the loop below relies on.
    if (magic != "P6" || raster.width <= 0 || raster.height <= 0 || maxValue != 255) return {};
    // Takes exactly one character: skipping all whitespace could swallow first samples that have
    // such values.
    in.get();
    const std::size_t count = static_cast<std::size_t>(raster.width) * raster.height;
    // The offset of the first sample. A header "P6\n2 2\n255\n" is 11 bytes, so a 2 by 2 page
    // needs 11 + 4 * 3 = 23 bytes.
    const std::size_t start = static_cast<std::size_t>(in.tellg());
    if (data.size() < start + count * 3) return {};
    raster.pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Read as unsigned, so samples above 127 do not turn negative: FF 80 00 becomes
        // 0x00FF8000.
        const auto* s = reinterpret_cast<const unsigned char*>(data.data() + start + 3 * i);
        raster.pixels[i] = (std::uint32_t(s[0]) << 16) | (std::uint32_t(s[1]) << 8) | s[2];
    }
    return raster;
}

bool renderPdfPageToPng(const std::string& path, int page, int dotsPerInch,
                        const std::string& pngPath) {
    // pdftoppm adds ".png" to the name it is given, so the ending is taken off first: "page.png"
    // is passed as "page".
    std::string root = pngPath;
    if (root.size() > 4 && root.compare(root.size() - 4, 4, ".png") == 0)
        root.resize(root.size() - 4);
    const std::string p = std::to_string(page);
    const std::string command = "pdftoppm -png -r " + std::to_string(dotsPerInch) + " -f " + p +
                                " -l " + p + " -singlefile " + shellQuoted(path) + " " +
                                shellQuoted(root) + " 2>/dev/null";
    return std::system(command.c_str()) == 0 && std::ifstream(pngPath).good();
}
