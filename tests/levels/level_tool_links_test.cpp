// The level compiler and checker stand on the level grid and the core alone: neither may load a
// window, sound, drawing or printing library, so that they build and run anywhere the levels do.
#include <gtest/gtest.h>

#include <string>

#include "command_run.h"

namespace {

std::string sharedLibrariesOf(const char* program) {
    return runCommand(std::string("ldd '") + program + "' 2>&1").output;
}

TEST(LevelToolLinks, CompilerAndCheckerLoadNoWindowSoundDrawingOrPrintingLibrary) {
    for (const char* program : {KOLBI_LEVELC, KOLBI_LEVELCHECK}) {
        const std::string libraries = sharedLibrariesOf(program);
        ASSERT_NE(libraries.find("libc.so"), std::string::npos) << program << ":\n" << libraries;
        for (const char* forbidden :
             {"libSDL2", "libcairo", "libpango", "libcups", "libfontconfig"})
            EXPECT_EQ(libraries.find(forbidden), std::string::npos)
                << program << " loads " << forbidden << ":\n"
                << libraries;
    }
}

}  // namespace
