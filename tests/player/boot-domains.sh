#!/usr/bin/env bash
# Boots the player headless against the packed sample where configuration domains are dead:
# with the first one dead it boots from the second; with all of them dead the network dialog
# shows in Korean, and once a server answers, a click on it retries and the start goes on to
# the start scene. Then a configuration that asks for a newer application stops the start at
# the update dialog.
set -euo pipefail
player=$1 pack=$2 serve=$3 source=$4 resources=$5 here=$6 work=$7 pictures=$8
rm -rf "$work" && mkdir -p "$work"
. "$(dirname "$0")/local-server.sh"
use_signing_key "$work/publisher"

# Serves $1 as server $2 (its log $2-serve.log, its authority $2-ca.pem); sets `port` to the
# port taken.
serve_as() {
    start_server "$1" "$work/$2-serve.log" "$work/$2-ca.pem"
}
# The content packed for a server on port $1 with the configuration's update range $2, into $3.
pack_for() {
    rm -rf "$3/source" && cp -r "$source" "$3/source"
    local cc=$3/source/remote/version/vt/client/pc/1/cc.pkg/cc.json
    sed -i "s/127.0.0.1:8443/127.0.0.1:$1/; s/\"update_range\": \"[^\"]*\"/\"update_range\": \"$2\"/" "$cc"
    "$pack" "$3/source" -o "$3/out" --app-version 1.0.0 --resource-version 0 --product vt --project-id 1001 -q >/dev/null
}
# The built-in resources with the configuration domains $1 (a JSON list's inside), the privacy
# panel agreed to, into $2.
resources_for() {
    rm -rf "$2" && cp -rL "$resources" "$2"
    sed -i "s/\"127.0.0.1:8443\", \"localhost:8443\"/$1/" "$2/appconfig.asset.json"
    agree_privacy "$2"
}
# Runs the player: name, resources, frames, further arguments. CA names the server whose
# authority the player trusts (default: the live one).
run() {
    local name=$1 res=$2 frames=$3
    shift 3
    rm -rf "$work/$name-data" && mkdir -p "$work/$name-data/data"
    cp "$work/live/out/app/main.pkg" "$work/$name-data/data/"
    VANTOR_RESOURCES=$res "$player" --boot --headless --frames "$frames" \
        --data-dir "$work/$name-data" --ca-file "$work/${CA:-live}-ca.pem" "$@" >"$work/$name.log" 2>&1
}
steps() {
    grep -o "\[DefaultStartup\] step [0-9] [A-Za-z]*" "$work/$1.log" | sed 's/\[DefaultStartup\] //'
}
all_steps="step 1 LoadRemoteClientConfig
step 2 ApplyIDFA
step 3 ShowBulletin
step 4 InitSDK
step 5 CheckAppUpdate
step 6 ServerlistUpdate
step 7 LoadABManifest
step 8 EnterGameScene"
reached_start_scene() {
    grep -q "\[LuaBundle\] require(initFirst)" "$work/$1.log"
    grep -q "\[DefaultStartup\] LoadLevelAsync startScene done" "$work/$1.log"
}
fail() {
    echo "$1" >&2
    [ -n "${2:-}" ] && cat "$work/$2.log" >&2
    exit 1
}

# A port that nothing listens on: one that a server took and gave back.
mkdir -p "$work/live/out/server" "$work/dead"
serve_as "$work/dead" dead
dead=$port
kill "${server_pids[-1]}"; wait "${server_pids[-1]}" 2>/dev/null || true
unset 'server_pids[-1]'
serve_as "$work/live/out/server" live
live=$port
pack_for "$live" "0.0.0-0.0.0" "$work/live"

# The first domain dead: the configuration comes from the second.
resources_for "\"127.0.0.1:$dead\", \"127.0.0.1:$live\"" "$work/res-first-dead"
run first-dead "$work/res-first-dead" 300
[ "$(steps first-dead)" = "$all_steps" ] || fail "steps with the first domain dead" first-dead
reached_start_scene first-dead || fail "no start scene with the first domain dead" first-dead
grep -q "GET /version/vt/client/pc/1/cc.pkg" "$work/live-serve.log" || fail "no configuration request"
# The server list of the sample arrived and was unpacked for the scripts.
grep -q "GET /version/vt/client/pc/1/server_list.pkg?v=1 .*200" "$work/live-serve.log" ||
    fail "the server list was not fetched"
list=$(find "$work/first-dead-data" -name server_list.json | head -1)
[ -n "$list" ] && grep -q "127.0.0.1" "$list" || fail "no unpacked server list"

# All domains dead: the dialog in Korean, and nothing after step 1.
resources_for "\"127.0.0.1:$dead\"" "$work/res-all-dead"
run all-dead "$work/res-all-dead" 120 --script "$here/boot-dialog.lua" --screenshot "$work/all-dead.png"
grep -q "^dialog: 서버 설정 로딩 실패 |  | 재시도$" "$work/all-dead.log" || fail "no network dialog" all-dead
[ "$(steps all-dead)" = "step 1 LoadRemoteClientConfig" ] || fail "steps with every domain dead" all-dead
mkdir -p "$pictures" && cp "$work/all-dead.png" "$pictures/startup-network-dialog.png"

# A click retries: the dead domain comes up while the dialog shows, and the start goes on.
rm -f "$work/up"
(
    VANTOR_PROBE_CLICK=$work/up run retry "$work/res-all-dead" 600 --script "$here/boot-dialog.lua"
) &
runner=$!
for _ in $(seq 400); do
    grep -q "^dialog:" "$work/retry.log" 2>/dev/null && break
    sleep 0.05
done
grep -q "^dialog: 서버 설정 로딩 실패" "$work/retry.log" || fail "no dialog before the retry" retry
# The dead port now leads to the live server.
python3 "$here/forward.py" "$dead" "$live" >"$work/forward.log" 2>&1 &
server_pids+=($!)
for _ in $(seq 200); do
    grep -q "listening" "$work/forward.log" 2>/dev/null && break
    sleep 0.05
done
grep -q "listening" "$work/forward.log" || fail "the dead port could not be taken again"
touch "$work/up"
wait "$runner" || fail "the retried run failed" retry
grep -q "^tapped Right$" "$work/retry.log" || fail "the dialog was not clicked" retry
grep -q "\[DefaultStartup\] ShowNetError" "$work/retry.log" || fail "the click did not retry" retry
[ "$(steps retry)" = "$all_steps" ] || fail "steps after the retry" retry
reached_start_scene retry || fail "no start scene after the retry" retry

# An application older than the update range's first version: the update dialog, and the
# sequence stops at step 5.
mkdir -p "$work/force/out/server"
serve_as "$work/force/out/server" force
forced=$port
pack_for "$forced" "9.0.0-9.1.0" "$work/force"
resources_for "\"127.0.0.1:$forced\"" "$work/res-force"
CA=force run force "$work/res-force" 200 --script "$here/boot-dialog.lua"
grep -q "^dialog: 새로운 버전 발견, 어서 업데이트하세요. |  | 업데이트$" "$work/force.log" ||
    fail "no update dialog" force
[ "$(steps force)" = "$(echo "$all_steps" | head -5)" ] || fail "steps with a forced update" force
if grep -q "server_list.pkg" "$work/force.log"; then
    fail "the forced update fetched the server list" force
fi
