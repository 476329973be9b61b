#!/usr/bin/env bash
# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
# Installs what building and running need, if it is missing, builds, and starts rgbcut.
set -euo pipefail
source "$(dirname "$0")/common.sh"

packages=("${RGBCUT_RUN_PACKAGES[@]}")
# An X display, or XWayland's on a Wayland desktop: the program places its two windows
# side by side, which a Wayland client may not. Without XWayland it runs on Wayland itself,
# through Qt's Wayland plugin, named here so that the choice does not rest on Qt's own,
# which varies by desktop (Qt 6.4 sets Wayland aside on GNOME).
if [ -z "${DISPLAY:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ]; then
    packages+=(qt6-wayland)
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-wayland}
elif [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "rgbcut needs a display and none is set (DISPLAY and WAYLAND_DISPLAY are empty); without a screen run: xvfb-run -a bash scripts/run.sh" >&2
    exit 1
fi
install_missing "${packages[@]}"
build --target rgbcut >&2  # progress and compiler errors show; the program's output is its own
exec "$rgbcut_build/src/rgbcut"
