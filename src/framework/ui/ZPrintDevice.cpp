// The printer device: the print dialog's record, the job over the platform's print job, and the
// warnings of misuse.
#include "ZPrintDevice.h"

#include <new>

#include "ZReport.h"
#include "ZWindow.h"
#include "ZWindowManager.h"

namespace {

// The front window's platform window, which the dialogs stay in front of (0 without one).
platform::WindowHandle frontNativeWindow() {
    if (gWindowManager == nullptr) return 0;
    ZWindow* front = gWindowManager->getFrontWindow();
    return front != nullptr ? front->getNativeWindow() : 0;
}

}  // namespace

ZPrintDevice::ZPrintDevice()
    : record(new (std::nothrow) platform::PrintSettings),
      pageOpen(false),
      pageCount(0),
      printerX(0.0),
      printerY(0.0),
      displayX(0.0),
      displayY(0.0) {}

// An open job is abandoned: nothing of it is printed.
ZPrintDevice::~ZPrintDevice() {
    clearDeviceContext();
    job.close();
}

bool ZPrintDevice::pageSetup() {
    platform::PaperSize paper = platform::PaperSize::A4;
    return platform::showPageSetupDialog(frontNativeWindow(), paper);
}

bool ZPrintDevice::open(bool ask) {
    if (record == nullptr) {
        showWarningBox("ZPrintDevice::open()", "No Printer!");
        return false;
    }
    if (hasDeviceContext()) {
        showWarningBox("ZPrintDevice::open()", "Printer Already Open!");
        return false;
    }
    pageCount = 0;
    bool result = true;
    if (ask) {
        *record = platform::PrintSettings{};
        record->owner = frontNativeWindow();
        record->fromPage = record->toPage = 1;
        record->minPage = record->maxPage = 1;
        record->copies = 1;
        result = platform::showPrintDialog(*record);
        if (result && job.open(*record)) {
            setDeviceContext(&job.page());
            const platform::DeviceFacts& printer = job.page().deviceFacts();
            printerX = printer.dotsPerInchX;
            printerY = printer.dotsPerInchY;
            const platform::DeviceFacts display;
            displayX = display.dotsPerInchX;
            displayY = display.dotsPerInchY;
        }
    }
    // A document that cannot be started is not reported; its pages then print nothing.
    if (hasDeviceContext()) job.startDocument("Untitled");
    return result;
}

void ZPrintDevice::openPage() {
    const char* caption = "ZPrintDevice::openPage()";
    if (record == nullptr) {
        showWarningBox(caption, "No Printer!");
    } else if (!hasDeviceContext()) {
        showWarningBox(caption, "Printer Not Open!");
    } else if (pageOpen) {
        showWarningBox(caption, "Page Already Open!");
    } else {
        job.startPage();
        ++pageCount;
        pageOpen = true;
    }
}

void ZPrintDevice::closePage() {
    const char* caption = "ZPrintDevice::closePage()";
    if (record == nullptr) {
        showWarningBox(caption, "No Printer!");
    } else if (!hasDeviceContext()) {
        showWarningBox(caption, "Printer Not Open!");
    } else if (!pageOpen) {
        showWarningBox(caption, "Page Not Open!");
    } else {
        job.endPage();
        pageOpen = false;
    }
}

void ZPrintDevice::getPageFrame(ZRectangle& frame) {
    if (record == nullptr) {
        showWarningBox("ZPrintDevice::getPageFrame()", "No Printer!");
        return;
    }
    if (!hasDeviceContext()) {
        frame.set(0, 0, 0, 0);
        return;
    }
    const platform::DeviceFacts& facts = job.page().deviceFacts();
    frame.set(facts.offsetX, facts.offsetY, facts.width, facts.height);
}

void ZPrintDevice::close() {
    if (record == nullptr || !hasDeviceContext()) {
        showWarningBox("ZPrintDevice::close()", "No Printer!");
        return;
    }
    // A failure to deliver the document is reported by the platform's job.
    job.endDocument();
    clearDeviceContext();
    job.close();
    pageOpen = false;
}
