#!/bin/bash
# Runs the framework demo in a real window on a virtual X server, clicks and types into it with
# xdotool, and writes a screenshot of the X screen: scripts/framework-demo-xvfb.sh BUILD OUT.png
# (needs xvfb-run, xdotool and ImageMagick's import). Used to make docs/framework_demo.png.
set -euo pipefail
if [ "${1:-}" != "--inside" ]; then
    exec xvfb-run -a -s "-screen 0 800x600x24" "$0" --inside "$@"
fi
build=$(cd "$2" && pwd)
out=$3
SDL_AUDIODRIVER=dummy "$build/tools/framework_demo" --seconds 14 &
demo=$!
sleep 3
window=$(xdotool search --name "Fenwix Demo" | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# The 640 x 480 display is scaled by a whole factor and centred in the host window.
scale=$(( WIDTH / 640 < HEIGHT / 480 ? WIDTH / 640 : HEIGHT / 480 ))
[ "$scale" -lt 1 ] && scale=1
left=$(( X + (WIDTH - 640 * scale) / 2 ))
top=$(( Y + (HEIGHT - 480 * scale) / 2 ))
click() {
    xdotool mousemove $(( left + $1 * scale )) $(( top + $2 * scale ))
    sleep 0.2
    xdotool click 1
    sleep 0.4
}
click 520 78    # the palette's Red
click 150 250   # three marks in the sketch
click 250 220
click 330 170
click 520 210   # Black
click 100 200
xdotool type --delay 80 "Under X"
sleep 1
import -window root "$out"
wait "$demo"
