#!/usr/bin/env bash
# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
# Runs a command on an Xvfb of its own whose X resources are those given, loaded with xrdb as
# a desktop loads its settings (Qt takes the resolution from Xft.dpi); the server ends with it.
# Usage: on_xvfb.sh <X resources> <command>...
set -euo pipefail
resources=$1
shift
scratch=$(mktemp -d)
server=
stop() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap stop EXIT

# The server picks a free display and writes its number once it listens; keeps the
# resources when xrdb, its first client, leaves.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$scratch/display" 2>"$scratch/log" &
server=$!
for _ in $(seq 100); do
    [ "$(wc -l <"$scratch/display")" -gt 0 ] && break
    sleep 0.1
done
if [ "$(wc -l <"$scratch/display")" -eq 0 ]; then
    echo "Xvfb did not start:" >&2
    cat "$scratch/log" >&2
    exit 1
fi
export DISPLAY=":$(cat "$scratch/display")"
printf '%s\n' "$resources" | xrdb -merge

status=0
"$@" || status=$?
exit "$status"
