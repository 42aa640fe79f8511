// Whether this build carries LeakSanitizer (AddressSanitizer under GCC or clang): the program's
// normal end and the stream fuzz target ask it for a leak check only then.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define KOLBI_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KOLBI_LEAK_CHECK 1
#endif
#endif
#ifdef KOLBI_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif
