#!/usr/bin/env bash
# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
# The shell's completion of rgbcut: what Tab offers after each kind of word, from the
# program's own --help. Usage: check_completion.sh <completion script> <rgbcut>
set -u
completion=$1
program=$2
# shellcheck source=/dev/null
source "$completion"
compopt() { :; }  # only readline's own calls may set options

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/sections"
touch "$scratch/section.png"

failures=0
# check <words typed...> -- <offered, sorted>: the last word typed is the one completed.
check() {
    local words=()
    while [ "$1" != -- ]; do
        words+=("$1")
        shift
    done
    shift
    COMP_WORDS=("$program" "${words[@]}")
    COMP_CWORD=${#words[@]}
    COMPREPLY=()
    _rgbcut "$program" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    local offered
    offered=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
    if [ "$offered" != "$*" ]; then
        echo "after '${words[*]}': offered '$offered', expected '$*'"
        failures=$((failures + 1))
    fi
}

check "" -- --all --axis --color --colour --coordinate --cube --cube-output --help --offset --output --plane --version --view
check --a -- --all --axis
check --p -- --plane
check --col -- --color --colour
check --colour "" --
check --color = "" --
check --axis "" -- blue green red
check --axis g -- green
check --axis = b -- blue
check --coordinate "" --
check --view "" --
check --plane "" --
check --plane = "" --
check --offset "" --
check --plane 1,1,1 --off -- --offset
check --cube-output "$scratch/sec" -- "$scratch/section.png" "$scratch/sections"
check --all "$scratch/s" -- "$scratch/sections"
check --output "$scratch/sec" -- "$scratch/section.png" "$scratch/sections"
check --axis red --o -- --offset --output
exit $((failures > 0))
