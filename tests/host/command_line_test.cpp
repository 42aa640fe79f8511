// The command line read against a table: the usage made from it, values after a space or '=',
// and what each kind of mistake answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.h"

namespace {

// Shared by the callbacks below, which append to it, and by read(), which empties it before
// parsing. A test must therefore check it before calling read() again.
std::vector<std::string> taken;

// Refuses the single value "bad" so that a test can follow the failure path: the text left in
// *problem comes out at the end of "kolbi: --data bad: no such folder".
bool takeValue(const char* value, std::string* problem) {
    if (std::string(value) == "bad") {
        *problem = "no such folder";
        return false;
    }
    taken.push_back(std::string("data=") + value);
    return true;
}

bool takeFlag(const char*, std::string*) {
    taken.push_back("flag");
    return true;
}

// A null second field marks an option without a value, so "--fullscreen=yes" is a mistake.
// "--help" and "--version" are answered and listed in the usage without an entry here.
constexpr platform::CommandOption kOptions[] = {
    {"--data", "DIR", "read the data from DIR", takeValue},
    {"--fullscreen", nullptr, "start on the whole screen", takeFlag},
};
// The 2 is the number of entries in kOptions and has to change along with the table.
const platform::CommandLineSyntax kSyntax{"kolbi", "A game.", "1.2.3", kOptions, 2};

struct Outcome {
    int exitCode;
    std::string out, err;
};

// Takes the arguments by value because it puts the program name in front and hands out writable
// pointers to their characters.
Outcome read(std::vector<std::string> arguments,
             const platform::CommandLineSyntax& syntax = kSyntax) {
    arguments.insert(arguments.begin(), "kolbi");
    std::vector<char*> argv;
    // These pointers lead into the strings themselves, so the vector must not grow or change from
    // here until the parse is over.
    for (std::string& a : arguments) argv.push_back(a.data());
    taken.clear();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = platform::readCommandLine(static_cast<int>(argv.size()), argv.data(), syntax);
    // Both captures have to be ended on each call, as googletest allows only one open capture per
    // stream.
    std::string out = testing::internal::GetCapturedStdout();
    return {code, out, testing::internal::GetCapturedStderr()};
}

TEST(CommandLine, TheUsageIsMadeFromTheTable) {
    EXPECT_EQ(platform::commandUsage(kSyntax),
              "Usage: kolbi [OPTION]...\n"
              "A game.\n"
              "\n"
              "  --data DIR    read the data from DIR\n"
              "  --fullscreen  start on the whole screen\n"
              "  --help        show this help and quit\n"
              "  --version     show the version and quit\n");
    const Outcome help = read({"--fullscreen", "--help", "--unknown"});
    EXPECT_EQ(help.exitCode, 0);  // the help ends the reading: what follows is not looked at
    EXPECT_EQ(help.out, platform::commandUsage(kSyntax));
    EXPECT_EQ(help.err, "");
    const Outcome version = read({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "kolbi 1.2.3\n");
}

TEST(CommandLine, OptionsAreTakenInOrderWithTheirValues) {
    // Only the first '=' separates name from value, so "--data=/opt/d=x" yields "/opt/d=x".
    const Outcome run = read({"--data", "/usr/share/kolbi", "--fullscreen", "--data=/opt/d=x"});
    EXPECT_EQ(run.exitCode, -1);
    EXPECT_EQ(taken, (std::vector<std::string>{"data=/usr/share/kolbi", "flag", "data=/opt/d=x"}));
    // With nothing but the program name there is no mistake, and -1 tells the caller to carry on
    // rather than exit.
    EXPECT_EQ(read({}).exitCode, -1);
}

TEST(CommandLine, MistakesPrintTheReasonAndTheUsageOnStandardErrorAndExitTwo) {
    struct Case {
        std::vector<std::string> arguments;
        const char* reason;
    } cases[] = {
        {{"--bogus"}, "kolbi: unknown option '--bogus'\n"},
        {{"level1"}, "kolbi: unknown option 'level1'\n"},
        {{"--data"}, "kolbi: option '--data' needs DIR\n"},
        {{"--fullscreen=yes"}, "kolbi: option '--fullscreen' takes no value\n"},
        {{"--data", "bad"}, "kolbi: --data bad: no such folder\n"},
        {{"--help=x"}, "kolbi: unknown option '--help=x'\n"},
    };
    // The reason must come first and the usage directly after it, with nothing on standard output.
    for (const Case& c : cases) {
        const Outcome outcome = read(c.arguments);
        EXPECT_EQ(outcome.exitCode, 2) << c.reason;
        EXPECT_EQ(outcome.out, "") << c.reason;
        EXPECT_EQ(outcome.err, c.reason + platform::commandUsage(kSyntax));
    }
}

bool takeOperand(const char* value, std::string*) {
    taken.push_back(std::string("file=") + value);
    return true;
}

TEST(CommandLine, AProgramThatTakesAFileTakesOneBesideItsOptions) {
    // Works on a copy, since kSyntax has to go on refusing operands for the "level1" case above.
    platform::CommandLineSyntax syntax = kSyntax;
    syntax.operand = "FILE";
    syntax.takeOperand = takeOperand;
    // 32 is the length of the first usage line, its newline included.
    EXPECT_EQ(platform::commandUsage(syntax).substr(0, 32), "Usage: kolbi [OPTION]... [FILE]\n");
    EXPECT_EQ(read({"--fullscreen", "my level.txt"}, syntax).exitCode, -1);
    EXPECT_EQ(taken, (std::vector<std::string>{"flag", "file=my level.txt"}));
    // After "--" a name that looks like an option is the file.
    EXPECT_EQ(read({"--", "--fullscreen"}, syntax).exitCode, -1);
    // No "flag" entry here shows that takeFlag was not called.
    EXPECT_EQ(taken, (std::vector<std::string>{"file=--fullscreen"}));
    const Outcome two = read({"a.txt", "b.txt"}, syntax);
    EXPECT_EQ(two.exitCode, 2);
    EXPECT_EQ(two.err, "kolbi: more than one FILE\n" + platform::commandUsage(syntax));
}

}  // namespace
