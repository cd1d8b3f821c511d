#!/usr/bin/env bash
# Packs the sample, serves it on loopback and lets it play itself through with --autoplay, from
# a fresh install: exit 0, a picture of each screen, none of a failure. With "window" last, the
# player runs in a real window under a virtual X display instead of headless; arguments after
# the mode go to the player (--autoplay-random N, --autoplay-soak N).
#   sample-autoplay.sh PLAYER PACK SERVE SAMPLE RESOURCES WORK [headless|window] [ARGUMENTS]
set -euo pipefail
player=$1 pack=$2 serve=$3 source=$4 resources=$5 work=$6 mode=${7:-headless}
shift $(($# < 7 ? $# : 7))
rm -rf "$work" && mkdir -p "$work/data/data" "$work/out/server"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
cp -r "$source" "$work/source"
"$serve" "$work/out/server" --port 0 --https-port 0 --write-ca "$work/ca.pem" >"$work/serve.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    grep -q "https://" "$work/serve.log" 2>/dev/null && break
    sleep 0.05
done
address=$(grep -o "https://127.0.0.1:[0-9]*" "$work/serve.log" | head -1)
port=${address##*:}
cp -rL "$resources" "$work/res"
sed -i "s/127.0.0.1:8443\", \"localhost:8443/127.0.0.1:$port/" "$work/res/appconfig.asset.json"
sed -i "s/127.0.0.1:8443/127.0.0.1:$port/" "$work/source/remote/version/vt/client/pc/1/cc.pkg/cc.json"
# Published as run.sh does: the application's package, and a first patch to download.
"$(dirname "$0")/../../tools/publish-sample" "$pack" "$work/source" "$work/out" >"$work/publish.log"
cp "$work/out/app/main.pkg" "$work/data/data/"

arguments=(--headless)
if [ "$mode" = window ]; then
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x1400x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$(head -n 1 "$work/display")"
    arguments=()
fi
set +e
VANTOR_RESOURCES=$work/res "$player" --boot "${arguments[@]}" --data-dir "$work/data" \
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
echo "pictures in $work/pictures:" $(ls "$work/pictures")
