// Reading the command line against the program's table of options.
#include "command_line.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {
// Walks the arguments once, left to right, handing each value to the callback of its table row,
// and turns the outcome into an exit code or -1. The usage text comes from the same table with
// these two built-in rows added at the end, and both the help path and the error path print it.
// Callbacks run as their arguments are reached, so those ahead of a faulty argument or a "--help"
// have already run.
constexpr CommandOption kHelp{"--help", nullptr, "show this help and quit", nullptr};
constexpr CommandOption kVersion{"--version", nullptr, "show the version and quit", nullptr};

std::string column(const CommandOption& option) {
    std::string text = option.name;
    if (option.argument != nullptr) text += std::string(" ") + option.argument;
    return text;
}

int usageError(const CommandLineSyntax& commandLine, const std::string& problem) {
    std::fprintf(stderr, "%s: %s\n%s", commandLine.program, problem.c_str(),
                 commandUsage(commandLine).c_str());
    return 2;
}
}  // namespace

std::string commandUsage(const CommandLineSyntax& commandLine) {
    std::string text = std::string("Usage: ") + commandLine.program + " [OPTION]...";
    if (commandLine.operand != nullptr) text += std::string(" [") + commandLine.operand + "]";
    text += "\n";
    if (commandLine.summary != nullptr) text += std::string(commandLine.summary) + "\n";
    text += "\n";
    // The built-in rows are measured too, so the unsigned subtraction in `row` cannot wrap. With
    // "--data DIR" (10) as the widest cell, "--version" (9) is followed by 1 + 2 spaces.
    std::size_t width = 0;
    for (std::size_t i = 0; i < commandLine.optionCount; ++i)
        width = std::max(width, column(commandLine.options[i]).size());
    width = std::max({width, column(kHelp).size(), column(kVersion).size()});
    auto row = [&](const CommandOption& option) {
        std::string left = column(option);
        text += "  " + left + std::string(width - left.size() + 2, ' ') + option.help + "\n";
    };
    for (std::size_t i = 0; i < commandLine.optionCount; ++i) row(commandLine.options[i]);
    row(kHelp);
    row(kVersion);
    return text;
}

void writeProgramMessage(const char* program, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program, message.c_str());
    std::fflush(stderr);
}

int readCommandLine(int argc, char** argv, const CommandLineSyntax& commandLine) {
    bool operandTaken = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        // Without an operand in the table, "--" gets no special treatment and goes to the option
        // lookup.
        if (!optionsEnded && argument == "--" && commandLine.operand != nullptr) {
            optionsEnded = true;
            continue;
        }
        // An empty argument counts as an operand; a lone "-" does so only after "--".
        if (commandLine.operand != nullptr &&
            (optionsEnded || argument.empty() || argument[0] != '-')) {
            if (operandTaken)
                return usageError(commandLine, "more than one " + std::string(commandLine.operand));
            operandTaken = true;
            std::string problem;
            if (commandLine.takeOperand != nullptr && !commandLine.takeOperand(argv[i], &problem))
                return usageError(commandLine, argument + ": " + problem);
            continue;
        }
        std::string name = argument;
        const char* value = nullptr;
        std::string inlineValue;
        const auto equals = argument.find('=');
        // Splits at the first '=': "--data=a=b" gives the value "a=b", and "--data=" an empty
        // value that still counts as given.
        if (argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            name = argument.substr(0, equals);
            inlineValue = argument.substr(equals + 1);
            // Points into a string that ends with this iteration, so a row that keeps the value
            // must copy it.
            value = inlineValue.c_str();
        }
        if (name == kHelp.name && value == nullptr) {
            std::fputs(commandUsage(commandLine).c_str(), stdout);
            return 0;
        }
        if (name == kVersion.name && value == nullptr) {
            std::printf("%s %s\n", commandLine.program, commandLine.version);
            return 0;
        }
        const CommandOption* option = nullptr;
        // The search runs to the end, so the last of several rows with the same name wins.
        for (std::size_t k = 0; k < commandLine.optionCount; ++k)
            if (name == commandLine.options[k].name) option = &commandLine.options[k];
        if (option == nullptr) return usageError(commandLine, "unknown option '" + argument + "'");
        if (option->argument == nullptr && value != nullptr)
            return usageError(commandLine, "option '" + name + "' takes no value");
        if (option->argument != nullptr && value == nullptr) {
            if (i + 1 >= argc)
                return usageError(commandLine, "option '" + name + "' needs " + option->argument);
            // The next argument is consumed whatever it looks like: "--data --help" passes
            // "--help" as the value.
            value = argv[++i];
        }
        std::string problem;
        if (!option->take(value, &problem))
            return usageError(
                commandLine,
                name + (value != nullptr ? std::string(" ") + value : "") + ": " + problem);
    }
    return -1;
}

}  // namespace platform
