#!/usr/bin/env bash
# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
# Installs what is missing, builds with warnings as errors, and runs every test.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_missing "${RGBCUT_RUN_PACKAGES[@]}" "${RGBCUT_TEST_PACKAGES[@]}"
build
cd "$rgbcut_build"
# A test that fails is run once more before it counts: under load, a real window manager
# (mutter) now and then keeps the keyboard from a window the suite clicks, and the whole
# suite then fails on the desktop rather than on the program. A fault of the program fails
# both runs.
ctest --output-on-failure --timeout 600 -j2 --repeat until-pass:2
