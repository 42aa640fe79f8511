// Printing: the printers to choose from (the CUPS destinations, when the program was built with
// CUPS, and "Save as PDF") and the print job whose pages are drawn through an ordinary
// DrawingContext at 600 dots per inch. The dialogs that choose are the desktop's
// (print_dialogs.h).
//
// A page is a recording context (drawing.h): every drawing call, text included, is kept and,
// when the page ends, replayed on a page of a PDF document scaled from printer pixels to points
// (72/600). So text stays real, selectable text, rectangles and lines stay vectors and pictures
// are embedded at their own resolution; a page costs no 600-dpi pixel block (an A4 page would
// be 4961 x 7016 pixels, 139 MB). The finished document is written to the chosen file, or handed
// to the chosen CUPS printer as a PDF job.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "drawing.h"
#include "files.h"

namespace platform {

enum class PaperSize { A4, Letter };

// The resolution of every printer page, and the margin around its printable area.
constexpr int printerDotsPerInch = 600;
constexpr int printerMargin = 150;  // a quarter of an inch, on every side

// The whole sheet in printer pixels: A4 4961 x 7016, Letter 5100 x 6600.
struct PaperPixels {
    int width = 0;
    int height = 0;
};
PaperPixels paperPixels(PaperSize paper);
// What a page context reports (GetDeviceCaps): 600 x 600 dots per inch; the printable area is
// the sheet less the margin, its offset the margin (so an A4 page is 4661 x 6716 at (150, 150)).
// The page context's pixels are the whole sheet, so drawing at the printable area's offset lands
// a margin away from the paper's edge.
DeviceFacts pageFacts(PaperSize paper);
// "A4 (210 x 297 mm)" or "Letter (8.5 x 11 in)".
const char* paperName(PaperSize paper);

// One entry of the print dialog's list.
struct PrinterInfo {
    std::string name;         // what the list shows; for CUPS the destination ("name/instance")
    std::string description;  // the printer's own description or location; may be empty
    bool isFile = false;      // "Save as PDF": the document is written to a file
    bool isDefault = false;   // the system's default destination
    PaperSize paper = PaperSize::A4;  // the paper the destination prints on by default
};
// The name of the file entry.
constexpr const char* saveAsPdfName = "Save as PDF";
// "Save as PDF" first, then the CUPS destinations in the order CUPS lists them (none without
// CUPS or without a reachable server).
std::vector<PrinterInfo> listPrinters();

// The file "Save as PDF" offers first: Kolbi-Order.pdf in the home folder (from HOME, else the
// user's entry in the password database, else the current folder).
std::string defaultDocumentPath();
// A file name as typed into the dialog: a leading "~/" means the home folder.
std::string expandHomeFolder(const std::string& path);

// Where a print job goes: what the print dialog chose (print_dialogs.h's PrintSettings is one).
struct PrintDestination {
    std::string printer;   // PrinterInfo::name of the chosen entry
    bool toFile = false;   // the "Save as PDF" entry was chosen
    std::string filePath;  // with toFile: the document's file (home folder expanded)
    PaperSize paper = PaperSize::A4;
    int copies = 1;
};

// Why this process cannot make a file in the folder ("Permission denied", "Read-only file
// system"), or "" when it can.
std::string folderRefusal(const std::string& folder);

// One print job: open (the printer's context), the document, its pages, then close.
class PrintJob {
  public:
    PrintJob();
    // An unfinished document is abandoned: nothing is written or sent.
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Prepares the page context for the chosen printer and paper (the printer's device context).
    // False when the job is open already.
    bool open(const PrintDestination& settings);
    bool isOpen() const { return open_; }
    // The context to draw each page on: a recording context over the whole sheet with
    // pageFacts(paper). Drawing outside a page is dropped when the next page starts.
    DrawingContext& page() { return page_; }
    PaperSize paper() const { return settings_.paper; }

    // Starts the PDF document (titled `title`). False without an open job or with a document
    // started already.
    bool startDocument(const char* title);
    // Starts a page: what was drawn before is forgotten. False without a document or when a
    // page is open.
    bool startPage();
    // Ends the page: the drawing is laid on a new page of the document. False when no page is
    // open.
    bool endPage();
    bool isPageOpen() const { return pageOpen_; }
    int pageCount() const { return pages_; }
    // Ends the document (and an open page) and delivers it: the PDF file is written, or the
    // document is sent to the printer. A document without pages is neither written nor sent.
    // A failure is reported (a warning report naming the file or the printer) and answered false.
    bool endDocument();
    // Drops the page context and abandons an unfinished document.
    void close();

  private:
    struct Document;
    PrintDestination settings_;
    DrawingContext page_;
    std::unique_ptr<Document> document_;
    bool open_ = false;
    bool pageOpen_ = false;
    int pages_ = 0;
};

}  // namespace platform
