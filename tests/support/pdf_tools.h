// Reading back PDF documents the program wrote, through poppler's command-line tools
// (pdftotext, pdfinfo, pdftoppm): the text, the page count and size, a page as pixels.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Whether pdftotext, pdfinfo and pdftoppm are installed (tests skip themselves otherwise).
bool havePdfTools();

// The document's text, laid out as on the page (pdftotext -layout); empty on failure.
std::string pdfText(const std::string& path);
// The lines of pdfText, trailing blanks removed.
std::vector<std::string> pdfTextLines(const std::string& path);

struct PdfInfo {
    int pages = 0;
    double widthPoints = 0;
    double heightPoints = 0;
    std::string title;
};
PdfInfo pdfInfo(const std::string& path);

// Page `page` (1 first) rendered at `dotsPerInch` as 0x00RRGGBB pixels, rows top to bottom.
struct PdfRaster {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};
PdfRaster renderPdfPage(const std::string& path, int page, int dotsPerInch);
// Renders page `page` to a PNG file (pdftoppm -png); false on failure.
bool renderPdfPageToPng(const std::string& path, int page, int dotsPerInch,
                        const std::string& pngPath);
