#!/bin/bash
# The game on a screen smaller than its 640 x 480 display: the window fits the screen with the
# whole display shown shrunk, does not get smaller than that, and is played as usual: the
# About box closes, the File menu opens where its title is shown, and level 1 is played to its
# end from the keyboard.
#   small_screen.sh PROGRAM DATA_FOLDER
# Exits 77 (skipped) only where Xvfb, xdotool or ImageMagick cannot run here.
set -uo pipefail
program=$(realpath "$1")
data=$(realpath "$2")

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/about_box.sh"
need_tools Xvfb xdotool import convert compare
game=""
fail() {
  echo "FAILED: $*"
  [ -f "$work/kolbi.log" ] && { echo "--- the program's output"; cat "$work/kolbi.log"; }
  exit 1
}

start_x_server 480x360

mkdir -p "$work/home" "$work/data-home"
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_DATA_HOME="$work/data-home" \
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$program" --data "$data" >"$work/kolbi.log" 2>&1 &
game=$!
window=""
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name '^Kolbi' 2>/dev/null | head -1)
  [ -n "$window" ] && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
[ -n "$window" ] || fail "no window of the program appeared"

# The window fits the screen (room left for a title bar) and keeps the display's shape.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -le 480 ] && [ "$HEIGHT" -le 320 ] && [ "$WIDTH" -ge 400 ] &&
  [ $((WIDTH * 3)) -ge $((HEIGHT * 4 - 4)) ] && [ $((WIDTH * 3)) -le $((HEIGHT * 4 + 4)) ] ||
  fail "the window is ${WIDTH}x$HEIGHT on a 480x360 screen"
w=$WIDTH
h=$HEIGHT
xdotool mousemove --window "$window" $((w - 10)) $((h - 10))

grab() { import -window "$window" "$work/$1.png" 2>/dev/null; }
# How many pixels differ between two grabs (in an area W x H at X,Y).
changed() { # first second x y w h
  convert "$work/$1.png" -crop "${5}x$6+$3+$4" +repage "$work/a.png"
  convert "$work/$2.png" -crop "${5}x$6+$3+$4" +repage "$work/b.png"
  compare -metric AE -fuzz 5% "$work/a.png" "$work/b.png" null: 2>&1 | sed 's/ .*//;s/\..*//'
}
# The display's point X,Y (640 x 480) where the shrunk window shows it.
at() { echo $(($1 * w / 640)) $(($2 * h / 480)); }

# The About box is shown, and Enter closes it.
wait_for_about_box up "$work/about.png" grab about || fail "the About box did not open"
bright=$(convert "$work/about.png" -colorspace Gray -format '%[fx:mean]' info:)
awk "BEGIN { exit !($bright > 0.05) }" || fail "the title is black ($bright)"
xdotool key Return
wait_for_about_box closed "$work/title.png" grab title || fail "Enter did not close the About box"
sleep 0.5
grab title

# The File title where it is shown: its menu opens below it.
read -r fx fy < <(at 14 9)
xdotool mousemove --window "$window" "$fx" "$fy" click 1
sleep 1.5
grab menu
read -r mx my < <(at 10 25)
[ "$(changed title menu "$mx" "$my" $(at 80 100))" -gt 100 ] || fail "the File menu did not open"
# "Enter Level (1)", the second item; then level 1, a straight run to the right.
read -r ix iy < <(at 50 47)
xdotool mousemove --window "$window" "$ix" "$iy" click 1
sleep 2
xdotool keydown Right
record="$work/data-home/kolbi/LEVL.DAT"
for _ in $(seq 300); do
  [ "$(od -An -tx1 "$record" 2>/dev/null | tr -d ' \n')" = "0001" ] && break
  sleep 0.1
done
xdotool keyup Right
[ "$(od -An -tx1 "$record" 2>/dev/null | tr -d ' \n')" = "0001" ] ||
  fail "level 1 was not finished on the small screen"

# Made smaller by hand, the window grows back to the size that fits.
xdotool windowsize "$window" 200 150
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = "$w" ] && [ "$HEIGHT" = "$h" ] || fail "the window stays ${WIDTH}x$HEIGHT"
echo "PASSED: the game on a 480x360 screen (window ${w}x$h)"
