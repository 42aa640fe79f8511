#!/usr/bin/env bash
# The installed game as a packager and a player meet it. `make install` into a staging folder
# lays out the program, its data, the desktop entry, the icons and the metainfo, and the desktop
# files validate; the installed program answers --help, --version, a bad option and a missing
# display as a command-line program should; and the whole game runs from a read-only copy of the
# installed tree, as a user who does not own it (when the test runs as root), from another
# working folder: real X input on a virtual X server closes the About box, starts level 1 from
# the File menu and steers the top to the exit, and the progress lands in the player's own data
# folder while the installed tree stays as it was. The autopilot beside the game answers a level
# text from the installed data, and the level editor asks it ("Can it be done?").
#
# installed_game_test.sh BUILD-FOLDER VERSION
set -euo pipefail
source "$(dirname "$0")/../xserver/about_box.sh"

build=$1
version=$2
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# --- make install ---------------------------------------------------------------------------
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
prefix=$stage/usr
for f in bin/kolbi bin/kolbi-edit bin/kolbi-autopilot share/kolbi/TITLED.BMP share/kolbi/Levels/Level100D.DAT \
         share/applications/org.kolbi.Kolbi.desktop share/metainfo/org.kolbi.Kolbi.metainfo.xml; do
  [ -e "$prefix/$f" ] || fail "make install did not put $f"
done
[ -e "$prefix/share/kolbi/LEVL.DAT" ] && fail "a record was installed as data"
for size in 16 32 48 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kolbi.png
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "icon $icon"
done
desktop-file-validate "$prefix/share/applications/org.kolbi.Kolbi.desktop" ||
  fail "the desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/org.kolbi.Kolbi.metainfo.xml" >/dev/null ||
  fail "the metainfo does not validate"

# --- a read-only copy, owned by someone else than the player --------------------------------
chmod 755 "$work"
tree=$work/opt
cp -a "$prefix" "$tree"
chmod -R a-w "$tree"
player_home=$work/home
mkdir -p "$player_home/data"
# A save killed half-way in an earlier run left its temporary file beside the record: the game
# removes it when it starts, and keeps what it did not make.
mkdir -p "$player_home/data/kolbi"
dead=$(sh -c 'echo $$')
leftover=$player_home/data/kolbi/.LEVL.DAT.new-$dead-1
echo half >"$leftover"
touch -d '2 minutes ago' "$leftover"
echo "the player's own" >"$player_home/data/kolbi/notes.txt"
player=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$player_home"
  player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
kolbi=$tree/bin/kolbi
# The player's environment: a home of its own, sound on the dummy device, the display below.
as_player() {
  (cd / && env -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR HOME="$player_home" \
     XDG_DATA_HOME="$player_home/data" SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
     "${player[@]}" "$@")
}

# --- the command line -----------------------------------------------------------------------
out=$(as_player "$kolbi" --help) || fail "--help exits $?"
grep -q '^Usage: kolbi \[OPTION\]' <<<"$out" || fail "--help: $out"
for option in --data --fullscreen --window --version; do
  grep -q -- "$option" <<<"$out" || fail "--help does not name $option"
done
[ "$(as_player "$kolbi" --version)" = "kolbi $version" ] || fail "--version"
set +e
out=$(as_player "$kolbi" --bogus 2>"$work/err"); code=$?
set -e
[ "$code" -eq 2 ] || fail "a bad option exits $code"
[ -z "$out" ] || fail "a bad option wrote to standard output"
head -1 "$work/err" | grep -q "unknown option '--bogus'" || fail "a bad option: $(cat "$work/err")"
grep -q '^Usage: kolbi' "$work/err" || fail "a bad option does not show the usage"
set +e
as_player env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$kolbi" >/dev/null 2>"$work/err"; code=$?
set -e
[ "$code" -ne 0 ] && [ "$code" -ne 124 ] || fail "without a display the program exits $code"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "without a display: $(cat "$work/err")"
grep -q 'no display' "$work/err" || fail "without a display: $(cat "$work/err")"

# The level editor beside it answers on the command line as the game does.
out=$(as_player "$tree/bin/kolbi-edit" --help) || fail "kolbi-edit --help exits $?"
grep -q '^Usage: kolbi-edit \[OPTION\]... \[FILE\]' <<<"$out" || fail "kolbi-edit --help: $out"
[ "$(as_player "$tree/bin/kolbi-edit" --version)" = "kolbi-edit $version" ] ||
  fail "kolbi-edit --version"

# --- the game on a virtual X server ---------------------------------------------------------
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(cat "$work/display")
[ "$display" != ":" ] || fail "Xvfb did not start"
export DISPLAY=$display

touch "$work/before-play"
as_player env DISPLAY="$display" "$kolbi" >"$work/game.log" 2>&1 &
game_pid=$!
xdotool search --sync --onlyvisible --name '^Kolbi!$' >/dev/null 2>&1 &
search=$!
( sleep 30; kill $search 2>/dev/null ) &
wait $search || fail "no game window: $(cat "$work/game.log")"
grab_screen() { import -window root "$work/screen.png"; }
wait_for_about_box up "$work/screen.png" grab_screen ||
  fail "the About box did not open: $(cat "$work/game.log")"
