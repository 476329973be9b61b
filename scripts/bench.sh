#!/usr/bin/env bash
# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and measures: the cut and a step against what the display
# itself costs, a sweep of Play at zoom 1 and 4, and the same with the cube window open (a
# step until its picture is shown, against a repaint of a ready image its size, and a sweep),
# offscreen and on an X server of its own (Xvfb) at scales 1, 2 and 3, then start-up time
# and peak memory against a plain Qt program with the same two windows, controls and icon
# (and the same without the icon), then `rgbcut --all` against a program writing the same
# 768 PNG files with Qt alone, and `rgbcut --all --plane 1,1,1` against its 766.
# Usage: scripts/bench.sh [start-up runs, default 31] [runs of --all, default 7]
# The files go to a temporary folder under RGBCUT_BENCH_FILES_DIR (default /tmp): /dev/shm
# leaves out the disk, whose syncs the safe writes wait for.
# RGBCUT_BUILD_DIR names another build tree.
set -euo pipefail
source "$(dirname "$0")/common.sh"

startup_runs=${1:-31}
files_runs=${2:-7}

# The benchmark needs the X11 headers and measures on Xvfb too.
install_missing "${RGBCUT_RUN_PACKAGES[@]}" libx11-dev xvfb
build >&2  # progress and errors on stderr; stdout keeps the figures

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Xvfb picks a free display itself and writes its number to the file. Its screen shows the
# drawing window and the floor's beside it whole at scale 3 too, the drawing window at
# zoom 4 and scale 3, and the cube window (512x512) beside the drawing window with its
# floor under it: the server draws only what lies on the screen, and the benchmark stops
# when a window does not.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 4096x4096x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && { export DISPLAY=":$(cat "$work/display")"; return; }
        sleep 0.1
    done
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
}

bench=$rgbcut_build/bench
# The offscreen screen as large as Xvfb's: the windows must fit it at zoom 4, and the cube window's.
echo '{ "screens": [ { "name": "bench", "x": 0, "y": 0, "width": 4096, "height": 4096, "dpr": 1 } ] }' >"$work/screen.json"
echo "== rgbcut-bench, offscreen"
QT_QPA_PLATFORM=offscreen:configfile=$work/screen.json "$bench/rgbcut-bench" | tee "$work/offscreen"

start_xvfb
scales=(1 2 3)
for scale in "${scales[@]}"; do
    echo
    echo "== rgbcut-bench, xcb on Xvfb $DISPLAY, scale $scale"
    QT_QPA_PLATFORM=xcb "$bench/rgbcut-bench" --scale "$scale" | tee "$work/xcb-$scale"
done

echo
# The ratios are to the plain program, the first; rgbcut's line, the last, is the summary's.
echo "== start-up until both windows are mapped, and peak memory (median of $startup_runs runs each)"
QT_QPA_PLATFORM=xcb "$bench/startup_watch" "$startup_runs" "$bench/plain_forms" "$bench/plain_forms_iconless" \
    "$rgbcut_build/src/rgbcut" | tee "$work/startup"

# The time from start to end of a whole process, in milliseconds.
milliseconds_of() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

median() {
    sort -n | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'
}

# Each run writes into a folder of its own that does not exist yet; the three take turns,
# so that a slow moment of the machine falls on all of them alike. The floor writes at the
# compression level the program uses, straight into the files, and safe as the program
# does (a temporary file synced to disk, then renamed).
echo
echo "== rgbcut --all against png_floor writing the same 768 files in ${RGBCUT_BENCH_FILES_DIR:-/tmp}, then the"
echo "   766 of --plane 1,1,1 (median of $files_runs runs each)"
level=$(sed -n 's/^ *int compressionLevel_ = \([0-9]\);.*/\1/p' "$rgbcut_root/forms/PngImage.h")
files=$(mktemp -d "${RGBCUT_BENCH_FILES_DIR:-/tmp}/rgbcut-files.XXXXXX")
for run in $(seq "$files_runs"); do
    milliseconds_of "$rgbcut_build/src/rgbcut" --all "$files/all-$run" >>"$work/all_ms"
    milliseconds_of "$bench/png_floor" "$files/floor-$run" "$level" >>"$work/floor_ms"
    milliseconds_of "$bench/png_floor" "$files/safe-$run" "$level" safe >>"$work/safe_ms"
    rm -rf "$files/all-$run" "$files/floor-$run" "$files/safe-$run"
done
# The sections across the grey axis, RGBA: the floor makes them beforehand and times only
# their writing, four at a time and safe, as the program writes them.
for run in $(seq "$files_runs"); do
    milliseconds_of "$rgbcut_build/src/rgbcut" --all "$files/plane-$run" --plane 1,1,1 >>"$work/plane_all_ms"
    "$bench/png_floor" --plane "$files/plane-floor-$run" "$level" safe | sed -n 's/^ms=\([0-9]*\) .*/\1/p' \
        >>"$work/plane_floor_ms"
    rm -rf "$files/plane-$run" "$files/plane-floor-$run"
done
rmdir "$files"
all_ms=$(median <"$work/all_ms")
floor_ms=$(median <"$work/floor_ms")
safe_ms=$(median <"$work/safe_ms")
awk -v all="$all_ms" -v floor="$floor_ms" -v safe="$safe_ms" -v level="$level" 'BEGIN {
    printf "level=%d all_ms=%d floor_ms=%d safe_floor_ms=%d ratio=%.2f safe_ratio=%.2f\n",
        level, all, floor, safe, all / floor, all / safe }' | tee "$work/files"
plane_all_ms=$(median <"$work/plane_all_ms")
plane_floor_ms=$(median <"$work/plane_floor_ms")
awk -v all="$plane_all_ms" -v floor="$plane_floor_ms" 'BEGIN {
    printf "all_ms=%d floor_ms=%d ratio=%.2f\n", all, floor, all / floor }' | tee "$work/plane_files"
echo
echo "== the encoding alone at each compression level (processor time, fastest of 5)"
"$bench/png_floor" --levels

echo
echo "== summary"
echo "offscreen: $(tail -n 1 "$work/offscreen")"
for scale in "${scales[@]}"; do
    echo "xcb ${scale}x:    $(tail -n 1 "$work/xcb-$scale")"
done
echo "start-up:  $(tail -n 1 "$work/startup" | sed 's/^[^:]*: //')"
echo "--all:     $(cat "$work/files")"
echo "--plane:   $(cat "$work/plane_files")"
