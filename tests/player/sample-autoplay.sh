#!/usr/bin/env bash
# Packs the sample, serves it on loopback and lets it play itself through with --autoplay, from
# a fresh install: exit 0, a picture of each screen, none of a failure. With "window" last, the
# player runs in a real window under a virtual X display instead of headless; arguments after
# the mode go to the player (--autoplay-random N, --autoplay-soak N, --language CODE). The machine
# names no language (LANG=C.UTF-8), so the sample plays in English unless --language says else.
#   sample-autoplay.sh PLAYER PACK SERVE SAMPLE RESOURCES WORK [headless|window] [ARGUMENTS]
set -euo pipefail
player=$1 pack=$2 serve=$3 source=$4 resources=$5 work=$6 mode=${7:-headless}
shift $(($# < 7 ? $# : 7))
rm -rf "$work" && mkdir -p "$work/data/data" "$work/out/server"
cp -r "$source" "$work/source"
. "$(dirname "$0")/local-server.sh"
start_server "$work/out/server" "$work/serve.log" "$work/ca.pem"
local_resources "$resources" "$work/res"
local_content "$work/source"
# Published as run.sh does: the application's package, and a first patch to download.
"$(dirname "$0")/../../tools/publish-sample" "$pack" "$work/source" "$work/out" >"$work/publish.log"
cp "$work/out/app/main.pkg" "$work/data/data/"

arguments=(--headless)
if [ "$mode" = window ]; then
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x1400x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    server_pids+=($!)
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$(head -n 1 "$work/display")"
    arguments=()
fi
set +e
locale=en
for ((i = 1; i < $#; i++)); do
    if [ "${!i}" = --language ]; then
        j=$((i + 1))
        case ${!j} in ko*) locale=kr ;; ja*) locale=jp ;; en*) locale=en ;; esac
    fi
done
env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 VANTOR_RESOURCES=$work/res "$player" --boot "${arguments[@]}" --data-dir "$work/data" \
    --ca-file "$work/ca.pem" --autoplay "$work/pictures" "$@" >"$work/player.log" 2>&1
code=$?
set -e
fail() {
    echo "$1" >&2
    grep -v "^\[CollectionManager\]" "$work/player.log" | tail -n 60 >&2
    exit 1
}
[ "$code" -eq 0 ] || fail "the sample did not play through (exit $code)"
[ ! -e "$work/pictures/failed.png" ] || fail "a picture of a failure was written"
ls "$work/pictures" | grep -q "^01-" || fail "no pictures"
# Both chapters were played: the second one, which the second patch brings, and the first.
ls "$work/pictures" | grep -q -- "-wardrobe.png$" || fail "chapter 2 was not played"
ls "$work/pictures" | grep -q -- "-choice.png$" || fail "chapter 1 was not played"
# Chapter 2's shed: the lantern tapped, both answers given, the mirror shown.
ls "$work/pictures" | grep -q -- "-shed-mirror.png$" || fail "the shed's lantern was not played"
# The lantern talks once for each of its two taps: a tap on an answer over it stays the answer's.
# Only the first pass taps it; a soak's rounds go through the shed without.
talks=$(grep -c "\[chapter2\] the shed's lantern talks" "$work/player.log" || true)
[ "$talks" -eq 2 ] || fail "the lantern talked $talks times for its two taps"
# The walk's Mira was dressed from her parts in the outfit that the wardrobe brought forward.
grep -q "\[chapter2\] Mira wears the dusk outfit" "$work/player.log" || fail "Mira was not dressed"
grep -q "\[flow\] .* texts in $locale " "$work/player.log" || fail "the texts were not in $locale"
echo "pictures in $work/pictures:" $(ls "$work/pictures")
