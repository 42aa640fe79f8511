// The program's command line: a table of options that the program entry hands over, read here
// with the usage text made from the same table. "--help" and "--version" come with every table.
//
//   Usage: kolbi [OPTION]...
//   <summary>
//
//     --data DIR     <help of the row>
//     ...
//
// An option takes its value as the next argument or after '=' ("--data=DIR"). An option the
// table does not hold, a value missing, or a row that refuses its value is a usage error: the
// reason and the usage go to standard error and the program ends with exit code 2.
#pragma once
#include <cstddef>
#include <string>

namespace platform {

struct CommandOption {
    const char* name;      // "--data"
    const char* argument;  // the value's name in the usage ("DIR"), or null for a flag
    const char* help;      // one line
    // Takes the option's value (null for a flag). Answers false when the value cannot be used;
    // `problem` then says why, in a few words ("no such folder").
    bool (*take)(const char* value, std::string* problem);
};

struct CommandLineSyntax {
    const char* program;  // the name in the usage line
    const char* summary;  // one line under it
    const char* version;  // what --version prints after the program's name
    const CommandOption* options;
    std::size_t optionCount;
    // A program that takes one argument besides its options (a file to open) names it here
    // ("FILE"; the usage shows "[FILE]") and takes it as a row takes its value; null: none,
    // and an argument that is not an option is a usage error. "--" ends the options.
    const char* operand = nullptr;
    bool (*takeOperand)(const char* value, std::string* problem) = nullptr;
};

// Reads the arguments (argv[1] onwards). Answers -1 when the program is to run; otherwise the
// exit code it ends with: 0 after --help (usage on standard output) or --version, 2 after a usage
// error.
int readCommandLine(int argc, char** argv, const CommandLineSyntax& commandLine);

// The usage text of the table.
std::string commandUsage(const CommandLineSyntax& commandLine);

// One line on standard error in the usual form, "program: message", for what stops a program
// before it has a window to say it in.
void writeProgramMessage(const char* program, const std::string& message);

}  // namespace platform
