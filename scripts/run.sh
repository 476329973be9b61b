#!/usr/bin/env bash
# Installs what is missing, builds, and starts rgbcut.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_missing "${RGBCUT_PACKAGES[@]}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "rgbcut needs a display and none is set (DISPLAY is empty); without a screen run: xvfb-run -a bash scripts/run.sh" >&2
    exit 1
fi
build >/dev/null
exec "$rgbcut_build/src/rgbcut"
