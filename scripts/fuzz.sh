#!/usr/bin/env bash
# make fuzz: builds the libFuzzer programs in build-fuzz/ (clang; every library with the fuzzer's
# coverage and the address and undefined-behaviour sanitizers), runs each for FUZZ_SECONDS
# (default 60) from its corpus tests/corpus/<name>/, and merges what it found that reaches new
# code back into the corpus, minimised (libFuzzer's -merge keeps only inputs that add coverage).
#   scripts/fuzz.sh [TARGET...]        all targets when none is named
# Environment: FUZZ_SECONDS, FUZZ_JOBS (parallel fuzzing processes per target, default 1),
# JOBS (build), FUZZ_BUILD (build folder, default build-fuzz).
# A crash stops the script with the reproducer in $FUZZ_BUILD/findings/<name>/; replay it with
# $FUZZ_BUILD/fuzz/<name>_fuzz FILE.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
fuzz_jobs=${FUZZ_JOBS:-1}
build=${FUZZ_BUILD:-build-fuzz}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(picture icon wave sound_file stream level records best_results own_bests level_text)

for tool in clang clang++; do
  command -v "$tool" >/dev/null 2>&1 || {
    echo "$tool is not installed (scripts/install-deps.sh --fuzz installs it)" >&2
    exit 1
  }
done

cmake -S . -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLBI_FUZZ=ON -DKOLBI_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target fuzzers

# The game's targets make their game folders in the temporary folder: one of the build's own,
# emptied at the end whatever happened.
scratch="$build/tmp"
mkdir -p "$scratch"
export TMPDIR=$PWD/$scratch
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# The object streams' error boxes unwind out of the middle of a read, leaving what it held, as
# the program would end there: that target runs without the leak checks, the fuzzer's after each
# input and the sanitizer's at the end (the replay in make test checks every read that ends).
declare -A extra=([stream]="-detect_leaks=0")
declare -A sanitizer=([stream]="detect_leaks=0")

for name in "${targets[@]}"; do
  # Absolute paths: the game's targets run in a game folder of their own.
  program="$PWD/$build/fuzz/${name}_fuzz"
  corpus="$PWD/tests/corpus/$name"
  grown="$PWD/$build/grown/$name"
  findings="$PWD/$build/findings/$name"
  mkdir -p "$corpus" "$grown" "$findings"
  parallel=()
  [ "$fuzz_jobs" -gt 1 ] && parallel=(-jobs="$fuzz_jobs" -workers="$fuzz_jobs")
  export ASAN_OPTIONS=${sanitizer[$name]:-}
  echo "== $name: ${seconds} s from tests/corpus/$name"
  # New inputs go to the first folder, the build's; the committed corpus is only read.
  "$program" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    "${parallel[@]}" -artifact_prefix="$findings/" ${extra[$name]:-} "$grown" "$corpus"
  # What reaches new code goes into the committed corpus, minimised: an input is kept only when
  # it runs code no input kept before it runs (edges alone, not how often they run, so that
  # the corpus stays small); the rest is dropped.
  before=$(find "$corpus" -type f | wc -l)
  "$program" -merge=1 -use_counters=0 ${extra[$name]:-} "$corpus" "$grown" \
    2>"$build/merge-$name.log" ||
    { cat "$build/merge-$name.log" >&2; exit 1; }
  after=$(find "$corpus" -type f | wc -l)
  echo "== $name: corpus $before -> $after files"
  rm -rf "$grown"
done
