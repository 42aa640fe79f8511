// The print and page-setup dialogs inside the display: they choose where a print job
// (printing.h) goes and on which paper.
#pragma once
#include "desktop_windows.h"
#include "printing.h"

namespace platform {

// The print dialog's record: what the caller hands in and what the user chose. The destination
// part is the choice (also what the dialog starts with when `printer` names an entry); a print
// job opens with it.
struct PrintSettings : PrintDestination {
    WindowHandle owner = 0;  // the dialog stays in front of this window; 0 for none
    int fromPage = 1;
    int toPage = 1;
    int minPage = 1;
    int maxPage = 1;
};

// The print dialog: the list of printers (the system's default destination selected, "Save as
// PDF" when there is none), the file name field of "Save as PDF" (defaultDocumentPath unless
// the settings name a file), OK and Cancel. Enter or OK confirms, Escape, Cancel or the close
// box cancels; Up and Down move in the list, Tab moves between the list, the field and the
// buttons. OK with "Save as PDF" refuses, with a beep and a warning box that says why, a file
// name that is empty, names a folder, or lies in a folder that does not exist or cannot be
// written; a file that exists already is replaced only after Yes in a question box (No goes back
// to the dialog). Modal like a message box: other windows go on painting but get no input.
// Answers true and fills in the choice when confirmed.
//
// showPrintDialog asks the responder when one is set, shows the dialog when the host is
// interactive, and otherwise answers false (cancelled) at once.
bool showPrintDialog(PrintSettings& settings);

// The page-setup dialog: the paper (A4 or Letter) with a small picture of the sheet, OK and
// Cancel; the keys as above (Up and Down choose the paper). `paper` is where it starts and,
// when confirmed, the choice. Answers whether it was confirmed. show/run as above.
bool showPageSetupDialog(WindowHandle owner, PaperSize& paper);

// Answers in place of the dialogs for showPrintDialog and showPageSetupDialog (null: none):
// return true to confirm, with the choice filled in.
void setPrintDialogResponder(bool (*responder)(PrintSettings& settings));
void setPageSetupResponder(bool (*responder)(PaperSize& paper));

}  // namespace platform
