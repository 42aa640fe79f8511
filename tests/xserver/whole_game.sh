#!/bin/bash
# The whole game as a player meets it: the real program in a real window on a virtual X server,
# driven by X input alone (xdotool), each step checked from screenshots against the pictures of
# the Data folder and from the progress record.
#   whole_game.sh PROGRAM DATA_FOLDER SCREENSHOT_FOLDER
# Exits 77 (skipped) only where Xvfb, xdotool or ImageMagick cannot run here.
set -uo pipefail
program=$(realpath "$1")
data=$(realpath "$2")
shots=$3

source "$(dirname "$0")/x_session.sh"
need_tools Xvfb xdotool import convert compare

game=""

failures=0
step=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
finish() {
  if [ -n "$game" ] && kill -0 "$game" 2>/dev/null; then
    echo "--- the program's output"; cat "$work/kolbi.log"
  fi
  [ "$failures" -eq 0 ] && echo "PASSED: the whole game under X" || echo "$failures step(s) failed"
  [ "$failures" -eq 0 ]
  exit $?
}

# --- The X server on a free display number -------------------------------------------------
start_x_server 1024x768

# --- A fresh copy of the program with its Data folder and no records ------------------------
mkdir -p "$work/game" "$work/home" "$work/data-home" "$shots"
rm -f "$shots"/*.png
cp "$program" "$work/game/kolbi"
cp -r "$data" "$work/game/Data"
rm -f "$work/game/Data/LEVL.DAT" "$work/game/Data/PREFS.DAT"
pictures="$work/game/Data"

# The progress record, wherever the program keeps it ("" while there is none).
record() {
  local f
  for f in "$work/data-home/kolbi/LEVL.DAT" "$work/game/Data/LEVL.DAT"; do
    if [ -f "$f" ]; then
      od -An -tu1 "$f" | tr -s ' \n' ' ' | sed 's/^ //;s/ $//'
      return
    fi
  done
}

(
  cd "$work/game" || exit 1
  exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy HOME="$work/home" \
    XDG_DATA_HOME="$work/data-home" ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
    ./kolbi >"$work/kolbi.log" 2>&1
) &
game=$!

window=""
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name '^Kolbi' 2>/dev/null | head -1)
  [ -n "$window" ] && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then
  fail "no window of the program appeared"
  cat "$work/kolbi.log"
  game=""
  finish
fi
eval "$(xdotool getwindowgeometry --shell "$window")"
if [ "$WIDTH" != 640 ] || [ "$HEIGHT" != 480 ]; then fail "the window is ${WIDTH}x$HEIGHT, not 640x480"; fi
# Without a window manager the keyboard follows the pointer: keep it over the window.
xdotool mousemove --window "$window" 620 470

# --- Looking at the window ------------------------------------------------------------------
# The window now, in $work/now.png.
grab() { import -window "$window" "$work/now.png" 2>/dev/null; }
# Keeps the last grab as the step's screenshot.
keep() {
  step=$((step + 1))
  cp "$work/now.png" "$shots/$(printf %02d "$step")-$1.png"
}
# How many pixels of the window's area W x H at X,Y differ from the picture's area at PX,PY
# (the display runs at 16 bits: small colour differences are no difference).
differing() { # x y w h picture [px py]
  local x=$1 y=$2 w=$3 h=$4 picture=$5 px=${6:-$1} py=${7:-$2}
  convert "$work/now.png" -crop "${w}x$h+$x+$y" +repage "$work/a.png"
  convert "$picture" -crop "${w}x$h+$px+$py" +repage "$work/b.png"
  compare -metric AE -fuzz 5% "$work/a.png" "$work/b.png" null: 2>&1 | sed 's/ .*//;s/\..*//'
}
# The area shows the picture (at most 1 in 100 pixels differ).
shows() {
  local n
  n=$(differing "$@")
  [ -n "$n" ] && [ $((n * 100)) -le $(($3 * $4)) ]
}
# Two grabs of an area are the same.
same_area() { # x y w h first second
  convert "$5" -crop "${3}x$4+$1+$2" +repage "$work/c.png"
  convert "$6" -crop "${3}x$4+$1+$2" +repage "$work/d.png"
  [ "$(compare -metric AE "$work/c.png" "$work/d.png" null: 2>&1 | sed 's/ .*//')" = 0 ]
}
# Grabs until CONDITION holds (true) or SECONDS pass (false).
wait_for() { # seconds condition...
  local until=$(($(date +%s%N) + $1 * 1000000000))
  shift
  while :; do
    grab
    "$@" && return 0
    [ "$(date +%s%N)" -gt "$until" ] && return 1
    sleep 0.05
  done
}
# A quick click (press and release together) at a point of the window.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# A menu is open at a point when the title picture no longer shows there.
menu_at() { ! shows $(($1 - 8)) $(($2 - 4)) 16 8 "$pictures/TITLED.BMP" $(($1 - 8)) $(($2 - 23)); }
# Clicks through the menus: a title, then each item once it is shown (x y pairs).
# A click on a title can land while a sequence that ends on a click is still closing (the
# game-over picture's wait takes it), so the title is clicked again, up to three times, until
# its menu shows; the items themselves are clicked once.
choose() {
  local title_x=$1 title_y=$2 tries=0
  shift 2
  click "$title_x" "$title_y"
  if [ $# -ge 2 ]; then
    until wait_for 5 menu_at "$1" "$2"; do
      tries=$((tries + 1))
      [ "$tries" -ge 3 ] && break
      click "$title_x" "$title_y"
    done
  fi
  while [ $# -ge 2 ]; do
    wait_for 5 menu_at "$1" "$2" || fail "no menu opens at $1,$2"
    click "$1" "$2"
    shift 2
  done
}

# The pictures' places in the window.
# The title fills the game window's client area, below the menu bar (19 pixels).
title_below_the_about_box() { shows 0 425 640 55 "$pictures/TITLED.BMP" 0 406; }
title_whole() { shows 0 19 640 461 "$pictures/TITLED.BMP" 0 0; }
about_box() { shows 110 79 420 280 "$pictures/ABOUT.BMP" 0 0; }
field_at() { shows $(($1 * 32)) $((48 + $2 * 32)) 32 32 "$pictures/World1/FIELD1.BMP" 0 0; }
level_one() { field_at 8 6 && ! field_at 1 3; }
level_two() { field_at 1 3 && field_at 8 6; }
# The level-2 piece on its start tile (3, 6), nothing on the four cells around it.
piece_on_the_start_of_level_two() {
  level_two && field_at 2 6 && field_at 4 6 && field_at 3 5 && field_at 3 7 &&
    ! shows 96 240 32 32 "$pictures/World1/START1.BMP" 0 0 && ! field_at 3 6
}
game_over_picture() { shows 120 140 400 200 "$pictures/GOVER.BMP" 0 0 && ! title_below_the_about_box; }

# 1. The title with the About box over it.
if wait_for 30 eval 'title_below_the_about_box && about_box'; then keep title-and-about; else keep no-about; fail "the title and the About box do not appear"; fi

# 2. Enter closes the About box.
xdotool key Return
if wait_for 10 title_whole; then keep about-closed; else keep about-still-open; fail "Enter does not close the About box"; fi

# 2b. Full screen (F11) shows the whole display in the middle of the screen, leaving it shows it
#     in the window again, and the window does not stay smaller than the display.
geometry_is() { eval "$(xdotool getwindowgeometry --shell "$window")"; [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ]; }
title_at() { shows "$1" $(($2 + 19)) 640 461 "$pictures/TITLED.BMP" 0 0; }
xdotool key F11
if wait_for 10 eval 'geometry_is 1024 768 && title_at 192 144'; then keep full-screen; else keep full-screen-wrong; fail "full screen does not show the whole display"; fi
xdotool key F11
if wait_for 10 eval 'geometry_is 640 480 && title_at 0 0'; then keep windowed-again; else keep windowed-wrong; fail "leaving full screen does not show the whole display in the window"; fi
xdotool windowsize "$window" 320 240
sleep 0.3
if wait_for 10 eval 'geometry_is 640 480 && title_at 0 0'; then :; else keep too-small; fail "the window stays smaller than the display"; fi
xdotool mousemove --window "$window" 620 470

# 3. File, Enter World, Metallic: level 1.
choose 15 9 50 31 135 31
if wait_for 15 level_one; then keep level-1; else keep no-level-1; fail "File, Enter World, Metallic does not start level 1"; fi

# 4. Right held along the route of levels/001.txt (the start at (4, 6), the exit at (15, 6)).
#    The key goes up as soon as the level is done (the record then holds 1), while level 2 is
#    still being built.
xdotool keydown Right
until=$(($(date +%s) + 30))
while [ "$(record)" != "0 1" ] && [ "$(record)" != "1" ] && [ "$(date +%s)" -le "$until" ]; do sleep 0.02; done
xdotool keyup Right
r=$(record)
[ "$r" = "0 1" ] || [ "$r" = "1" ] || fail "holding Right does not finish level 1 (record: '$r')"
if wait_for 15 piece_on_the_start_of_level_two; then
  cp "$work/now.png" "$work/appeared.png"
  keep level-2
  sleep 1
  grab
  piece_on_the_start_of_level_two || { keep level-2-moved; fail "the level-2 piece moves on its own"; }
else
  keep no-level-2
  fail "level 2 does not start with the piece at rest on its start"
fi

# 5. P pauses: nothing on the screen changes for a second; P again resumes (the piece turns).
xdotool key p
sleep 0.3
grab
cp "$work/now.png" "$work/paused.png"
sleep 1
grab
if same_area 0 0 640 480 "$work/paused.png" "$work/now.png"; then keep paused; else keep not-paused; fail "P does not pause the game"; fi
xdotool key p
turning() { ! same_area 96 240 32 32 "$work/paused.png" "$work/now.png"; }
if wait_for 5 turning; then keep resumed; else keep not-resumed; fail "P does not resume the game"; fi

# 6. Q ends the game: the game-over picture, then the title. With the sounds off (S) the picture
#    stays until a key (the spoken title would end at once on a Q that is still down).
xdotool key s
xdotool key q
if wait_for 10 game_over_picture; then keep game-over; else keep no-game-over; fail "Q does not show the game-over picture"; fi
xdotool key space
if wait_for 20 title_whole; then keep title-again; else keep no-title; fail "the title does not follow the game-over picture"; fi

# 7. Help, About Kolbi..., Order Form...: a quick click on "Last Name:" puts the typed text there.
choose 46 9 80 58
if wait_for 10 about_box; then :; else fail "Help, About Kolbi... does not open the About box"; fi
click 339 393
# The order form: its Last Name field (and the right of First Name) empty and white.
white() { # x y w h
  convert "$work/now.png" -crop "${3}x$4+$1+$2" +repage "$work/a.png"
  convert -size "${3}x$4" xc:white "$work/b.png"
  [ "$(compare -metric AE -fuzz 5% "$work/a.png" "$work/b.png" null: 2>&1 | sed 's/ .*//')" = 0 ]
}
order_form() { white 420 121 120 12 && white 200 121 110 12; }
if wait_for 10 order_form; then keep order-form; else keep no-order-form; fail "Order Form... does not open the order form"; fi
cp "$work/now.png" "$work/form.png"
click 480 127
xdotool type --delay 30 Smith
typed() { ! same_area 406 118 148 19 "$work/form.png" "$work/now.png"; }
if wait_for 10 typed; then keep last-name-typed; else keep last-name-empty; fail "the typed text is not in the Last Name field"; fi
same_area 200 119 110 16 "$work/form.png" "$work/now.png" || fail "the typed text went into the First Name field"
click 408 406
sleep 0.5
xdotool key Return
if wait_for 10 title_whole; then keep form-and-about-closed; else keep form-still-open; fail "Cancel and Enter do not close the order form and the About box"; fi

# 8. File, Quit ends the process with exit code 0; the record holds 1.
choose 15 9 30 140   # Quit, below Preferences... and Best Results...
code=""
for _ in $(seq 100); do
  if ! kill -0 "$game" 2>/dev/null; then
    wait "$game"
    code=$?
    break
  fi
  sleep 0.1
done
if [ -z "$code" ]; then fail "File, Quit does not end the program"; else
  game=""
  [ "$code" = 0 ] || fail "the program ended with exit code $code"
fi
r=$(record)
[ "$r" = "0 1" ] || [ "$r" = "1" ] || fail "LEVL.DAT holds '$r', not 1"
finish
