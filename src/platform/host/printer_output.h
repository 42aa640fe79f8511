// Inside the platform layer only: handing a finished PDF file to a CUPS destination.
#pragma once
#include <string>

namespace platform {

// Sends the PDF file to the destination ("name" or "name/instance") as one job titled `title`,
// with the destination's own options. False, with the reason in `error`, when the job was not
// taken (and always without CUPS).
bool sendToPrinter(const std::string& printer, const std::string& pdfFile, const char* title,
                   int copies, std::string& error);

}  // namespace platform
