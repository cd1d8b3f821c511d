#!/usr/bin/env bash
# Plays a small packed content by itself: its steps agree to the privacy panel, tap a button
# and picture both screens, and the player exits 0; so do random touches after the first screen.
# The same content exits 1 with the reason when its button logs an error, and when its steps
# never finish.
#   autoplay.sh PLAYER PACK SERVE FIXTURE SAMPLE RESOURCES WORK
set -euo pipefail
player=$1 pack=$2 serve=$3 fixture=$4 sample=$5 resources=$6 work=$7
rm -rf "$work" && mkdir -p "$work/source/assets" "$work/out/server"
cp -r "$fixture/assets/game" "$work/source/assets/"
cp -r "$sample/assets/strings" "$work/source/assets/"
cp -r "$sample/assets/game/config" "$work/source/assets/game/"
cp -r "$sample/remote" "$work/source/"
. "$(dirname "$0")/local-server.sh"
use_signing_key "$work/publisher"
start_server "$work/out/server" "$work/serve.log" "$work/ca.pem"
local_resources "$resources" "$work/res"
local_content "$work/source"
"$pack" "$work/source" -o "$work/out" --app-version 1.0.0 --resource-version 0 --product vt --project-id 1001 -q >/dev/null
fail() {
    echo "$1" >&2
    [ -n "${2:-}" ] && cat "$work/$2.log" >&2
    exit 1
}
# name, further arguments; a fresh install each time, so the privacy panel shows.
run() {
    local name=$1
    shift
    rm -rf "$work/$name" && mkdir -p "$work/$name/data/data"
    cp "$work/out/app/main.pkg" "$work/$name/data/data/"
    set +e
    VANTOR_RESOURCES=$work/res "$player" --boot --headless --data-dir "$work/$name/data" \
        --ca-file "$work/ca.pem" --autoplay "$work/$name/pictures" "$@" >"$work/$name.log" 2>&1
    code=$?
    set -e
}

run plays
[ "$code" -eq 0 ] || fail "the steps did not play through (exit $code)" plays
[ "$(cd "$work/plays/pictures" && ls)" = "$(printf '01-first.png\n02-second.png')" ] ||
    fail "expected two pictures: $(ls "$work/plays/pictures")" plays
grep -q "autoplay finished: 2 pictures" "$work/plays.log" || fail "no closing line" plays

# Random touches after the first screen: no error, and the run ends once they have been made.
run random --autoplay-random 3000 --fixed-step 0.0166667
[ "$code" -eq 0 ] || fail "random touches failed the run (exit $code)" random
grep -q "\[Autoplay\] 3000 frames of random touches" "$work/random.log" || fail "no random touches" random
grep -Eq "\[Autoplay\] random touches ended after 30[0-9]{2} frames: [1-9][0-9]* touches" \
    "$work/random.log" || fail "no line saying that the random touches ended" random

VANTOR_FIXTURE_BREAK=1 run broken
[ "$code" -eq 1 ] || fail "an error log did not fail the run (exit $code)" broken
grep -q "autoplay failed: an error was logged: \[fixture\] the button is broken" "$work/broken.log" ||
    fail "the failure does not name the error" broken
[ -s "$work/broken/pictures/failed.png" ] || fail "no picture of the failed frame" broken

VANTOR_FIXTURE_ENDLESS=1 run endless --frames 600
[ "$code" -eq 1 ] || fail "steps that never finish did not fail the run (exit $code)" endless
grep -q "autoplay failed: the steps did not finish within 600 frames" "$work/endless.log" ||
    fail "the failure does not say that the steps ran out of frames" endless
