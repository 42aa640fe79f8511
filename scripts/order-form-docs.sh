#!/bin/bash
# Makes the order form's pictures in docs/: the printed page of the sample order
# (docs/order-form-page.png, from the PDF that "Save as PDF" writes) and the form on the screen
# of a virtual X server on display :96 (docs/order-form.png).
#   scripts/order-form-docs.sh BUILD      (BUILD holds tools/order_form; needs Xvfb and poppler)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
docs=$(cd "$(dirname "$0")/../docs" && pwd)
work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy

# The page: printed headless, rendered at 75 dots per inch.
SDL_VIDEODRIVER=dummy "$build/tools/order_form" --print-to "$work/order.pdf"
pdftoppm -png -r 75 -singlefile "$work/order.pdf" "$docs/order-form-page"

# The form in a real window on display :96.
Xvfb :96 -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
sleep 1
DISPLAY=:96 SDL_VIDEODRIVER=x11 "$build/tools/order_form" --fill --screenshot "$docs/order-form.png"
