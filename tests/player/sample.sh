#!/usr/bin/env bash
# Plays the sample's front end headless against a local server, as run.sh publishes it: the
# application's package at resource version 0 and patches 1 and 2 on the content server. A first
# start in Korean updates (the patches come down and are mounted), logs in on the standalone
# SDK's panel, takes the first server and reaches the chapter list, where the guide points at the
# chapter that the second patch brought, which opens and closes, a locked chapter answers with a
# toast and chapter 1 opens and closes back to the list; a second start fetches no patch again and
# shows neither the guide nor the badge, which the first start's play put away. Then a first start on an English device shows
# the English texts, and a start that finds no patch list offers a retry, which goes on once the
# list is back. No run may log an error; the pictures of every screen are kept.
set -euo pipefail
player=$1 pack=$2 serve=$3 source=$4 resources=$5 here=$6 work=$7 pictures=$8
rm -rf "$work" && mkdir -p "$work/out/server"
cp -r "$source" "$work/source"
. "$(dirname "$0")/local-server.sh"
start_server "$work/out/server" "$work/serve.log" "$work/ca.pem"
fail() {
    echo "$1" >&2
    [ -n "${2:-}" ] && cat "$work/$2.log" >&2
    exit 1
}

# The built-in resources with this run's port, the privacy panel agreed to.
local_resources "$resources" "$work/res" agreed
local_content "$work/source"
"$here/../../tools/publish-sample" "$pack" "$work/source" "$work/out" >"$work/publish.log" 2>&1 ||
    fail "the sample was not published" publish

# name, device language, data folder
run() {
    mkdir -p "$3/data" "$pictures/$1"
    cp -n "$work/out/app/main.pkg" "$3/data/"
    env -u LC_ALL -u LC_MESSAGES LANG="$2" VANTOR_RESOURCES=$work/res VANTOR_PICTURES="$pictures/$1" \
        "$player" --boot --headless --frames 3000 --data-dir "$3" --ca-file "$work/ca.pem" \
        --script "$here/sample-drive.lua" >"$work/$1.log" 2>&1 || fail "the $1 run failed" "$1"
    grep -q "^reached the chapter list$" "$work/$1.log" || fail "the $1 run stopped early" "$1"
    if grep -E "^(error|exception|assert): |ScriptError" "$work/$1.log"; then
        fail "the $1 run logged an error" "$1"
    fi
}
patches() { grep -c "^GET /1.0.0/$1/0_[0-9]*.pkg.* 20[06]$" "$work/serve.log" || true; }

run korean ko_KR.UTF-8 "$work/kr-data"
[ "$(patches kr)" -ge 1 ] || fail "the first start fetched no patch" korean
grep -q "\[flow\] .* texts in kr" "$work/korean.log" || fail "no Korean texts" korean
mark=$(patches kr)
VANTOR_RETURNING=1 run warm ko_KR.UTF-8 "$work/kr-data"
[ "$(patches kr)" -eq "$mark" ] || fail "the second start fetched the patch again" warm
grep -q "^no guide and no badge again$" "$work/warm.log" ||
    fail "the second start showed the guide or the badge again" warm
run english en_US.UTF-8 "$work/en-data"
list=$work/out/server/1.0.0/kr/Patches.json
mv "$list" "$list.away"
VANTOR_RESTORE="$list.away:$list" run retry ko_KR.UTF-8 "$work/retry-data"
grep -q "^tapped BtnRetry$" "$work/retry.log" || fail "the retry was not offered" retry
[ "$(patches en)" -ge 1 ] || fail "the English start fetched no patch" english
grep -q "\[flow\] .* texts in en" "$work/english.log" || fail "no English texts" english
