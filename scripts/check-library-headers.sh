#!/bin/sh
# Lists every include of an SDL, SDL_mixer, cairo, pango, fontconfig or CUPS header in the C++
# files under the folders (or files) given, and fails when there is one. Only the host
# (src/platform/host) talks to those libraries; the desktop and everything above it use the
# host's headers. The build gives the desktop no include path of these libraries, but
# fontconfig's and CUPS's headers sit on the compiler's default path, so this reads the lines.
#
#   scripts/check-library-headers.sh src/platform/desktop src/framework src/game src/main.cpp
set -u
if [ "$#" -eq 0 ]; then
    echo "usage: $0 FOLDER-OR-FILE..." >&2
    exit 2
fi
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL|cairo|pango|fontconfig/|cups/)'
found=$(find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) -exec grep -HnE "$pattern" {} + | sort)
if [ -n "$found" ]; then
    echo "$found"
    echo "library headers outside the host: include the host's headers instead"
    exit 1
fi
exit 0
