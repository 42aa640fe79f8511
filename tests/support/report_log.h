// Records the reports shown while it lives (kind, caption, text), for tests of code that reports
// and goes on.
#pragma once
#include <string>
#include <vector>

#include "report.h"

struct ReportRecord {
    platform::ReportKind kind;
    std::string caption;
    std::string text;
};

class ReportLog {
  public:
    ReportLog();
    ~ReportLog();
    ReportLog(const ReportLog&) = delete;
    ReportLog& operator=(const ReportLog&) = delete;

    const std::vector<ReportRecord>& entries() const { return records; }
    bool empty() const { return records.empty(); }
    // "caption: text" of each entry, the form an alert or standard error shows.
    std::vector<std::string> lines() const;
    void clear() { records.clear(); }

  private:
    static void record(platform::ReportKind kind, const char* caption, const char* text);
    std::vector<ReportRecord> records;
};
