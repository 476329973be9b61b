#!/usr/bin/env bash
# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
# Refreshes data/screenshot.png: the program on a screen of its own (Xvfb) under a window
# manager (openbox), so that the windows show their title bars, after Start.
# Usage: scripts/screenshot.sh [path/to/rgbcut]    (default: build/src/rgbcut)
# RGBCUT_BUILD_DIR names another build tree; the picture tool is built there with the tests.
set -euo pipefail
source "$(dirname "$0")/common.sh"

program=${1:-$rgbcut_build/src/rgbcut}

# Only built, not configured: the tests run this script from a copy of scripts/ that is
# no source tree, to leave data/ alone.
[[ -x $program ]] || { echo "no program at $program: build it first" >&2; exit 1; }
cmake --build "$rgbcut_build" --target rgbcut_screenshot
# In English, whatever the desktop's language.
LC_ALL=C LANG=C LANGUAGE= "$rgbcut_build/tests/e2e/rgbcut_screenshot" "$program" "$rgbcut_root/data/screenshot.png"
echo "wrote $rgbcut_root/data/screenshot.png"
