// The report boxes rest on the platform's one report entry.
#include "ZReport.h"

#include "process.h"
#include "report.h"

void showErrorBox(const char* caption, const char* text) {
    platform::showReport(platform::ReportKind::Error, caption, text);
    // showReport ends the process for errors; this keeps the promise even if it ever returned.
    platform::endProcess(0);
}

void showWarningBox(const char* caption, const char* text) {
    platform::showReport(platform::ReportKind::Warning, caption, text);
}

void writeWarningLine(const char* caption, const char* text) {
    platform::writeReportLine(platform::ReportKind::Warning, caption, text);
}

void showNotImplementedBox(const char* methodName) {
    platform::showReport(platform::ReportKind::NotImplemented, "Not Implemented!", methodName);
}

void showInformationBox(const char* caption, const char* text) {
    platform::showReport(platform::ReportKind::Information, caption, text);
}
