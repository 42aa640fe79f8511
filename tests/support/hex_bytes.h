// Byte strings written out in tests as hex: hexBytes("00 03 61 62 63").
#pragma once
#include <string>

inline std::string hexBytes(const char* hex) {
    std::string out;
    // The first digit of a pair waits here; -1 means none is waiting. For "61" the 6 waits, then 6
    // * 16 + 1 = 97 is added, the letter a. Other characters are skipped, and a last digit without
    // a partner adds nothing.
    int high = -1;
    for (const char* c = hex; *c != '\0'; ++c) {
        int digit;
        if (*c >= '0' && *c <= '9')
            digit = *c - '0';
        else if (*c >= 'a' && *c <= 'f')
            digit = *c - 'a' + 10;
        else if (*c >= 'A' && *c <= 'F')
            digit = *c - 'A' + 10;
        else
            continue;
        if (high < 0) {
            high = digit;
        } else {
            out += static_cast<char>(high * 16 + digit);
            high = -1;
        }
    }
    return out;
}
