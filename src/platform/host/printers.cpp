// The printers the print dialog offers ("Save as PDF" and the CUPS destinations), the paper
// sizes at 600 dots per inch, the default document file and its folder, and handing a PDF to
// CUPS.
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "printer_output.h"
#include "printing.h"

#if defined(KOLBI_HAVE_CUPS)
#include <cups/cups.h>
#endif

namespace platform {

// Supplies paper sizes, the printer list, default paths and the hand-over to CUPS. listPrinters
// puts the file entry first and names each CUPS destination as name or name/instance;
// sendToPrinter splits that same text again, so both must agree on the form. paperPixels is the
// source of the sheet sizes, which pageFacts narrows by the margins. Without KOLBI_HAVE_CUPS the
// list holds only the file entry and sendToPrinter fails with a reason.
PaperPixels paperPixels(PaperSize paper) {
    // 210 x 297 mm and 8.5 x 11 in, to the nearest printer pixel.
    return paper == PaperSize::Letter ? PaperPixels{5100, 6600} : PaperPixels{4961, 7016};
}

DeviceFacts pageFacts(PaperSize paper) {
    const PaperPixels sheet = paperPixels(paper);
    DeviceFacts facts;
    facts.dotsPerInchX = facts.dotsPerInchY = printerDotsPerInch;
    facts.offsetX = facts.offsetY = printerMargin;
    facts.width = sheet.width - 2 * printerMargin;
    facts.height = sheet.height - 2 * printerMargin;
    return facts;
}

const char* paperName(PaperSize paper) {
    return paper == PaperSize::Letter ? "Letter (8.5 x 11 in)" : "A4 (210 x 297 mm)";
}

namespace {

// An empty HOME counts as unset. An empty result means that no home folder is known; both callers
// check for it.
std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return std::string();
}

#if defined(KOLBI_HAVE_CUPS)
// "name" or "name/instance" split for cupsGetDest.
void splitDestination(const std::string& full, std::string& name, std::string& instance) {
    // Without a slash, substr(0, npos) keeps the whole text as the name: office/draft gives office
    // and draft, while office gives office and an empty instance.
    const auto slash = full.find('/');
    name = full.substr(0, slash);
    instance = slash == std::string::npos ? std::string() : full.substr(slash + 1);
}

// Finds the word in either case and inside a longer media name, such as na_letter_8.5x11in; a
// missing media option, or another size, counts as A4.
PaperSize paperOf(const cups_dest_t& dest) {
    const char* media = cupsGetOption("media", dest.num_options, dest.options);
    if (media != nullptr && (strcasestr(media, "letter") != nullptr)) return PaperSize::Letter;
    return PaperSize::A4;
}
#endif

}  // namespace

std::string expandHomeFolder(const std::string& path) {
    // Only a bare ~ or a leading ~/ is expanded: with the home folder /home/u, ~/a.pdf becomes
    // /home/u/a.pdf. A path such as ~other/a.pdf stays as typed, and so does ~/a.pdf when no home
    // folder is known.
    if (path == "~" || path.rfind("~/", 0) == 0) {
        const std::string home = homeFolder();
        if (!home.empty()) return home + path.substr(1);
    }
    return path;
}

std::string folderRefusal(const std::string& folder) {
    // Making a file needs write and search permission on the folder; errno is read at once, before
    // another call can change it.
    if (access(folder.c_str(), W_OK | X_OK) == 0) return "";
    return std::strerror(errno);
}

std::string defaultDocumentPath() {
    const std::string home = homeFolder();
    return home.empty() ? std::string("Kolbi-Order.pdf") : home + "/Kolbi-Order.pdf";
}

std::vector<PrinterInfo> listPrinters() {
    std::vector<PrinterInfo> printers;
    PrinterInfo file;
    file.name = saveAsPdfName;
    file.description = "Writes the document to a PDF file";
    file.isFile = true;
    printers.push_back(file);
#if defined(KOLBI_HAVE_CUPS)
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    for (int i = 0; i < count; ++i) {
        const cups_dest_t& d = dests[i];
        PrinterInfo p;
        p.name = d.name != nullptr ? d.name : "";
        if (d.instance != nullptr) p.name += std::string("/") + d.instance;
        if (p.name.empty()) continue;
        const char* info = cupsGetOption("printer-info", d.num_options, d.options);
        const char* location = cupsGetOption("printer-location", d.num_options, d.options);
        if (info != nullptr && info[0] != '\0') {
            p.description = info;
        } else if (location != nullptr) {
            p.description = location;
        }
        p.isDefault = d.is_default != 0;
        p.paper = paperOf(d);
        printers.push_back(p);
    }
    cupsFreeDests(count, dests);
#endif
    return printers;
}

bool sendToPrinter(const std::string& printer, const std::string& pdfFile, const char* title,
                   int copies, std::string& error) {
#if defined(KOLBI_HAVE_CUPS)
    std::string name, instance;
    splitDestination(printer, name, instance);
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    // dest points into dests, so the list is freed only after the job is made. When the
    // destination is not in the list, dest is null and the job goes out with the options below
    // alone.
    const cups_dest_t* dest =
        cupsGetDest(name.c_str(), instance.empty() ? nullptr : instance.c_str(), count, dests);
    // The destination's own options (an instance's above all), the document's type and copies.
    int optionCount = 0;
    cups_option_t* options = nullptr;
    if (dest != nullptr) {
        for (int i = 0; i < dest->num_options; ++i) {
            optionCount =
                cupsAddOption(dest->options[i].name, dest->options[i].value, optionCount, &options);
        }
    }
    // cupsAddOption replaces an option of the same name, so copies and document-format must follow
    // the destination's own options to win over them.
    if (copies > 1)
        optionCount =
            cupsAddOption("copies", std::to_string(copies).c_str(), optionCount, &options);
    optionCount = cupsAddOption("document-format", "application/pdf", optionCount, &options);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, name.c_str(), pdfFile.c_str(),
                                   title != nullptr ? title : "", optionCount, options);
    cupsFreeOptions(optionCount, options);
    cupsFreeDests(count, dests);
    // cupsPrintFile2 answers the job's number, or 0 on failure.
    if (job > 0) return true;
    const char* why = cupsLastErrorString();
    error = why != nullptr && why[0] != '\0' ? why : "the print service did not answer";
    return false;
#else
    (void)printer;
    (void)pdfFile;
    (void)title;
    (void)copies;
    error = "this program was built without printer support (CUPS)";
    return false;
#endif
}

}  // namespace platform
