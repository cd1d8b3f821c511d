#!/usr/bin/env bash
# Packs the sample and loads its art from the packed bundles by path: the garden with both
# characters playing their clips, and the interface atlases over it. The last frame is kept as
# pictures/sample-art.png for people to look at.
set -euo pipefail
player=$1 pack=$2 source=$3 script=$4 work=$5 pictures=$6
rm -rf "$work" && mkdir -p "$work" "$pictures"
"$pack" "$source" -o "$work/out" --app-version 1.0.0 --resource-version 0 --product vt \
    --project-id 1001 -q >/dev/null
VANTOR_SAMPLE_BUNDLES=$work/out/server/streaming/StreamingAssets/main \
    "$player" --headless --fixed-step 0.033 --frames 30 --data-dir "$work/data" \
    --script "$script" --screenshot "$pictures/sample-art.png" >"$work/run.log" 2>&1 ||
    { cat "$work/run.log" >&2; exit 1; }
grep -q "sample art: loaded and animated" "$work/run.log" || { cat "$work/run.log" >&2; exit 1; }
if grep -qi "error\|exception" "$work/run.log"; then
    grep -i "error\|exception" "$work/run.log" >&2; exit 1
fi