# The title and the About box came from the read-only data: the screen is not black.
import -window root "$work/title.png"
bright=$(convert "$work/title.png" -colorspace Gray -format '%[fx:mean]' info:)
awk "BEGIN { exit !($bright > 0.05) }" || fail "the title is black ($bright)"
xdotool key Return        # the About box's OK
wait_for_about_box closed "$work/screen.png" grab_screen || true
xdotool key --delay 300 F10 Down Right Return   # File, Enter World, Metallic: level 1
sleep 2
xdotool keydown Right     # level 1 is a straight run to the exit
record=$player_home/data/kolbi/LEVL.DAT
for _ in $(seq 300); do
  [ "$(od -An -tx1 "$record" 2>/dev/null | tr -d ' \n')" = "0001" ] && break
  sleep 0.1
done
xdotool keyup Right
[ "$(od -An -tx1 "$record" 2>/dev/null | tr -d ' \n')" = "0001" ] ||
  fail "level 1 finished did not record 00 01: $(od -An -tx1 "$record" 2>&1); $(cat "$work/game.log")"
[ "$(od -An -tx1 "$player_home/data/kolbi/PREFS.DAT" | tr -d ' \n')" = "010100" ] ||
  fail "the preferences record"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
grep -i 'could not\|warning box\|error box' "$work/game.log" && fail "the game reported a failure"
[ -z "$(find "$tree" -newer "$work/before-play")" ] || fail "the game wrote into its install"
# The best results record: its header and the one result of level 1.
[ "$(head -c 8 "$player_home/data/kolbi/BEST.DAT" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = \
  "4b42535400010001" ] || fail "the best results record holds level 1's result"
[ "$(LC_ALL=C ls -A "$player_home/data/kolbi" | tr '\n' ' ')" = \
  "BEST.DAT LEVL.DAT PREFS.DAT notes.txt " ] ||
  fail "the player's folder holds $(ls -A "$player_home/data/kolbi")"
[ "$(cat "$player_home/data/kolbi/notes.txt")" = "the player's own" ] ||
  fail "a file of the player's was changed"
# --- the level editor and the autopilot beside the game -------------------------------------
# The autopilot (the editor's "Can it be done?") plays a level text on the installed data: exit
# 0 for a level it finishes, 2 for a text the game would refuse; a picture it could not find
# would be named on its standard error.
level_text() { # the row of the start and the exit; the others floor
  echo "; Across"
  for y in $(seq 0 12); do
    if [ "$y" -eq 6 ]; then echo "$1"; else echo "####################"; fi
  done
}
level_text "##S#########X#######" >"$player_home/across.txt"
level_text "##S#########X######" >"$player_home/short-row.txt"
[ "$(id -u)" -eq 0 ] && chown 65534:65534 "$player_home"/*.txt
autopilot=$tree/bin/kolbi-autopilot
out=$(as_player "$autopilot" --level "$player_home/across.txt" 2>"$work/err") ||
  fail "the autopilot on a level it can finish: $out $(cat "$work/err")"
grep -q "^$player_home/across.txt: finished" <<<"$out" || fail "the autopilot answered: $out"
[ ! -s "$work/err" ] || fail "the autopilot did not find its data: $(head -3 "$work/err")"
set +e
out=$(as_player "$autopilot" --level "$player_home/short-row.txt" 2>"$work/err"); code=$?
set -e
[ "$code" -eq 2 ] || fail "the autopilot on a level the game refuses exits $code: $out"

# The editor, on the same level, offers "Can it be done?" (its label black, not greyed) and the
# autopilot's answer comes in a note (the blue of its icon; a program that cannot be started is
# named in a warning).
touch "$work/before-edit"
as_player env DISPLAY="$display" "$tree/bin/kolbi-edit" "$player_home/across.txt" \
  >"$work/edit.log" 2>&1 &
game_pid=$!
xdotool search --sync --onlyvisible --name '^Kolbi Edit$' >/dev/null 2>&1 &
search=$!
( sleep 30; kill $search 2>/dev/null ) &
wait $search || fail "no editor window: $(cat "$work/edit.log")"
window=$(xdotool search --onlyvisible --name '^Kolbi Edit$' | head -1)
for _ in $(seq 100); do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" = 880 ] && break
  sleep 0.1
done
bar=$((HEIGHT - 480))  # the menu bar above the editor's 880 x 480
sleep 1
import -window "$window" "$work/editor.png"
# The label inside the button at (764, 448, 110, 22) of the content.
darkest=$(convert "$work/editor.png" -crop "102x14+768+$((bar + 452))" +repage \
  -format '%[fx:minima]' info:)
awk "BEGIN { exit !($darkest < 0.2) }" || fail "\"Can it be done?\" is greyed ($darkest)"
xdotool mousemove --window "$window" 819 $((bar + 459)) click 1
note_blue() {
  import -window "$window" "$work/editor.png"
  convert "$work/editor.png" -fill black +opaque "rgb(0,0,255)" -fill white \
    -opaque "rgb(0,0,255)" -format '%[fx:mean*w*h]' info:
}
answered=0
for _ in $(seq 60); do
  awk "BEGIN { exit !($(note_blue) > 20) }" && { answered=1; break; }
  sleep 0.5
done
[ "$answered" -eq 1 ] || fail "the editor showed no answer of the autopilot: $(cat "$work/edit.log")"
xdotool key Return   # the note's OK
sleep 0.5
xdotool key ctrl+q
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "Ctrl+Q does not end the editor"
wait "$game_pid" 2>/dev/null || true
game_pid=""
grep -i 'could not\|warning box\|error box' "$work/edit.log" && fail "the editor reported a failure"
[ -z "$(find "$tree" -newer "$work/before-edit")" ] || fail "the editor wrote into its install"
echo "installed game: all checks passed"
