#!/usr/bin/env bash
# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and measures: the cut and a step against what the display
# itself costs and a sweep of Play at zoom 1 and 4, offscreen and on an X server of its own
# (Xvfb) at scales 1, 2 and 3, then
# start-up time and peak memory against a bare Qt program with the same two windows.
# Usage: scripts/bench.sh [start-up runs, default 15]
# RGBCUT_BUILD_DIR names another build tree.
set -euo pipefail
source "$(dirname "$0")/common.sh"

startup_runs=${1:-15}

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
# drawing window and the floor's beside it whole at scale 3 too, and the drawing window at
# zoom 4 and scale 3: the server draws only what lies on the screen, and the benchmark
# stops when either window does not.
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
echo "== rgbcut-bench, offscreen"
QT_QPA_PLATFORM=offscreen "$bench/rgbcut-bench" | tee "$work/offscreen"

start_xvfb
scales=(1 2 3)
for scale in "${scales[@]}"; do
    echo
    echo "== rgbcut-bench, xcb on Xvfb $DISPLAY, scale $scale"
    QT_QPA_PLATFORM=xcb "$bench/rgbcut-bench" --scale "$scale" | tee "$work/xcb-$scale"
done

echo
echo "== start-up until both windows are mapped, and peak memory (median of $startup_runs runs each)"
QT_QPA_PLATFORM=xcb "$bench/startup_watch" "$startup_runs" "$bench/bare_windows" "$rgbcut_build/src/rgbcut" |
    tee "$work/startup"

echo
echo "== summary"
echo "offscreen: $(tail -n 1 "$work/offscreen")"
for scale in "${scales[@]}"; do
    echo "xcb ${scale}x:    $(tail -n 1 "$work/xcb-$scale")"
done
echo "start-up:  $(tail -n 1 "$work/startup" | sed 's/^[^:]*: //')"
