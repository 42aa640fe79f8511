#!/bin/bash
# Runs the dialog demo in a real window on a virtual X server (display :97 unless DISPLAY_NUMBER
# says otherwise) and puts its three screenshots side by side: the dialog of every control, its
# pop-up menu open, an alert over it: scripts/dialog-demo-xvfb.sh BUILD OUT.png (needs Xvfb and
# ImageMagick's convert). Used to make docs/dialog-controls.png.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
display=":${DISPLAY_NUMBER:-97}"
shots=$(mktemp -d)
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$shots"' EXIT
sleep 2
# The picture comes from the build's Data folder.
(cd "$build" && DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    ASAN_OPTIONS=detect_leaks=0 ./tools/dialog_demo --screenshots "$shots")
# Each panel: the dialog's part of the 640 x 480 display.
for shot in dialog menu alert; do
    convert "$shots/$shot.png" -crop 460x350+90+65 +repage "$shots/$shot-part.png"
done
convert "$shots/dialog-part.png" "$shots/menu-part.png" "$shots/alert-part.png" +append "$out"
