// Reports to standard error, and to the presenter the host installs.
#include "report.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "files.h"
#include "process.h"

namespace platform {
namespace {
// Writes reports to standard error and passes them to the presenter when one is installed.
// showReport does both in that order, and for an Error it then ends the process;
// reportUnusableDataFile writes only a line, once per file.
ReportPresenter presenter = nullptr;

const char* kindName(ReportKind kind) {
    switch (kind) {
        case ReportKind::Error:
            return "error";
        case ReportKind::Warning:
            return "warning";
        case ReportKind::NotImplemented:
            return "not-implemented";
        case ReportKind::Information:
            return "information";
    }
    // Reached only by a value outside the enumeration.
    return "report";
}
}  // namespace

void setReportPresenter(ReportPresenter p) {
    presenter = p;
}

void writeReportLine(ReportKind kind, const char* caption, const char* text) {
    std::fprintf(stderr, "%s box: %s: %s\n", kindName(kind), caption != nullptr ? caption : "",
                 text != nullptr ? text : "");
    std::fflush(stderr);
}

void showReport(ReportKind kind, const char* caption, const char* text) {
    if (caption == nullptr) caption = "";
    if (text == nullptr) text = "";
    writeReportLine(kind, caption, text);
    if (presenter != nullptr) presenter(kind, caption, text);
    // This comes last, so the line is written and the presenter called before the process ends; an
    // Error does not return to the caller.
    if (kind == ReportKind::Error) endProcess(0);
}

void reportUnusableDataFile(const char* frameworkPath, const char* reason) {
    static std::set<std::string> reported;
    std::string path = resolvePath(frameworkPath != nullptr ? frameworkPath : "");
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    // The normal form makes different spellings one key: /d/x/../a.bmp and /d/a.bmp are reported
    // once. On failure absolute gives an empty path, and the resolved one is kept.
    if (!absolute.empty()) path = absolute.lexically_normal().string();
    if (!reported.insert(path).second) return;
    std::fprintf(stderr, "kolbi: %s: %s\n", path.c_str(), reason != nullptr ? reason : "");
    std::fflush(stderr);
}

}  // namespace platform
