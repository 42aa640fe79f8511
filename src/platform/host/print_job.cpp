// The print job: a PDF document made with cairo's PDF surface in memory, each page replayed
// from the page context's recording at 72/600, delivered to a file or to a CUPS printer.
#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "drawing_record.h"
#include "files.h"
#include "printer_output.h"
#include "printing.h"
#include "report.h"

namespace platform {

// Builds a PDF in memory and delivers it once it is complete. open sets up the recording page
// context, startDocument creates the cairo surface whose output gathers in Document::bytes, and
// each startPage and endPage pair replays one recording onto it. endDocument finishes the surface,
// then saves the bytes or sends them to the printer through a spool file. open_, document_ and
// pageOpen_ guard this order: a start or end call out of turn answers false and changes nothing.
struct PrintJob::Document {
    std::vector<unsigned char> bytes;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    std::string title;

    // The surface may still write through append while it is destroyed; bytes is alive then, since
    // members go only after this body.
    ~Document() {
        if (cr != nullptr) cairo_destroy(cr);
        if (surface != nullptr) cairo_surface_destroy(surface);
    }

    static cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
        auto* self = static_cast<Document*>(closure);
        self->bytes.insert(self->bytes.end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    }
};

namespace {

constexpr double pointsPerPixel = 72.0 / printerDotsPerInch;

void reportFailure(const std::string& text) {
    showReport(ReportKind::Warning, "Printing", text.c_str());
}

// Writes all bytes to a spool file of its own (created or truncated); false with the reason in
// `error`.
bool writeWholeFile(const std::string& path, const std::vector<unsigned char>& bytes,
                    std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The reason is taken before close, which may change errno; a write of 0 bytes sets
            // none, so EIO stands in.
            error = std::strerror(n < 0 ? errno : EIO);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only at close, so success waits for it.
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

// The folder for the spool file handed to CUPS: TMPDIR when it names a folder, else /tmp.
std::string spoolFolder() {
    const char* tmp = std::getenv("TMPDIR");
    if (tmp != nullptr && tmp[0] == '/' && access(tmp, W_OK | X_OK) == 0) return tmp;
    return "/tmp";
}

bool sendDocument(const PrintDestination& settings, const std::vector<unsigned char>& bytes,
                  const std::string& title, std::string& error) {
    std::string name = spoolFolder() + "/kolbi-print-XXXXXX";
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    // mkstemp replaces the X's in place, hence the writable, zero-terminated copy; it also creates
    // the file, so the name is taken before writeWholeFile opens it again.
    const int fd = mkstemp(buffer.data());
    if (fd < 0) {
        error = std::string("no spool file: ") + std::strerror(errno);
        return false;
    }
    ::close(fd);
    name = buffer.data();
    // A failed write skips the printer, and error then holds the write's reason; the file is
    // removed either way.
    bool sent = writeWholeFile(name, bytes, error) &&
                sendToPrinter(settings.printer, name, title.c_str(), settings.copies, error);
    ::unlink(name.c_str());
    return sent;
}

}  // namespace

PrintJob::PrintJob() = default;

// Defined here, where Document is complete, because the unique_ptr to it must be able to delete
// it.
PrintJob::~PrintJob() {
    close();
}

bool PrintJob::open(const PrintDestination& settings) {
    if (open_) return false;
    settings_ = settings;
    const PaperPixels sheet = paperPixels(settings_.paper);
    if (!page_.startRecording(sheet.width, sheet.height)) return false;
    page_.setDeviceFacts(pageFacts(settings_.paper));
    open_ = true;
    pageOpen_ = false;
    pages_ = 0;
    return true;
}

bool PrintJob::startDocument(const char* title) {
    if (!open_ || document_ != nullptr) return false;
    auto document = std::make_unique<Document>();
    document->title = title != nullptr ? title : "";
    const PaperPixels sheet = paperPixels(settings_.paper);
    // The stream keeps this Document's address; the object lives on the heap, so moving the
    // unique_ptr into document_ below leaves the address valid.
    document->surface = cairo_pdf_surface_create_for_stream(&Document::append, document.get(),
                                                            sheet.width * pointsPerPixel,
                                                            sheet.height * pointsPerPixel);
    if (cairo_surface_status(document->surface) != CAIRO_STATUS_SUCCESS) return false;
    cairo_pdf_surface_set_metadata(document->surface, CAIRO_PDF_METADATA_TITLE,
                                   document->title.c_str());
    cairo_pdf_surface_set_metadata(document->surface, CAIRO_PDF_METADATA_CREATOR, "Kolbi");
    document->cr = cairo_create(document->surface);
    if (cairo_status(document->cr) != CAIRO_STATUS_SUCCESS) return false;
    document_ = std::move(document);
    pages_ = 0;
    return true;
}

bool PrintJob::startPage() {
    if (document_ == nullptr || pageOpen_) return false;
    page_.clearRecording();
    page_.resetClip();
    page_.setOrigin(0, 0);
    pageOpen_ = true;
    ++pages_;
    return true;
}

bool PrintJob::endPage() {
    if (document_ == nullptr || !pageOpen_) return false;
    pageOpen_ = false;
    cairo_t* cr = document_->cr;
    // Save and restore keep the scale to this page; without them the second page would be drawn at
    // 0.12 x 0.12 = 0.0144.
    cairo_save(cr);
    cairo_scale(cr, pointsPerPixel, pointsPerPixel);
    if (const DrawingRecord* record = page_.recording()) replayRecording(*record, cr);
    cairo_restore(cr);
    cairo_show_page(cr);
    page_.clearRecording();
    return true;
}

bool PrintJob::endDocument() {
    if (document_ == nullptr) return false;
    // This comes before the move below, since endPage needs document_.
    if (pageOpen_) endPage();
    // Held locally from here on, so each return frees the document and the open job can start
    // another.
    std::unique_ptr<Document> document = std::move(document_);
    cairo_destroy(document->cr);
    document->cr = nullptr;
    // Finishing writes the rest of the PDF through append, so bytes is complete, and the status
    // worth reading, only after this.
    cairo_surface_finish(document->surface);
    const cairo_status_t status = cairo_surface_status(document->surface);
    if (pages_ == 0) return true;  // nothing to print, as an empty spool job prints nothing
    if (status != CAIRO_STATUS_SUCCESS) {
        reportFailure(std::string("The document could not be made: ") +
                      cairo_status_to_string(status));
        return false;
    }
    std::string error;
    if (settings_.toFile) {
        // The order holds a card number: the file is the user's alone, and it is saved whole or
        // not at all (an older file of that name stays as it was when saving fails).
        ReplaceOptions options;
        options.mode = 0600;
        if (saveFileAt(settings_.filePath, document->bytes.data(), document->bytes.size(),
                       options) != win32::Success) {
            reportFailure("The document could not be saved as " + settings_.filePath + " (" +
                          lastFileFailure() + "). Nothing was written.");
            return false;
        }
        return true;
    }
    if (!sendDocument(settings_, document->bytes, document->title, error)) {
        reportFailure("The printer " + settings_.printer + " did not take the document: " + error);
        return false;
    }
    return true;
}

// Delivers nothing; pages_ keeps its count until the next open or startDocument.
void PrintJob::close() {
    document_.reset();
    page_.release();
    open_ = false;
    pageOpen_ = false;
}

}  // namespace platform
