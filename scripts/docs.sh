#!/usr/bin/env bash
# Remakes every picture in docs/ from a build (make docs):
#   scripts/docs.sh [BUILD [NAME...]]   BUILD defaults to build/; NAMEs pick pictures of the list
#   scripts/docs.sh --check             (make test) every picture in docs/ is on the list, and
#                                       every docs/ picture the README shows is one of them
#
# Each picture is one function, picture_<name> (dashes as underscores), that writes
# docs/<name>.png, and PICTURES below lists them in order. To add a picture, write its function
# and add its name to the list. Pictures that need a screen run on one virtual X server that this
# script starts on a free display ($DISPLAY inside the functions) and stops at the end; the game
# runs from a copy of the build's program and Data folder, so every picture starts from a first
# start and the build's own records stay untouched.
# Needs Xvfb, xdotool, ImageMagick and poppler (scripts/install-deps.sh --test).
set -euo pipefail

PICTURES=(
    title-about
    playing
    expert-mode
    world1-metallic
    levels-world1
    levels-world10
    dialog-controls
    file-dialog
    editor
    order-form-page
    order-form
)

root=$(cd "$(dirname "$0")/.." && pwd)
docs=$root/docs

if [ "${1:-}" = "--check" ]; then
    status=0
    for file in "$docs"/*.png; do
        name=$(basename "$file" .png)
        [[ " ${PICTURES[*]} " == *" $name "* ]] ||
            { echo "docs/$name.png is not made by scripts/docs.sh" >&2; status=1; }
    done
    for name in $(grep -o 'docs/[A-Za-z0-9_-]*\.png' "$root/README.md" | sort -u); do
        name=$(basename "$name" .png)
        [[ " ${PICTURES[*]} " == *" $name "* ]] && [ -f "$docs/$name.png" ] ||
            { echo "README.md shows docs/$name.png, which scripts/docs.sh does not make" >&2; status=1; }
    done
    [ $status -eq 0 ] && echo "${#PICTURES[@]} pictures in docs/, each made by scripts/docs.sh"
    exit $status
fi

build=$(cd "${1:-$root/build}" && pwd)
shift || true
work=$(mktemp -d)
xvfb=
game=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

# --- shared steps -----------------------------------------------------------------------------

# The virtual X server, on the first free display (Xvfb picks it and writes its number).
start_x() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "docs: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(cat "$work/display")"
}

# The contact sheets of the build (make sheets).
sheets() {
    [ -f "$work/sheets-made" ] && return
    cmake --build "$build" --target sheets >/dev/null
    touch "$work/sheets-made"
}

# The first window titled $2 of process $1, once it is mapped (waits up to ten seconds).
window_of() {
    local window=
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -1) || true
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "docs: no window \"$2\"" >&2; exit 1; }
    echo "$window"
}

# The game in a window, from a first start: sets $game (the process) and $game_window. The title
# picture and the About box are up when it returns.
# With an argument, the preferences record starts as those bytes (printf's escapes).
start_game() {
    rm -rf "$work/game"
    mkdir "$work/game"
    cp "$build/kolbi" "$work/game/"
    cp -r "$build/Data" "$work/game/"
    # A first start: the progress and the preferences are a fresh player's, not the user's.
    rm -rf "$work/player"
    if [ -n "${1:-}" ]; then
        mkdir -p "$work/player/kolbi"
        printf "$1" >"$work/player/kolbi/PREFS.DAT"
    fi
    (cd "$work/game" && exec env SDL_VIDEODRIVER=x11 XDG_DATA_HOME="$work/player" ./kolbi) &
    game=$!
    game_window=$(window_of "$game" "Kolbi")
    wait_for_colour 300 68 '#000080'  # the About box's title bar
    sleep 0.5
}
# Waits (up to 20 seconds) until the game window's pixel (x, y) has the colour #RRGGBB.
wait_for_colour() {
    local seen=
    for _ in $(seq 100); do
        seen=$(import -window "$game_window" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
            grep -o '#[0-9A-F]\{6\}' | head -1) || true
        [ "$seen" = "$3" ] && return
        sleep 0.2
    done
    echo "docs: the game shows $seen, not $3, at $1,$2" >&2
    exit 1
}
stop_game() {
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    game=
}
# Keys to the game window, with a pause after each for the program to answer.
keys() {
    for key in "$@"; do
        xdotool key --window "$game_window" "$key"
        sleep 0.4
    done
}
shot() {
    import -window "$game_window" "$1"
}

# --- the pictures -----------------------------------------------------------------------------

# The title picture with the About box, as the game starts.
picture_title_about() {
    start_game
    shot "$docs/title-about.png"
    stop_game
}

# A level of the Underwater world, the piece sent right from the start.
picture_playing() {
    start_game
    keys Return        # the About box's OK
    keys alt+f Return  # File, Enter World
    # The world menu: Metallic is chosen; Underwater is the sixth.
    keys Down Down Down Down Down Return
    sleep 4  # the piece comes in on the start tile
    xdotool keydown --window "$game_window" Right
    sleep 0.2
    xdotool keyup --window "$game_window" Right
    sleep 0.4
    shot "$docs/playing.png"
    stop_game
}

# The first level with expert mode on (sounds on too): the status line says "Expert Mode".
picture_expert_mode() {
    start_game '\001\001\001'
    # Clicks on the window (the keyboard follows the pointer without a window manager).
    xdotool mousemove --window "$game_window" 620 470
    keys Return  # the About box's OK
    for at in "15 9" "50 31" "135 31"; do  # File, Enter World, Metallic
        xdotool mousemove --window "$game_window" $at click 1
        sleep 0.4
    done
    xdotool mousemove --window "$game_window" 620 470
    sleep 4  # the piece comes in on the start tile
    shot "$docs/expert-mode.png"
    stop_game
}

# The tiles of the Metallic world, from its contact sheet.
picture_world1_metallic() {
    sheets
    cp "$build/sheets/world1-metallic.png" "$docs/world1-metallic.png"
}

# The ten levels of the first and of the last world.
picture_levels_world1() {
    sheets
    cp "$build/sheets/levels-world1.png" "$docs/levels-world1.png"
}
picture_levels_world10() {
    sheets
    cp "$build/sheets/levels-world10.png" "$docs/levels-world10.png"
}

# The dialog demo's three screenshots side by side: a dialog of every control, its pop-up menu
# open, an alert over it; each the dialog's part of the 640 x 480 display.
picture_dialog_controls() {
    local shots=$work/dialog
    mkdir -p "$shots"
    # The header picture comes from the build's Data folder.
    (cd "$build" && SDL_VIDEODRIVER=x11 ./tools/dialog_demo --screenshots "$shots")
    for shot in dialog menu alert; do
        convert "$shots/$shot.png" -crop 460x350+90+65 +repage "$shots/$shot-part.png"
    done
    convert "$shots/dialog-part.png" "$shots/menu-part.png" "$shots/alert-part.png" +append \
        "$docs/dialog-controls.png"
}

# The Save As dialog on a folder of sample levels, a file of its list clicked: the dialog's part
# of the display.
picture_file_dialog() {
    # The dialog shows the folder's path: one that stays the same from run to run, so that a run
    # that changes nothing keeps the picture.
    local shots=/tmp/kolbi-docs-$(id -u)
    rm -rf "$shots"
    mkdir -p "$shots"
    (cd "$build" && SDL_VIDEODRIVER=x11 ./tools/dialog_demo --screenshots "$shots")
    convert "$shots/file.png" -crop 448x320+96+80 +repage "$docs/file-dialog.png"
    rm -rf "$shots"
}

# The level editor on level 35 of the game (the Maya world), the exit chosen in the palette and
# the pointer on a cell of the board, as an author sees it.
picture_editor() {
    rm -rf "$work/game" "$work/player"
    mkdir -p "$work/game" "$work/player/kolbi/levels"
    cp "$build/kolbi" "$build/kolbi-edit" "$work/game/"
    cp -r "$build/Data" "$work/game/"
    local level=$work/player/kolbi/levels/035.txt
    cp "$root/levels/035.txt" "$level"
    (cd "$work/game" && exec env SDL_VIDEODRIVER=x11 XDG_DATA_HOME="$work/player" \
        ./kolbi-edit "$level") &
    game=$!
    game_window=$(window_of "$game" "Kolbi Edit")
    sleep 1
    xdotool windowmove "$game_window" 0 0
    local bar
    bar=$(($(xdotool getwindowgeometry --shell "$game_window" | sed -n 's/^HEIGHT=//p') - 480))
    # The palette's Exit (the second column's fifth entry), then a cell of the board.
    xdotool mousemove --window "$game_window" 776 $((bar + 6 + 4 * 34 + 17)) click 1
    sleep 0.3
    xdotool mousemove --window "$game_window" 336 $((bar + 48 + 6 * 32 + 16))
    sleep 1.5  # the animated tiles move on
    shot "$docs/editor.png"
    stop_game
}

# The printed page of the sample order, from the PDF that "Save as PDF" writes, at 75 dpi.
picture_order_form_page() {
    SDL_VIDEODRIVER=dummy "$build/tools/order_form" --print-to "$work/order.pdf"
    pdftoppm -png -r 75 -singlefile "$work/order.pdf" "$docs/order-form-page"
}

# The order form filled in, in a real window.
picture_order_form() {
    SDL_VIDEODRIVER=x11 "$build/tools/order_form" --fill --screenshot "$docs/order-form.png"
}

# --- run --------------------------------------------------------------------------------------

names=("$@")
[ ${#names[@]} -eq 0 ] && names=("${PICTURES[@]}")
for name in "${names[@]}"; do
    declare -F "picture_${name//-/_}" >/dev/null || { echo "docs: no picture $name" >&2; exit 2; }
done
start_x
for name in "${names[@]}"; do
    echo "docs/$name.png"
    picture=$docs/$name.png
    [ -f "$picture" ] && cp "$picture" "$work/before.png" || rm -f "$work/before.png"
    "picture_${name//-/_}"
    # A picture with the same pixels keeps its file, so a run that changes nothing changes no
    # file (PNG writers stamp the time).
    if [ -f "$work/before.png" ] &&
        [ "$(compare -metric AE "$picture" "$work/before.png" null: 2>&1)" = 0 ]; then
        cp "$work/before.png" "$picture"
    fi
done
