#!/usr/bin/env bash
# order_form --print-to: the sample order saved as a PDF file the user alone may read, exit 0;
# nothing written (a folder that does not exist, a folder in the file's place), exit 1, the
# failure reported, and nothing left behind.
#
# order_form_print_test.sh ORDER-FORM-TOOL
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$tool" "$@"; }
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

run --print-to "$work/order.pdf" 2>"$work/err" || fail "a good file exits $?: $(cat "$work/err")"
[ "$(head -c 5 "$work/order.pdf")" = "%PDF-" ] || fail "no PDF written"
[ "$(stat -c %a "$work/order.pdf")" = "600" ] || fail "mode $(stat -c %a "$work/order.pdf")"
grep -q "printed to $work/order.pdf" "$work/err" || fail "$(cat "$work/err")"

set +e
run --print-to "$work/missing/order.pdf" 2>"$work/err"; code=$?
set -e
[ "$code" -eq 1 ] || fail "nothing written exits $code"
[ ! -e "$work/missing" ] || fail "a folder was made"
grep -q "nothing was written to $work/missing/order.pdf" "$work/err" || fail "$(cat "$work/err")"
grep -q "could not be saved as $work/missing/order.pdf" "$work/err" ||
  fail "the failure is not reported: $(cat "$work/err")"

# A folder in the file's place: refused, and nothing is left beside it.
mkdir "$work/taken.pdf"
set +e
run --print-to "$work/taken.pdf" 2>"$work/err"; code=$?
set -e
[ "$code" -eq 1 ] || fail "a folder in the way exits $code"
[ "$(ls -A "$work" | tr '\n' ' ')" = "err order.pdf taken.pdf " ] || fail "left: $(ls -A "$work")"
echo "order_form --print-to: all checks passed"
