// Reports: the one entry through which the framework tells the user about misuse and failures.
// Every error box, warning box and not-implemented box of the system goes through showReport.
#pragma once

namespace platform {

enum class ReportKind {
    Error,           // error icon; the process ends (exit code 0) once the box is closed
    Warning,         // warning icon; the caller goes on
    NotImplemented,  // error icon, caption "Not Implemented!"; the caller goes on
    Information,     // no icon or the information icon; the caller goes on
};

// Shows a report box with the given caption and text. Each report is also written to standard
// error as "<kind> box: <caption>: <text>", so that a run without a display still tells what
// happened. An Error report never returns: it ends the process with exit code 0 and no clean-up.
void showReport(ReportKind kind, const char* caption, const char* text);
// Only the report's line on standard error, without a box: for a failure that has been shown
// in a box once already and happens again.
void writeReportLine(ReportKind kind, const char* caption, const char* text);

// The presenter draws the box and waits for the user to close it (a modal box inside the display
// once the host runs). Without one, reports are only written to standard error. The presenter is
// called after the standard-error line is written; it returns when the box is dismissed.
using ReportPresenter = void (*)(ReportKind kind, const char* caption, const char* text);
void setReportPresenter(ReportPresenter presenter);

// A data file (a picture or a sound of the Data folder) that cannot be used: written once per
// file to standard error as "kolbi: <path>: <reason>", the path made absolute, so that a player
// learns which file is damaged and why while the program goes on as without the file. Later
// reports of the same file in this process are dropped.
void reportUnusableDataFile(const char* frameworkPath, const char* reason);

}  // namespace platform
