#!/usr/bin/env bash
# The player's peak resident memory (VmHWM) over a whole headless run of the sample, which draws
# with the software rasteriser: the patch update, the login, the server list, the chapter list,
# chapter 1 opened and closed, and chapter 1 again played to its end (bench/sample-memory.lua).
#   bench/peak-memory.sh [BIN]      BIN: the folder of the built programs (default build/bin)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$here/build/bin}" && pwd)
source "$here/bench/sample-server.sh"

mkdir -p "$work/pictures"
status=0
env VANTOR_RESOURCES="$work/res" VANTOR_PICTURES="$work/pictures" LANG=en_US.UTF-8 \
    VANTOR_SAMPLE_DRIVE="$here/tests/player/sample-drive.lua" \
    "$bin/vantor-player" --boot --headless --frames 20000 --data-dir "$data" \
    --ca-file "$work/ca.pem" --script "$here/bench/sample-memory.lua" >"$work/run.log" 2>&1 ||
    status=$?
if [ "$status" -ne 0 ] || ! grep -q "^peak " "$work/run.log" ||
    grep -qE "^(error|exception|assert): |ScriptError" "$work/run.log"; then
    cat "$work/run.log" >&2
    echo "the run did not play through cleanly" >&2
    exit 1
fi
grep -E "^(renderer|chapter played|peak) " "$work/run.log"
echo "load: $(uptime)"
