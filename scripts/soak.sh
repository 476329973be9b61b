#!/usr/bin/env bash
# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
# Runs the desktop tests (ctest -L desktop) N times in a row on the sanitized build, two at a
# time, with a busy loop on the second core throughout, as a loaded machine runs them; then
# tells, test by test, how many of the runs it failed. A fault that shows once in a few runs
# shows here. Each run's output is kept in the build tree's soak/ folder.
# Usage: scripts/soak.sh N
set -euo pipefail
source "$(dirname "$0")/common.sh"

runs=${1:?usage: scripts/soak.sh N}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "N must be a count of runs, not: $runs" >&2; exit 2; }

install_missing "${RGBCUT_RUN_PACKAGES[@]}" "${RGBCUT_TEST_PACKAGES[@]}"
build_sanitized
cd "$rgbcut_asan_build"
mkdir -p soak

# The desktop tests, as ctest lists them ("  Test #22: e2e_mutter").
mapfile -t tests < <(ctest -L desktop -N | sed -n 's/^ *Test *#[0-9]*: //p')
declare -A failures
for test in "${tests[@]}"; do
    failures[$test]=0
done

yes >/dev/null &
busy=$!
trap 'kill "$busy"' EXIT

for run in $(seq "$runs"); do
    log=soak/run-$run.log
    echo "Run $run of $runs ($(date +%T))"
    ctest -L desktop -j2 --timeout 900 --output-on-failure >"$log" 2>&1 || true
    # After "The following tests FAILED:", a line a test: "	 22 - e2e_mutter (Failed)".
    while read -r test; do
        failures[$test]=$((${failures[$test]:-0} + 1))
        echo "  $test failed (see $rgbcut_asan_build/$log)"
    done < <(sed -n '/^The following tests FAILED:/,$s/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p' "$log")
done

printf '\n%-32s %s\n' "test" "failed runs of $runs"
for test in "${tests[@]}"; do
    printf '%-32s %d\n' "$test" "${failures[$test]}"
done
