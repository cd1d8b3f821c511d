#!/usr/bin/env bash
# Boots the player headless against the packed sample on a local server, twice: first it stops
# at the privacy panel, then, with the panel agreed to, it runs steps 1 to 8 in order to the
# start scene, where the first Lua script runs.
set -euo pipefail
player=$1 pack=$2 serve=$3 source=$4 resources=$5 work=$6
rm -rf "$work" && mkdir -p "$work/data/data"
cp -r "$source" "$work/source"
mkdir -p "$work/out/server"
"$serve" "$work/out/server" -q --port 0 --https-port 0 --write-ca "$work/ca.pem" >"$work/serve.log" &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 200); do
    grep -q "https://" "$work/serve.log" 2>/dev/null && break
    sleep 0.05
done
address=$(grep -o "https://127.0.0.1:[0-9]*" "$work/serve.log" | head -1)
port=${address##*:}
# The same built-in resources with the configuration domains on this run's port.
cp -rL "$resources" "$work/res"
sed -i "s/127.0.0.1:8443\", \"localhost:8443/127.0.0.1:$port/" "$work/res/appconfig.asset.json"
run() {
    VANTOR_RESOURCES=$work/res "$player" --boot --headless --fixed-step 0.02 --frames 300 \
        --data-dir "$work/data" --ca-file "$work/ca.pem" >"$work/$1.log" 2>&1
}
# The content server is this run's too: the sample is packed with its address.
sed -i "s/127.0.0.1:8443/127.0.0.1:$port/" "$work/source/remote/version/vt/client/pc/1/cc.pkg/cc.json"
"$pack" "$work/source" -o "$work/out" --app-version 1.0.0 --resource-version 0 --product vt --project-id 1001 -q >/dev/null
cp "$work/out/app/main.pkg" "$work/data/data/"
run first
grep -q "\[DefaultStartup\] step 3 ShowBulletin" "$work/first.log"
if grep -q "step 4 InitSDK" "$work/first.log"; then
    echo "the sequence went past the privacy panel" >&2; exit 1
fi
# Agreed, as a click on the panel does.
for l in kr en cn tw jp; do
    sed -i 's/"startScene"/"isEnablePrivacyAgreement": false, "startScene"/' "$work/res/startup_$l.template.json"
done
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
grep -q "\[LuaBundle\] require(initFirst)" "$work/second.log"
grep -q "\[DefaultStartup\] LoadLevelAsync startScene done" "$work/second.log"
if grep -q "ScriptError\|^error:" "$work/second.log"; then
    grep "ScriptError\|^error:" "$work/second.log" >&2; exit 1
fi
