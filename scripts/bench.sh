#!/usr/bin/env bash
# The game measured as a player runs it: the real program in a real X window (Xvfb), driven with
# xdotool, side by side with the two reference loops (bench/reference_loop) on a second X server
# at the same moment, so that both meet the same load; then the frame benchmarks (headless).
# Prints one table. Measures; never fails a build.
#
#   scripts/bench.sh BUILD [SECONDS] [ROUNDS]    BUILD: a build folder with kolbi, Data, bench/
#
# CPU is the process's time on the processor (every thread, from /proc/PID/task/*/schedstat)
# over wall time, in percent of one core; each figure is the median of ROUNDS windows of
# SECONDS seconds (default 4 and 3), the game's and its reference's taken in the same windows.
set -uo pipefail

build=$(cd "${1:?usage: scripts/bench.sh BUILD [SECONDS] [ROUNDS]}" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)
seconds=${2:-4}
rounds=${3:-3}
for tool in Xvfb xdotool bc; do
    command -v "$tool" >/dev/null || { echo "bench: $tool is missing (make test-deps)" >&2; exit 0; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    # The X servers were started inside $(...) (start_x): their pids are in files.
    for f in "$work"/xvfb.*.pid; do [ -f "$f" ] && kill "$(cat "$f")" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A virtual X server on a free display number; prints the number.
start_x() {
    local fifo="$work/displayfd.$1"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    echo $! >"$work/xvfb.$1.pid"  # called as $(start_x ...): a subshell's pids+= would be lost
    local number
    read -r number <"$fifo"
    echo "$number"
}

# Nanoseconds the process (all threads) has been on a processor; "PID/main": its main thread.
cpu_ns() {
    local total=0 a rest files
    case "$1" in
        */main) files=(/proc/"${1%/main}"/task/"${1%/main}"/schedstat) ;;
        *) files=(/proc/"$1"/task/*/schedstat) ;;
    esac
    for f in "${files[@]}"; do
        read -r a rest <"$f" 2>/dev/null && total=$((total + a))
    done
    echo "$total"
}

# CPU share in percent of the processes given, each over the same window of $seconds.
share() {
    local before=() after=() p start end
    for p in "$@"; do before+=("$(cpu_ns "$p")"); done
    start=$(date +%s%N)
    sleep "$seconds"
    end=$(date +%s%N)
    local i=0
    for p in "$@"; do
        after=$(cpu_ns "$p")
        echo "scale=3; 100 * ($after - ${before[$i]}) / ($end - $start)" | bc
        i=$((i + 1))
    done
}

median() { sort -n | awk '{v[NR] = $1} END {if (NR) print v[int((NR + 1) / 2)]; else print "-"}'; }

game_x=$(start_x game)
ref_x=$(start_x reference)

# A fresh copy of the program: its own Data folder and records.
mkdir -p "$work/game" "$work/xdg/kolbi"
cp "$build/kolbi" "$work/game/"
cp -r "$build/Data" "$work/game/"
# Level 56 is the busiest board (the most animated tiles and sliders): 55 levels finished.
printf '\x00\x37' >"$work/game/Data/LEVL.DAT"
cp "$work/game/Data/LEVL.DAT" "$work/xdg/kolbi/LEVL.DAT"

export SDL_AUDIODRIVER=dummy
shots="$build/bench-shots"
mkdir -p "$shots"

# Start-up, warm (the program and its Data in the page cache: two runs before the five that
# count, medians): from the start of the process to its window being mapped, and to the About
# box it opens at start-up being drawn, with the processor time it had taken by then.
# bench/startup_watch reads both from the X server (the window's map, the DAMAGE reports of what
# is drawn into it); the About box is drawn once its caption bar's blue shows at 320,70.
if [ -x "$build/bench/startup_watch" ]; then
    runs=()
    for ((i = 0; i < 7; i++)); do
        line=$(cd "$work/game" && DISPLAY=":$game_x" XDG_DATA_HOME="$work/xdg" HOME="$work" \
            "$build/bench/startup_watch" --until 320,70,000080 --shot "$work/startup.ppm" ./kolbi \
            2>>"$work/startup.log")
        [ "$i" -ge 2 ] && [ -n "$line" ] && runs+=("$line")
    done
    if [ "${#runs[@]}" -gt 0 ]; then
        startup_median() { printf '%s\n' "${runs[@]}" | awk -v c="$1" '{print $c}' | median; }
        startup_mapped=$(startup_median 1)
        startup_about=$(startup_median 3)
        startup_cpu=$(startup_median 4)
        command -v convert >/dev/null &&
            convert "$work/startup.ppm" "$shots/About-box-at-start-up-drawn.png" 2>/dev/null
    fi
fi

(cd "$work/game" && DISPLAY=":$game_x" XDG_DATA_HOME="$work/xdg" HOME="$work" exec ./kolbi) \
    >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")
window=$(DISPLAY=":$game_x" xdotool search --sync --onlyvisible --name Kolbi | head -1)
sleep 3

gx() { DISPLAY=":$game_x" xdotool "$@"; }
click() { gx mousemove --window "$window" "$1" "$2" click 1; sleep 0.7; }

# One state: the game's CPU and the 90-frames reference's, measured in the same windows.
declare -A game_cpu main_cpu reference_cpu
measure() {
    local name=$1 g=() m=() r=() i ref
    for ((i = 0; i < rounds; i++)); do
        DISPLAY=":$ref_x" "$build/bench/reference_loop" sleep $((seconds + 2)) >/dev/null &
        ref=$!
        sleep 0.5
        local both
        mapfile -t both < <(share "$game" "$game/main" "$ref")
        g+=("${both[0]}")
        m+=("${both[1]}")
        r+=("${both[2]}")
        wait "$ref"
    done
    # What the game showed while it was measured (kept beside the build).
    if command -v import >/dev/null; then
        DISPLAY=":$game_x" import -window root "$shots/${name//[^a-zA-Z0-9]/-}.png" 2>/dev/null
    fi
    game_cpu[$name]=$(printf '%s\n' "${g[@]}" | median)
    main_cpu[$name]=$(printf '%s\n' "${m[@]}" | median)
    reference_cpu[$name]=$(printf '%s\n' "${r[@]}" | median)
}

measure "About box at start-up"
gx key --window "$window" Return
sleep 1
measure "title"
click 15 8
measure "menu open"
gx key --window "$window" Escape
sleep 0.5
click 15 8
click 58 96
measure "Preferences dialog"
gx key --window "$window" Escape
sleep 0.5
click 15 8
click 60 48
sleep 2
measure "playing level 56"

# Frame intervals while playing, as the X server receives them (bench/frame_watch, the DAMAGE
# extension: nothing slows the program), the game's and the 90-frames reference's at once.
if [ -x "$build/bench/frame_watch" ]; then
    watch_for=$((2 * seconds))
    DISPLAY=":$ref_x" "$build/bench/reference_loop" sleep $((watch_for + 2)) >/dev/null &
    ref=$!
    ref_window=$(DISPLAY=":$ref_x" xdotool search --sync --onlyvisible --name "reference sleep" | head -1)
    sleep 0.5
    DISPLAY=":$game_x" "$build/bench/frame_watch" "$window" "$watch_for" "$shots/game.frames" \
        >"$work/game-frames" &
    watch=$!
    DISPLAY=":$ref_x" "$build/bench/frame_watch" "$ref_window" "$watch_for" "$shots/reference.frames" \
        >"$work/reference-frames"
    wait "$watch" "$ref"
    if command -v import >/dev/null; then
        DISPLAY=":$game_x" import -window root "$shots/playing-level-56-after-the-frames.png" 2>/dev/null
    fi
    read -r interval_median interval_p99 fps shown_fps _ <"$work/game-frames"
    read -r ref_interval_median ref_interval_p99 ref_fps ref_shown_fps _ <"$work/reference-frames"
fi

gx key --window "$window" p
sleep 0.5
measure "paused"
gx key --window "$window" p
sleep 0.5
# Another program takes the keyboard: the game pauses and its window is minimised.
DISPLAY=":$game_x" "$build/bench/reference_loop" still 1000 >/dev/null &
thief=$!
pids+=("$thief")
sleep 1
measure "unfocused (minimised)"
kill "$thief" 2>/dev/null

# The spinning reference, once, for scale: a whole core when the machine has one to give.
DISPLAY=":$ref_x" "$build/bench/reference_loop" spin $((seconds + 2)) >/dev/null &
spin=$!
sleep 0.5
spin_cpu=$(share "$spin")
wait "$spin"

peak_kb=$(awk '/VmHWM/ {print $2}' /proc/"$game"/status)
kill "$game" 2>/dev/null

# The whole game in one process (bench/whole_game): the 100 levels played by their solution
# tapes in the game's application and window, on the game's X server; the switch into each new
# world beside the switches inside a world, and the memory of the whole game.
if [ -x "$build/bench/whole_game" ]; then
    DISPLAY=":$game_x" HOME="$work" "$build/bench/whole_game" "$source/levels/solutions" \
        "$shots/first-board-of-world-2.png" >"$work/whole-game" 2>"$work/whole-game.log"
    switch_median() {  # WORLD(1)/INSIDE(0) COLUMN(4 wall, 5 CPU): median in ms
        awk -v w="$1" -v c="$2" '$1 == "switch" && $2 == w {print $c / 1000}' "$work/whole-game" | median
    }
    world_wall=$(switch_median 1 4)
    world_cpu=$(switch_median 1 5)
    inside_wall=$(switch_median 0 4)
    inside_cpu=$(switch_median 0 5)
    world_count=$(awk '$1 == "switch" && $2 == 1' "$work/whole-game" | wc -l)
    inside_count=$(awk '$1 == "switch" && $2 == 0' "$work/whole-game" | wc -l)
    game_peak_kb=$(awk '$1 == "peak" {print $2}' "$work/whole-game")
    first_kb=$(awk '$1 == "rss" && $2 == 1 {print $3}' "$work/whole-game")
    last_kb=$(awk '$1 == "rss" && $2 == 100 {print $3}' "$work/whole-game")
    played=$(awk '$1 == "played" {print $4 " of " $2}' "$work/whole-game")
    game_seconds=$(awk '$1 == "seconds" {print $2}' "$work/whole-game")
fi

# Work of one frame apart from the X server's copy, headless, at display scales 1, 2 and 3.
frame_csv=$("$build/bench/sprite_window_bench" --benchmark_filter='BM_FrameAtScale' \
    --benchmark_repetitions="$rounds" --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null)

# Idle with a pad plugged in (bench/pad_idle: the game's start, the About box, with SDL's virtual
# joystick), beside the same without a pad, and with SDL reading the pads itself as it does by
# default (SDL_AUTO_UPDATE_JOYSTICKS=1 overrides the host's setting): each on its own X server,
# measured in the same windows. Then the pad's button is pressed 20 times: how soon the program
# saw each press.
if [ -x "$build/bench/pad_idle" ]; then
    pad_x=$(start_x pad)
    idle_for=$((6 + rounds * seconds))
    DISPLAY=":$game_x" HOME="$work" "$build/bench/pad_idle" "$idle_for" pad >"$work/pad" 2>&1 &
    with_pad=$!
    DISPLAY=":$ref_x" HOME="$work" "$build/bench/pad_idle" "$idle_for" >/dev/null 2>&1 &
    without_pad=$!
    DISPLAY=":$pad_x" HOME="$work" SDL_AUTO_UPDATE_JOYSTICKS=1 "$build/bench/pad_idle" "$idle_for" pad \
        >/dev/null 2>&1 &
    sdl_reads=$!
    pids+=("$with_pad" "$without_pad" "$sdl_reads")
    sleep 5  # the start-up and the About box's first paint
    p=() n=() o=()
    for ((i = 0; i < rounds; i++)); do
        mapfile -t three < <(share "$with_pad" "$without_pad" "$sdl_reads")
        p+=("${three[0]}")
        n+=("${three[1]}")
        o+=("${three[2]}")
    done
    if command -v import >/dev/null; then
        DISPLAY=":$game_x" import -window root "$shots/idle-with-a-pad.png" 2>/dev/null
    fi
    pad_cpu=$(printf '%s\n' "${p[@]}" | median)
    no_pad_cpu=$(printf '%s\n' "${n[@]}" | median)
    sdl_pad_cpu=$(printf '%s\n' "${o[@]}" | median)
    wait "$with_pad" "$without_pad" "$sdl_reads"
    press_median=$(awk '$1 == "press" {print $2 / 1000}' "$work/pad" | median)
    press_max=$(awk '$1 == "press" {print $2 / 1000}' "$work/pad" | sort -n | tail -1)
    presses=$(awk '$1 == "press"' "$work/pad" | wc -l)
fi

load=$(cut -d' ' -f1-3 /proc/loadavg)
echo
echo "Kolbi $(git -C "$source" describe --always --dirty 2>/dev/null), $(nproc) processors, load average $load, $(date -u '+%Y-%m-%d %H:%M UTC')"
echo
printf '| %-36s | %14s | %14s |\n' "measure" "game" "reference"
printf '|%s|%s|%s|\n' "--------------------------------------" "----------------" "----------------"
for state in "About box at start-up" "title" "menu open" "Preferences dialog" "playing level 56" \
    "paused" "unfocused (minimised)"; do
    printf '| %-36s | %12s %% | %12s %% |\n' "CPU, $state" "${game_cpu[$state]}" "${reference_cpu[$state]}"
    printf '| %-36s | %12s %% | %14s |\n' "  of it the main thread" "${main_cpu[$state]}" ""
done
printf '| %-36s | %14s | %12s %% |\n' "CPU, reference that never sleeps" "" "$spin_cpu"
printf '| %-36s | %11s ms | %11s ms |\n' "frame interval, median" "${interval_median:--}" "${ref_interval_median:--}"
printf '| %-36s | %11s ms | %11s ms |\n' "frame interval, 99th percentile" "${interval_p99:--}" "${ref_interval_p99:--}"
printf '| %-36s | %14s | %14s |\n' "frames per second" "${fps:--}" "${ref_fps:--}"
printf '| %-36s | %14s | %14s |\n' "  of them shown (something changed)" "${shown_fps:--}" "${ref_shown_fps:--}"
if [ -n "${fps:-}" ] && [ "$fps" != "-" ]; then
    printf '| %-36s | %14s | %14s |\n' "moves per second (every 2nd frame)" "$(echo "scale=1; $fps / 2" | bc)" "$(echo "scale=1; $ref_fps / 2" | bc)"
fi
# The frame rows (the medians of ROUNDS runs), their columns found by name in the header: the
# time against one memcpy of the changed bytes, and against one copy of the changed rectangles
# row by row.
awk -F, '
    /^name,/ { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); column[$i] = i }; next }
    /^"BM_FrameAtScale\/[0-9]+_median"/ {
        scale = $1; gsub(/[^0-9]/, "", scale)
        printf "| %-36s | %11.1f us | %8.1fx memcpy |\n", "frame work at scale " scale,
            $column["cpu_time"], $column["vs_memcpy"]
        printf "| %-36s | %14s | %8.1fx copies |\n", "  against one copy of its rectangles", "",
            $column["vs_rectangle_copy"]
    }' <<<"$frame_csv"
if [ -n "${pad_cpu:-}" ]; then
    printf '| %-36s | %12s %% | %12s %% |\n' "CPU, idle with a pad / without" "$pad_cpu" "$no_pad_cpu"
    printf '| %-36s | %12s %% | %14s |\n' "  with SDL reading the pads itself" "$sdl_pad_cpu" ""
    printf '| %-36s | %5s / %5s ms | %14s |\n' "pad press seen, idle: median / max" "$press_median" "$press_max" "$presses presses"
fi
printf '| %-36s | %11s ms | %14s |\n' "start-up to the window shown, warm" "${startup_mapped:--}" ""
printf '| %-36s | %11s ms | %14s |\n' "start-up to the About box drawn" "${startup_about:--}" ""
printf '| %-36s | %11s ms | %14s |\n' "CPU time of the start-up" "${startup_cpu:--}" ""
printf '| %-36s | %11s MB | %14s |\n' "peak memory, the states above" "$(echo "scale=1; $peak_kb / 1024" | bc)" ""
if [ -n "${game_peak_kb:-}" ]; then
    mb() { echo "scale=1; $1 / 1024" | bc; }
    printf '| %-36s | %11s ms | %11s ms |\n' "world switch ($world_count), wall" "$world_wall" "$inside_wall"
    printf '| %-36s | %11s ms | %11s ms |\n' "world switch, CPU of the main thread" "$world_cpu" "$inside_cpu"
    printf '| %-36s | %14s | %14s |\n' "  reference: switches inside a world" "" "$inside_count"
    printf '| %-36s | %11s MB | %14s |\n' "peak memory, whole game (1 process)" "$(mb "$game_peak_kb")" ""
    printf '| %-36s | %5s / %5s MB | %14s |\n' "  resident at level 1 / level 100" "$(mb "$first_kb")" "$(mb "$last_kb")" ""
    printf '| %-36s | %14s | %12s s |\n' "  tapes ending as recorded / time" "$played" "$game_seconds"
fi
exit 0
