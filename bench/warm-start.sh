#!/usr/bin/env bash
# The warm start: how long the player takes from its process start to the game's start scene (the
# start-up's "LoadLevelAsync startScene done" line) when everything is already installed. The
# sample is published and served on loopback as run.sh does; one cold start downloads the patch
# and fills the caches, then RUNS warm starts headless against the same data folder are timed.
# Prints each time, the median, the spread and the machine's load.
#   bench/warm-start.sh [BIN] [RUNS]      BIN: the folder of the built programs (default build/bin)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$here/build/bin}" && pwd)
runs=${2:-9}
source "$here/bench/sample-server.sh"

player() {
    env VANTOR_RESOURCES="$work/res" LANG=en_US.UTF-8 "$bin/vantor-player" --boot --headless \
        --frames "$1" --data-dir "$data" --ca-file "$work/ca.pem"
}

# The cold start: ten seconds of frames, long enough to take the patch.
player 600 >"$work/cold.log" 2>&1
grep -q "LoadLevelAsync startScene done" "$work/cold.log" ||
    { cat "$work/cold.log" >&2; echo "the cold start did not reach the start scene" >&2; exit 1; }
mark=$(wc -l <"$work/serve.log")

# A warm start, in milliseconds from just before the process starts to the start scene's line
# on the player's (unbuffered) log. Four seconds of frames each.
warm() {
    local log=$work/warm-$1.log start reached=
    : >"$log"
    start=$EPOCHREALTIME
    while IFS= read -r line; do
        if [ -z "$reached" ] && [[ $line == *"LoadLevelAsync startScene done"* ]]; then
            reached=$EPOCHREALTIME
        fi
        printf '%s\n' "$line" >>"$log"
    done < <(player 240 2>&1)
    [ -n "$reached" ] || { cat "$log" >&2; echo "warm start $1 did not reach the start scene" >&2; exit 1; }
    if grep -qE "^(error|exception|assert): |ScriptError" "$log"; then
        cat "$log" >&2; echo "warm start $1 logged an error" >&2; exit 1
    fi
    awk -v a="${start/,/.}" -v b="${reached/,/.}" 'BEGIN { printf "%.0f\n", (b - a) * 1000 }'
}
times=()
for i in $(seq "$runs"); do
    times+=("$(warm "$i")")
done
# Warm starts fetch no bundle or patch, only the configuration's small documents.
fetched=$(tail -n +"$((mark + 1))" "$work/serve.log" | grep -cE "^GET .*(\.bundle|/[0-9]+_[0-9]+\.pkg)[^ ]* 20[06]$" || true)
echo "warm starts (ms): ${times[*]}"
printf '%s\n' "${times[@]}" | sort -n | awk -v fetched="$fetched" '
    { t[NR] = $1 }
    END {
        median = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
        printf "median %d ms, min %d ms, max %d ms over %d runs; packages fetched by warm starts: %d\n",
            median, t[1], t[NR], NR, fetched
    }'
echo "load: $(uptime)"
