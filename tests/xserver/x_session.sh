# Sourced by the real-X test scripts: what each needs before its first step. `skip` ends the test
# as skipped (77, where Xvfb, xdotool or ImageMagick cannot run here); `need_tools` checks the
# tools; `$work` is a fresh folder, removed at exit together with every program the script
# started in the background (the X server last); `start_x_server SIZE` starts a virtual X server
# on a free display number and exports DISPLAY.
skip() {
  echo "SKIPPED: $*"
  exit 77
}
need_tools() { # tool...
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
  done
}

work=$(mktemp -d)
x_server=""
end_session() {
  local p
  for p in $(jobs -p); do
    [ "$p" != "$x_server" ] && kill "$p" 2>/dev/null
  done
  [ -n "$x_server" ] && kill "$x_server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap end_session EXIT

start_x_server() { # WIDTHxHEIGHT
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  x_server=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$x_server" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$work/display" ] || skip "Xvfb does not start here ($(tail -1 "$work/xvfb.log"))"
  export DISPLAY=":$(head -1 "$work/display")"
  xdotool getmouselocation >/dev/null 2>&1 || skip "xdotool cannot reach $DISPLAY"
}
