#!/bin/bash
# A level made in the editor is played in the game: the real kolbi-edit in a real window on a
# virtual X server, driven by X input alone (xdotool), paints a small level, gives it a title and
# saves it into the player's levels folder; then the real game on the same server finds it in
# File, Enter World, My Levels, and the top is steered to its exit, which the game records as
# the last of the player's levels finished.
#   editor_to_game.sh GAME EDITOR DATA_FOLDER SCREENSHOT_FOLDER
# Exits 77 (skipped) only where Xvfb, xdotool or ImageMagick cannot run here.
set -uo pipefail
game_program=$(realpath "$1")
editor_program=$(realpath "$2")
data=$(realpath "$3")
shots=$4

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/about_box.sh"
need_tools Xvfb xdotool import convert

running=""
fail() {
  echo "FAILED: $*"
  [ -f "$work/program.log" ] && { echo "--- the program's output"; cat "$work/program.log"; }
  exit 1
}

# --- The X server on a free display number -------------------------------------------------
start_x_server 1024x768

# --- The programs side by side with their Data folder, a player of their own ----------------
mkdir -p "$work/bin" "$work/home" "$work/data-home" "$shots"
rm -f "$shots"/editor-*.png
cp "$game_program" "$work/bin/kolbi"
cp "$editor_program" "$work/bin/kolbi-edit"
cp -r "$data" "$work/bin/Data"
rm -f "$work/bin/Data/LEVL.DAT" "$work/bin/Data/PREFS.DAT"
levels=$work/data-home/kolbi/levels
level=$levels/first-of-mine.txt

start() { # program arguments...
  (
    cd "$work" || exit 1
    exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy HOME="$work/home" \
      XDG_DATA_HOME="$work/data-home" ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
      "$@" >"$work/program.log" 2>&1
  ) &
  running=$!
}
find_window() { # name
  local w=""
  for _ in $(seq 300); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$w" ] && break
    kill -0 "$running" 2>/dev/null || break
    sleep 0.1
  done
  echo "$w"
}
ended() { # seconds
  for _ in $(seq $(($1 * 10))); do
    kill -0 "$running" 2>/dev/null || { wait "$running"; running=""; return 0; }
    sleep 0.1
  done
  return 1
}

# --- The editor -----------------------------------------------------------------------------
start "$work/bin/kolbi-edit" "$level"
window=$(find_window '^Kolbi Edit$')
[ -n "$window" ] || fail "no window of the editor appeared"
# The window grows to the editor's display (880 wide) as the editor starts.
for _ in $(seq 100); do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" = 880 ] && break
  sleep 0.1
done
[ "$WIDTH" = 880 ] || fail "the editor's window is ${WIDTH}x$HEIGHT"
bar=$((HEIGHT - 480))  # the menu bar above the 880 x 480 content
# Without a window manager the keyboard follows the pointer: keep it over the window.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
cell() { echo $(($1 * 32 + 16)) $((bar + 48 + $2 * 32 + 16)); }
# The palette's entries: two columns of eleven, 34 pixels apart, from (646, 6) of the content.
entry() { echo $((646 + ($1 / 11) * 114 + 16)) $((bar + 6 + ($1 % 11) * 34 + 17)); }
sleep 1
click $(entry 14)   # Start
click $(cell 3 6)
click $(entry 15)   # Exit
click $(cell 7 6)
click $(entry 0)    # the gap, painted with a drag across the row below
read -r x y < <(cell 1 7)
xdotool mousemove --window "$window" "$x" "$y" mousedown 1
for c in 2 4 6 8 10; do
  read -r x y < <(cell "$c" 7)
  sleep 0.1
  xdotool mousemove --window "$window" "$x" "$y"
done
sleep 0.1
xdotool mouseup 1
sleep 0.2
click 800 $((bar + 422))  # the title field
xdotool type --delay 30 "Made under X"
sleep 0.5
import -window "$window" "$shots/editor-1-painted.png" 2>/dev/null
xdotool key ctrl+s
for _ in $(seq 50); do [ -s "$level" ] && break; sleep 0.1; done
[ -s "$level" ] || fail "Ctrl+S saved nothing at $level"
import -window "$window" "$shots/editor-2-saved.png" 2>/dev/null
expected_row_6="###S###X############"
expected_row_7="#..........#########"
grep -qx '; Made under X' "$level" || fail "the title was not saved: $(cat "$level")"
[ "$(grep -v '^;' "$level" | sed -n 7p)" = "$expected_row_6" ] || fail "row 6: $(cat "$level")"
[ "$(grep -v '^;' "$level" | sed -n 8p)" = "$expected_row_7" ] || fail "row 7: $(cat "$level")"
xdotool key ctrl+q
ended 10 || fail "File, Quit (Ctrl+Q) does not end the editor"

# --- The game finds it in My Levels and the top reaches the exit --------------------------
start "$work/bin/kolbi"
window=$(find_window '^Kolbi!$')
[ -n "$window" ] || fail "no window of the game appeared"
xdotool mousemove --window "$window" 620 470
grab_game() { import -window "$window" "$work/screen.png" 2>/dev/null; }
wait_for_about_box up "$work/screen.png" grab_game || fail "the game's About box did not open"
xdotool key Return   # the About box's OK
wait_for_about_box closed "$work/screen.png" grab_game
# File, Enter World, then up from the first world to the last item: My Levels.
xdotool key --delay 300 F10 Down Right Up Return
sleep 2
import -window "$window" "$shots/editor-3-in-the-game.png" 2>/dev/null
record=$work/data-home/kolbi/MYLEVL.DAT
xdotool keydown Right
for _ in $(seq 300); do
  grep -q 'first-of-mine.txt' "$record" 2>/dev/null && break
  sleep 0.1
done
xdotool keyup Right
grep -q 'first-of-mine.txt' "$record" 2>/dev/null ||
  fail "the level was not finished in My Levels (record: $(od -c "$record" 2>&1 | head -2))"
import -window "$window" "$shots/editor-4-finished.png" 2>/dev/null
echo "PASSED: a level made in the editor was played to its exit in My Levels"
