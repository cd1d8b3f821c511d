#!/usr/bin/env bash
# Boots the player headless against the packed sample on a local server, twice: first it stops
# at the privacy panel, then, with the panel agreed to, it runs steps 1 to 8 in order to the
# start scene, where the first Lua script runs. Then the content moves on past the installed
# package: a cold start downloads the bundle that the package lacks and runs the first script,
# and the start after it downloads no bundle.
set -euo pipefail
player=$1 pack=$2 serve=$3 source=$4 resources=$5 work=$6
rm -rf "$work" && mkdir -p "$work/data/data"
cp -r "$source" "$work/source"
mkdir -p "$work/out/server"
. "$(dirname "$0")/local-server.sh"
use_signing_key "$work/publisher"
start_server "$work/out/server" "$work/serve.log" "$work/ca.pem"
# The same built-in resources with the configuration domains on this run's port.
local_resources "$resources" "$work/res"
# Frames at their real rate (five seconds a run): the answers of the servers come in real time,
# and frames run back to back could all be over before the first one arrives.
run() {
    VANTOR_RESOURCES=$work/res "$player" --boot --headless --frames 300 \
        --data-dir "${2:-$work/data}" --ca-file "$work/ca.pem" >"$work/$1.log" 2>&1
}
# The bundles that the server sent since the line count $1 of its log.
bundles_since() {
    tail -n +"$(($1 + 1))" "$work/serve.log" | grep -c "^GET .*\.bundle.* 200$" || true
}
# The start ran to the start scene, its first script included, without a script error.
reached_start_scene() {
    grep -q "\[LuaBundle\] require(initFirst)" "$work/$1.log"
    grep -q "\[DefaultStartup\] LoadLevelAsync startScene done" "$work/$1.log"
    if grep -q "ScriptError\|^error:" "$work/$1.log"; then
        grep "ScriptError\|^error:" "$work/$1.log" >&2; exit 1
    fi
}
# The content server is this run's too: the sample is packed with its address.
local_content "$work/source"
"$pack" "$work/source" -o "$work/out" --app-version 1.0.0 --resource-version 0 --product vt --project-id 1001 -q >/dev/null
cp "$work/out/app/main.pkg" "$work/data/data/"
run first
grep -q "\[DefaultStartup\] step 3 ShowBulletin" "$work/first.log"
if grep -q "step 4 InitSDK" "$work/first.log"; then
    echo "the sequence went past the privacy panel" >&2; exit 1
fi
agree_privacy "$work/res"
run second
grep -o "\[DefaultStartup\] step [0-9] [A-Za-z]*" "$work/second.log" > "$work/steps.txt"
diff -u - "$work/steps.txt" <<'STEPS'
[DefaultStartup] step 1 LoadRemoteClientConfig
[DefaultStartup] step 2 ApplyIDFA
[DefaultStartup] step 3 ShowBulletin
[DefaultStartup] step 4 InitSDK
[DefaultStartup] step 5 CheckAppUpdate
[DefaultStartup] step 6 ServerlistUpdate
[DefaultStartup] step 7 LoadABManifest
[DefaultStartup] step 8 EnterGameScene
STEPS
reached_start_scene second

# Resource version 1 changes the first script; the device keeps the package of version 0.
echo '-- version 1' >> "$work/source/assets/game/luabasic/first/initfirst.lua"
sed -i 's/"h5_res_version": "1.0.0_0"/"h5_res_version": "1.0.0_1"/' "$work/source/remote/version/vt/client/pc/1/cc.pkg/cc.json"
"$pack" "$work/source" -o "$work/out" --app-version 1.0.0 --resource-version 1 --product vt --project-id 1001 -q >/dev/null
mkdir -p "$work/cold/data"
cp "$work/data/data/main.pkg" "$work/cold/data/"
mark=$(wc -l <"$work/serve.log")
run cold "$work/cold"
reached_start_scene cold
fetched=$(bundles_since "$mark")
if [ "$fetched" -lt 1 ]; then
    echo "the cold start downloaded no bundle" >&2; exit 1
fi
tail -n +"$((mark + 1))" "$work/serve.log" | grep -q "^GET .*/luabasic_[0-9a-f]*\.bundle.* 200$"
mark=$(wc -l <"$work/serve.log")
run warm "$work/cold"
reached_start_scene warm
fetched=$(bundles_since "$mark")
if [ "$fetched" -ne 0 ]; then
    echo "the second start downloaded $fetched bundles" >&2; exit 1
fi
