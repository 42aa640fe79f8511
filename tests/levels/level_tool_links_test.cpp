// The level compiler and checker stand on the level grid and the core alone: neither may load a
// window, sound, drawing or printing library, so that they build and run anywhere the levels do.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string sharedLibrariesOf(const char* program) {
    std::string command = std::string("ldd '") + program + "' 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
    return out;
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
