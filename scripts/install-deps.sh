#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# Used by `make play` (no argument), `make test` (--test) and `make bench` (--bench); safe to run
# again (it does nothing when all are present).
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev
  libcairo2-dev libpango1.0-dev libfontconfig1-dev libcups2-dev
  fonts-dejavu-core fonts-liberation2
)
# The tests: their libraries, and tools for headless screenshots and input, document checks, the
# layout check and the check of the installed desktop files. The benchmarks: their library, and
# the virtual X server and input tool that run the game in a real window.
case "${1:-}" in
  --test)
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev
               xvfb xauth xdotool imagemagick poppler-utils clang-format desktop-file-utils
               appstream)
    ;;
  --bench)
    packages+=(libbenchmark-dev libx11-dev libxdamage-dev xvfb xauth xdotool bc)
    ;;
  # make fuzz: clang with its libFuzzer and sanitizer runtimes.
  --fuzz)
    packages+=(clang libclang-rt-14-dev)
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "These Debian packages are needed but missing: ${missing[*]}" >&2
  echo "Install them (as root: apt-get install ${missing[*]}) and run make again." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq || true
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
