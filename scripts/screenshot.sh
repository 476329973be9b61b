#!/usr/bin/env bash
# Refreshes data/screenshot.png: the program on a screen of its own (Xvfb) under a window
# manager (openbox), so that the windows show their title bars, after Start.
# Usage: scripts/screenshot.sh [path/to/rgbcut]    (default: build/src/rgbcut)
# RGBCUT_BUILD_DIR names another build tree; the picture tool is built there with the tests.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${RGBCUT_BUILD_DIR:-$root/build}
program=${1:-$build/src/rgbcut}

[[ -x $program ]] || { echo "no program at $program: build it first" >&2; exit 1; }
cmake --build "$build" --target rgbcut_screenshot
"$build/tests/e2e/rgbcut_screenshot" "$program" "$root/data/screenshot.png"
echo "wrote $root/data/screenshot.png"
