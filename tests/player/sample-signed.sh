#!/usr/bin/env bash
# The sample published signed, with a second patch that changes a script, against a client that
# carries the publisher's key: a patch whose script has one flipped bit (its CRC-32 put right
# again, as a forger would) is refused by its SHA-256, and a patch list signed with another key
# is refused by its signature. Each time the update screen names the refused file and nothing
# of it is kept; the pictures are kept.
set -euo pipefail
player=$1 pack=$2 serve=$3 source=$4 resources=$5 here=$6 work=$7 pictures=$8
rm -rf "$work" && mkdir -p "$work/out/server" "$pictures"
cp -r "$source" "$work/source"
. "$(dirname "$0")/local-server.sh"
use_signing_key "$work/publisher"
start_server "$work/out/server" "$work/serve.log" "$work/ca.pem"
fail() {
    echo "$1" >&2
    [ -n "${2:-}" ] && cat "$work/$2.log" >&2
    exit 1
}

local_resources "$resources" "$work/res" agreed
local_content "$work/source"
"$here/../../tools/publish-sample" "$pack" "$work/source" "$work/out" >"$work/publish.log" 2>&1 ||
    fail "the sample was not published" publish
# Version 3 changes a script: its patch carries the main scripts' bundle.
cc=$work/source/remote/version/vt/client/pc/1/cc.pkg/cc.json
sed -i 's/"h5_res_version": "1.0.0_[0-9]*"/"h5_res_version": "1.0.0_3"/' "$cc"
sed -i 's/the front end did not start/the front end could not start/' \
    "$work/source/assets/game/luamain/flow/main.lua"
"$pack" "$work/source" -o "$work/out" --app-version 1.0.0 --resource-version 3 --patch \
    --patch-locale kr --product vt --project-id 1001 -q >>"$work/publish.log" 2>&1 ||
    fail "the second patch was not published" publish
list=$work/out/server/1.0.0/kr
[ -s "$list/0_3.pkg" ] && [ -s "$list/Patches.json.sig" ] || fail "nothing signed was published" publish

# name: a first start in Korean on a data folder of its own, driven to its update's end.
run() {
    mkdir -p "$work/$1/data" "$pictures/$1"
    cp "$work/out/app/main.pkg" "$work/$1/data/"
    env -u LC_ALL -u LC_MESSAGES LANG=ko_KR.UTF-8 VANTOR_RESOURCES=$work/res \
        VANTOR_PICTURES="$pictures/$1" "$player" --boot --headless --frames 1500 \
        --data-dir "$work/$1" --ca-file "$work/ca.pem" --script "$here/sample-refused.lua" \
        >"$work/$1.log" 2>&1 || fail "the $1 run failed" "$1"
    grep -q "^picture refused$" "$work/$1.log" || fail "the $1 run showed no failed update" "$1"
}
# The run named the file on the screen, logged why, and kept nothing of it.
refused() {
    grep -q "^detail: \"$2\"" "$work/$1.log" || fail "the screen did not name $2" "$1"
    grep -q "error: .*$2: refused, $3" "$work/$1.log" || fail "no refusal of $2 logged" "$1"
    if find "$work/$1" -name "$2" -path "*1.0.0*" | grep -q .; then
        fail "$2 was kept" "$1"
    fi
}

cp "$list/0_3.pkg" "$work/0_3.pkg.signed"
python3 "$here/flip-byte.py" "$list/0_3.pkg" "the front end could not start"
run flipped
refused flipped 0_3.pkg "its SHA-256 is not the one"

cp "$work/0_3.pkg.signed" "$list/0_3.pkg"
"$pack" --make-key "$work/stranger.pem" >/dev/null
openssl pkeyutl -sign -rawin -inkey "$work/stranger.pem" -in "$list/Patches.json" \
    -out "$list/Patches.json.sig"
run stranger
refused stranger Patches.json "its signature does not hold"
echo "both refused"
