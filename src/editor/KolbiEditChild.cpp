// The wait for a child program: the editor idles in long pauses (the child's end is looked at
// every tenth of a second), the display keeps what it showed.
#include "KolbiEditChild.h"

#include "ZApplication.h"
#include "child_process.h"
#include "clock.h"

namespace {
constexpr std::uint32_t kLookEvery = 100;  // ms
}

KolbiChildResult runChildAndWait(const std::vector<std::string>& arguments) {
    KolbiChildResult result;
    platform::ChildProcess* child = platform::startChildProcess(arguments, &result.failure);
    if (child == nullptr) return result;
    result.started = true;
    while (!platform::hasChildEnded(child, &result.exitCode)) {
        platform::wakeWithin(kLookEvery);
        platform::idlePause();
    }
    result.output = platform::childOutput(child);
    platform::releaseChildProcess(child);
    if (gApplication != nullptr) gApplication->flushInput();
    return result;
}
