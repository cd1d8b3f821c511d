#!/usr/bin/env bash
# Our jobs against a peer engine's doing the same work on the same machine: a frame of 10,000
# objects moved by their scripts, and a 20-object template instantiated and freed at once
# (bench/peer/). The peer is Debian's godot3-server (Godot 3.2); its jobs are GDScript scene-tree
# scripts, ours Lua scripts run by the player's --script. Each job runs RUNS times, ours and the
# peer's interleaved. Prints every run, the best of each side, the ratios (ours / peer's; below 1
# is faster) and the machine's load.
#   bench/peer.sh [BIN] [RUNS]      BIN: the folder of the built programs (default build/bin)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$here/build/bin}" && pwd)
runs=${2:-3}
peer=$(command -v godot3-server || true)
if [ -z "$peer" ]; then
    echo "bench/peer.sh: the peer engine is not installed (Debian package godot3-server);" \
        "there is nothing to compare against" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The peer may write caches into its project folder: it runs from a copy.
cp -r "$here/bench/peer/godot" "$work/godot"

# One run of a job: its figures, as the job prints them after its name. Our jobs time their work in
# the process's processor time (the script API has no wall clock), which counts every thread: the
# software rasteriser's pool would add its threads' waking and waiting on each frame's clear of the
# headless screen, and a threaded rasteriser finishes a frame's draw beside the next frame's work,
# inside a job's timed loop. With no rasteriser threads the draw runs on the main thread at the
# frame's end, counted once, as the time between frames counts the peer's. The peer draws nothing.
ours() {
    LP_NUM_THREADS=0 "$bin/vantor-player" --headless --fixed-step 0.016 --data-dir "$work/data" \
        --script "$here/bench/peer/vantor/$1.lua" 2>&1 | awk -v job="$1" '$1 == job { $1 = ""; print }'
}
theirs() {
    "$peer" --path "$work/godot" -s "$1.gd" 2>&1 | awk -v job="$1" '$1 == job { $1 = ""; print }'
}
# The value after KEY in a line of figures.
figure() { awk -v key="$1" '{ for (i = 1; i < NF; ++i) if ($i == key) print $(i + 1) }'; }

report() { # job key unit
    local job=$1 key=$2 unit=$3 line mine=() peers=()
    for i in $(seq "$runs"); do
        line=$(ours "$job")
        [ -n "$line" ] || { echo "our $job job printed nothing" >&2; exit 1; }
        mine+=("$(figure "$key" <<<"$line")")
        echo "  run $i ours: $line"
        line=$(theirs "$job")
        [ -n "$line" ] || { echo "the peer's $job job printed nothing" >&2; exit 1; }
        peers+=("$(figure "$key" <<<"$line")")
        echo "  run $i peer: $line"
    done
    printf '%s\n' "${mine[@]}" | sort -g | head -1 >"$work/mine"
    printf '%s\n' "${peers[@]}" | sort -g | head -1 >"$work/peers"
    awk -v job="$job" -v key="$key" -v unit="$unit" -v runs="$runs" \
        -v a="$(cat "$work/mine")" -v b="$(cat "$work/peers")" 'BEGIN {
        printf "%s: best %s of %d runs: ours %.3f %s, peer %.3f %s, ratio %.2f\n",
            job, key, runs, a, unit, b, unit, a / b }'
}

echo "movers (a frame of 10,000 scripted objects):"
report movers best_ms ms
echo "instantiate (a 20-object template, freed at once):"
report instantiate us_each us
echo "peer: $("$peer" --version 2>/dev/null | head -1)"
echo "machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')"
echo "load: $(uptime)"
