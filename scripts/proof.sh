#!/usr/bin/env bash
# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
# Proof against bad input, faults and leaks, run after the tests: every test under
# AddressSanitizer and UndefinedBehaviorSanitizer, the text-to-integer conversion under
# libFuzzer, and a scripted run of the program under valgrind. Any finding fails it.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# libclang-rt-dev follows Debian's default clang, as the clang package does, and brings its
# sanitizer and libFuzzer runtimes.
PROOF_PACKAGES=(clang libclang-rt-dev valgrind)

fuzz_build=${RGBCUT_FUZZ_BUILD_DIR:-$rgbcut_root/build-fuzz}
fuzz_seconds=${RGBCUT_FUZZ_SECONDS:-60}

step() {
    echo "== $* ($(date +%T))"
}

# Each finding stops the process it is in, which fails its test.
sanitized_tests() {
    step "Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
    build_sanitized
    run_tests "$rgbcut_asan_build" --timeout 900
}

# New inputs go to the build's own corpus; the seeds in the source tree are only read.
# A mismatch with the reference, or a sanitizer finding, is saved under findings/.
fuzzing() {
    step "Fuzzing the text-to-integer conversion for ${fuzz_seconds} s"
    configure "$fuzz_build" -DCMAKE_CXX_COMPILER=clang++ -DRGBCUT_WERROR=ON -DRGBCUT_FUZZ=ON -DBUILD_TESTING=OFF
    cmake --build "$fuzz_build" --target fuzz_text_to_int
    mkdir -p "$fuzz_build/corpus" "$fuzz_build/findings"
    "$fuzz_build/tests/fuzz/fuzz_text_to_int" -max_total_time="$fuzz_seconds" -use_value_profile=1 \
        -dict="$rgbcut_root/tests/fuzz/text_to_int.dict" -artifact_prefix="$fuzz_build/findings/" \
        -print_final_stats=1 "$fuzz_build/corpus" "$rgbcut_root/tests/fuzz/corpus"
}

# On the plain build, the one the tests use.
memory_check() {
    step "A scripted run of the program under valgrind"
    build
    local runtime=$rgbcut_build/valgrind-runtime
    mkdir -p -m 700 "$runtime"
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
        valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite,indirect \
        --show-leak-kinds=definite,indirect "$rgbcut_build/tests/robustness/scripted_run"
}

install_missing "${RGBCUT_RUN_PACKAGES[@]}" "${RGBCUT_TEST_PACKAGES[@]}" "${PROOF_PACKAGES[@]}"
sanitized_tests
fuzzing
memory_check
step "Proof passed"
