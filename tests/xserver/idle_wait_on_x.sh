#!/bin/bash
# The host's idle waits on a real X server (the x11 video driver), where the host sleeps on its
# connection to the server: the desktop tests' IdleWait cases, in a window of their own.
# Usage: idle_wait_on_x.sh DESKTOP_TESTS. Exits 77 (skipped) where Xvfb or xdotool cannot run.
set -u
tests=$1
here=$(dirname "$0")
. "$here/x_session.sh"
need_tools Xvfb xdotool
start_x_server 1024x768
# SDL keeps a connection to the session's message bus open for good on X: that is not ours to
# free, every other leak still fails the test.
echo "leak:libdbus-1.so" >"$work/leaks.supp"
LSAN_OPTIONS="${LSAN_OPTIONS:-}:suppressions=$work/leaks.supp" SDL_VIDEODRIVER=x11 \
  SDL_AUDIODRIVER=dummy "$tests" --gtest_filter='IdleWait.*'
