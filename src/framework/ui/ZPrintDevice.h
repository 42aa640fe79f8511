// ZPrintDevice: a drawing device whose context is a printer's page. One print job: the print
// dialog chooses the printer, the job is opened as a document, pages are opened and closed
// around the drawing, and the job is closed.
//
// Calling order: construct, (pageSetup), open(true), then for each page openPage, drawing
// (getPageFrame places it), closePage; finally close. Everything the drawing device offers
// draws on the current page at the printer's 600 dots per inch. Misuse is reported with warning
// boxes and otherwise ignored; a cancelled print dialog is no error, it leaves the device closed.
#pragma once
#include <cstdint>
#include <memory>

#include "ZGDevice.h"
#include "ZRectangle.h"
#include "print_dialogs.h"

class ZPrintDevice : public ZGDevice {
  public:
    ZPrintDevice();
    ~ZPrintDevice() override;

    // The page-setup dialog, owned by the front window when there is one. What the user
    // chooses is not kept. Answers whether it was confirmed.
    bool pageSetup();
    // Opens the job. With `ask` the print dialog is shown and the answer is whether the user
    // confirmed; the chosen printer's page becomes the device's context and a document named
    // "Untitled" is started on it. Without `ask` nothing is opened (true unless misused).
    bool open(bool ask);
    void openPage();
    void closePage();
    // The printable area: (physical offset x, offset y, printable width, height) in printer
    // pixels; (0, 0, 0, 0) while no job is open.
    void getPageFrame(ZRectangle& frame);
    // Ends the document (it goes to its file or printer) and drops the printer's context.
    void close();

    bool isPageOpen() const { return pageOpen; }
    std::int16_t getPageCount() const { return pageCount; }
    double getPrinterDotsPerInchX() const { return printerX; }
    double getPrinterDotsPerInchY() const { return printerY; }
    double getDisplayDotsPerInchX() const { return displayX; }
    double getDisplayDotsPerInchY() const { return displayY; }

  private:
    // The print dialog's record: handed to the dialog, and the choice it returns.
    std::unique_ptr<platform::PrintSettings> record;
    platform::PrintJob job;
    bool pageOpen;
    std::int16_t pageCount;
    double printerX, printerY, displayX, displayY;
};
