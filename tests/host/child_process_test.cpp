// Programs started from an argument vector: what they are given, what they say, how they end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "clock.h"
#include "temp_folder.h"

namespace {

struct Ended {
    int exitCode = -1;
    std::string output;
};

Ended runToEnd(const std::vector<std::string>& arguments) {
    std::string failure;
    platform::ChildProcess* child = platform::startChildProcess(arguments, &failure);
    EXPECT_NE(child, nullptr) << failure;
    Ended ended;
    if (child == nullptr) return ended;
    while (!platform::hasChildEnded(child, &ended.exitCode)) {
    }
    ended.output = platform::childOutput(child);
    platform::releaseChildProcess(child);
    return ended;
}

TEST(ChildProcess, ArgumentsArriveAsGivenWithNoShellBetween) {
    TempFolder folder;
    const std::string mark = folder.at("touched");
    const std::string tricky = "a b; touch " + mark + " $(touch " + mark + ") 'q\" *";
    const Ended ended = runToEnd({"/bin/echo", tricky, "", "-n"});
    EXPECT_EQ(ended.exitCode, 0);
    EXPECT_EQ(ended.output, tricky + "  -n\n");
    EXPECT_EQ(folder.readBytes("touched"), "");
}

TEST(ChildProcess, TheExitCodeAndMuchOutputComeBack) {
    // More than a pipe holds: the output is read while the child runs, so it never blocks.
    const Ended ended = runToEnd({"/bin/sh", "-c", "head -c 200000 /dev/zero; exit 3"});
    EXPECT_EQ(ended.exitCode, 3);
    EXPECT_EQ(ended.output.size(), 200000u);
    EXPECT_EQ(runToEnd({"/bin/sh", "-c", "kill -TERM $$"}).exitCode, 128 + 15);
}

TEST(ChildProcess, AProgramThatCannotStartIsRefusedWithTheReason) {
    std::string failure;
    EXPECT_EQ(platform::startChildProcess({"/nonexistent/program"}, &failure), nullptr);
    EXPECT_EQ(failure, "No such file or directory");
    EXPECT_EQ(platform::startChildProcess({}, &failure), nullptr);
    EXPECT_EQ(failure, "no program to start");
    // Not looked up in PATH: a bare name is a path in the current folder.
    EXPECT_EQ(platform::startChildProcess({"sh", "-c", "true"}, &failure), nullptr);
}

TEST(ChildProcess, ARecordLetGoWhileItsChildRunsEndsTheChild) {
    std::string failure;
    platform::ChildProcess* child = platform::startChildProcess({"/bin/sleep", "30"}, &failure);
    ASSERT_NE(child, nullptr) << failure;
    int code = 0;
    EXPECT_FALSE(platform::hasChildEnded(child, &code));
    const std::uint32_t start = platform::clockMilliseconds();
    platform::releaseChildProcess(child);  // killed and waited for, not left behind
    EXPECT_LT(platform::clockMilliseconds() - start, 10000u);
}

}  // namespace
