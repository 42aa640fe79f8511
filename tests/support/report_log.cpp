/*
 * Collects the platform's reports in the living ReportLog: construction installs a static
 * presenter that finds the log through a file-wide pointer, and destruction sets both back to
 * null.
 */
#include "report_log.h"

namespace {
ReportLog* current = nullptr;
}

ReportLog::ReportLog() {
    current = this;
    platform::setReportPresenter(&ReportLog::record);
}

ReportLog::~ReportLog() {
    platform::setReportPresenter(nullptr);
    current = nullptr;
}

void ReportLog::record(platform::ReportKind kind, const char* caption, const char* text) {
    if (current != nullptr) current->records.push_back({kind, caption, text});
}

std::vector<std::string> ReportLog::lines() const {
    std::vector<std::string> out;
    for (const auto& r : records) out.push_back(r.caption + ": " + r.text);
    return out;
}
