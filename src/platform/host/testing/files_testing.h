// For tests only: failures injected into the file layer's crash-safe saving (files.h), so that a
// test can see what a full disk, a failed sync or a refused rename leaves behind. Only test
// programs have this folder on their include path (kolbi_host_testing).
#pragma once
#include "files.h"

namespace platform::testing {

// The next replacement that reaches `step` fails there with the POSIX error `errnoValue`, as if
// the system had answered so. Each injected failure happens once.
void failReplaceStep(ReplaceStep step, int errnoValue);
// Forgets injected failures that have not happened.
void clearFileFaults();

}  // namespace platform::testing
