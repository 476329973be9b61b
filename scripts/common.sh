# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
# Shared by the README's commands: installs what is missing, then configures and builds.
# Sourced, not run.

# Debian packages that building and running the program need: the tools, Qt, Qt's own texts
# in the user's language, and a font to show the texts in.
RGBCUT_RUN_PACKAGES=(
    cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libxcb1-dev
    fonts-dejavu-core
)
# And what only the tests need besides: the symbol font, adwaita-qt's styles, X servers and xrdb,
# window managers and the tools that drive them, the desktop and package checkers, the
# screen reader's stack.
# reuse needs git to tell the source's files from the build trees'.
RGBCUT_TEST_PACKAGES=(
    fonts-urw-base35 adwaita-qt6
    xvfb xauth x11-xserver-utils xdotool xclip xtrace libx11-dev openbox weston xwayland qt6-wayland
    xfwm4 icewm awesome mutter kwin-x11 kwin-style-breeze
    desktop-file-utils appstream dpkg-dev file lintian man-db reuse git
    at-spi2-core dbus-daemon python3-pyatspi
    orca speech-dispatcher speech-dispatcher-espeak-ng libao4 locales
)

rgbcut_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rgbcut_build=${RGBCUT_BUILD_DIR:-$rgbcut_root/build}

# Installs the packages that are not installed yet, through sudo unless already root.
install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures a build tree with the options given, every time: it is cheap, and so a tree
# configured earlier with other options, or before a tool was installed, never stays so.
# Usage: configure <build tree> [cmake options...]
configure() {
    local tree=$1
    shift
    cmake -S "$rgbcut_root" -B "$tree" -G Ninja "$@"
}

# Configures, then builds what changed (the targets given, or all). Both commands share one build, so
# switching between them rebuilds nothing.
build() {
    configure "$rgbcut_build" -DRGBCUT_WERROR=ON
    cmake --build "$rgbcut_build" "$@"
}

# The build with AddressSanitizer and UndefinedBehaviorSanitizer, which proof.sh and soak.sh
# run the tests on.
rgbcut_asan_build=${RGBCUT_ASAN_BUILD_DIR:-$rgbcut_root/build-asan}

# Configures and builds it, as build does the plain one.
build_sanitized() {
    configure "$rgbcut_asan_build" -DRGBCUT_WERROR=ON -DRGBCUT_SANITIZE=ON
    cmake --build "$rgbcut_asan_build" "$@"
}

# Runs a build tree's tests, two at a time: ctest's options follow the tree. A failed test
# fails the run, with one exception, the window manager's own fault: mutter now and then
# ends on an X error it did not expect while a killed program's windows vanish, and the
# e2e test under it then says "mutter has ended" with mutter's last words. Such a test runs
# once more, saying so, and the run ends with the list of tests that needed it.
# Usage: run_tests <build tree> [ctest options...]
run_tests() {
    local tree=$1
    shift
    local status=0
    (cd "$tree" && ctest --output-on-failure -j2 "$@") || status=$?
    [ "$status" -eq 0 ] && return 0
    local failed=() test
    mapfile -t failed < <(cut -d: -f2 "$tree/Testing/Temporary/LastTestsFailed.log" 2>/dev/null)
    [ ${#failed[@]} -gt 0 ] || return "$status"
    for test in "${failed[@]}"; do
        manager_ended "$tree" "$test" >/dev/null || return "$status"
    done
    local retried=()
    for test in "${failed[@]}"; do
        echo "Running $test once more: $(manager_ended "$tree" "$test")"
        (cd "$tree" && ctest --output-on-failure -R "^$test\$" "$@") || return 1
        retried+=("$test")
    done
    echo "Tests that needed a second run, their window manager having ended under them: ${retried[*]}"
}

# The first line of the test's output in the last run that says its window manager ended,
# if there is one (ctest's log holds each test's output between "N/M Test: name" and
# "\"name\" end time").
manager_ended() {
    awk -v test="$2" '
        $0 ~ "^[0-9]+/[0-9]+ Test: " && $NF == test { inside = 1 }
        inside && /has ended \(exit code/ { print; found = 1; exit }
        inside && index($0, "\"" test "\" end time") == 1 { exit }
        END { exit !found }' "$1/Testing/Temporary/LastTest.log"
}
