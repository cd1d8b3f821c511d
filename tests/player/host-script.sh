#!/bin/sh
# The player runs a script in the Lua host: behaviours update and queued writes land, and the
# script's print reaches standard output.
player="$1"
here="$2"
work="$3"
rm -rf "$work" && mkdir -p "$work"
output=$(VANTOR_HOST_FILE="$work/host.txt" "$player" --headless --fixed-step 0.02 \
    --data-dir "$work/data" --script "$here/host-script.lua" 2>&1)
code=$?
[ "$code" -eq 0 ] || { echo "exit code $code: $output"; exit 1; }
printf '%s\n' "$output" | grep -qx "updated	true	written	written by the script" ||
    { echo "no printed line: $output"; exit 1; }
[ "$(cat "$work/host.txt")" = "written by the script" ] || { echo "the file differs"; exit 1; }
