#!/usr/bin/env bash
# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and starts rgbcut.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_missing "${RGBCUT_PACKAGES[@]}"
# An X display, or XWayland's on a Wayland desktop: the program places its two windows
# side by side, which a Wayland client may not.
if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "rgbcut needs a display and none is set (DISPLAY is empty); without a screen run: xvfb-run -a bash scripts/run.sh" >&2
    exit 1
fi
build --target rgbcut >&2  # progress and compiler errors show; the program's output is its own
exec "$rgbcut_build/src/rgbcut"
