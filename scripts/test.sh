#!/usr/bin/env bash
# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
# Installs what is missing, builds with warnings as errors, and runs every test.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_missing "${RGBCUT_RUN_PACKAGES[@]}" "${RGBCUT_TEST_PACKAGES[@]}"
build
run_tests "$rgbcut_build" --timeout 600
