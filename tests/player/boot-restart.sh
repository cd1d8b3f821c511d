#!/usr/bin/env bash
# Boots the player headless against the packed sample; at the start scene a script asks for a
# repair and restarts, and the start-up runs again, with new managers and the same kept objects.
# A second process on the same data, on a device set to another language, keeps the locale of
# the first and reports none of the start-up steps again.
set -euo pipefail
player=$1 pack=$2 serve=$3 source=$4 resources=$5 here=$6 work=$7
rm -rf "$work" && mkdir -p "$work/data/data" "$work/out/server"
cp -r "$source" "$work/source"
. "$(dirname "$0")/local-server.sh"
use_signing_key "$work/publisher"
start_server "$work/out/server" "$work/serve.log" "$work/ca.pem"
local_resources "$resources" "$work/res" agreed
local_content "$work/source"
"$pack" "$work/source" -o "$work/out" --app-version 1.0.0 --resource-version 0 --product vt --project-id 1001 -q >/dev/null
cp "$work/out/app/main.pkg" "$work/data/data/"
fail() {
    echo "$1" >&2
    [ -n "${2:-}" ] && cat "$work/$2.log" >&2
    exit 1
}
# name, device language, frames, further arguments
run() {
    local name=$1 language=$2 frames=$3
    shift 3
    env -u LC_ALL -u LC_MESSAGES LANG="$language" VANTOR_RESOURCES=$work/res \
        "$player" --boot --headless --frames "$frames" --data-dir "$work/data" \
        --ca-file "$work/ca.pem" "$@" >"$work/$name.log" 2>&1
}

run restart ja_JP.UTF-8 1200 --script "$here/boot-restart.lua"
grep -q "^restarting$" "$work/restart.log" || fail "the first start did not reach the start scene" restart
grep -q "^second kept:" "$work/restart.log" || fail "the restart did not reach the start scene" restart
# Steps 1 to 8 twice, in order.
steps=$(grep -o "\[DefaultStartup\] step [0-9]" "$work/restart.log" | grep -o "[0-9]$" | tr -d '\n')
[ "$steps" = "1234567812345678" ] || fail "steps across the restart: $steps" restart
[ "$(grep -c "\[LuaBundle\] require(initFirst)" "$work/restart.log")" -eq 2 ] ||
    fail "the first script did not run twice" restart
# The same kept objects: the login background of the second start replaced the first one's.
kept() { grep "^$1 kept:" "$work/restart.log" | sed "s/^$1 kept: //" | tr ' ' '\n'; }
diff -u <(kept first) <(kept second) || fail "the kept objects differ after the restart" restart
[ "$(grep "^second kept:" "$work/restart.log" | grep -o "loginbg(" | wc -l)" -eq 1 ] ||
    fail "expected one login background" restart
# Every manager is a new object.
first=$(grep "^first managers:" "$work/restart.log" | sed 's/^first managers: //')
second=$(grep "^second managers:" "$work/restart.log" | sed 's/^second managers: //')
for pair in $first; do
    case " $second " in *" $pair "*) fail "$pair is the same object after the restart" restart ;; esac
    case "$pair" in *=none) fail "no $pair" restart ;; esac
done
grep -q "^locale: jp$" "$work/restart.log" || fail "the device language did not set the locale" restart
grep -q "\[Startup\] ProductCode:vt DeviceLanguage:ja" "$work/restart.log"
# The repair emptied the game cache before the second start, which fetched the server list again.
[ "$(grep -c "DoDownloadServerlistZip" "$work/restart.log")" -eq 2 ] ||
    fail "the repair left the cached server list" restart
grep -q "collectGameStart" "$work/restart.log" || fail "the first process reported no step" restart

# A second process, on a device now set to Chinese: the stored locale stays, and the steps
# sent before are not sent again (a step first reached now, like finding the server list
# current, is sent once).
VANTOR_PROBE_ONCE=1 run second zh_CN.UTF-8 300 --script "$here/boot-restart.lua"
grep -q "^locale: jp$" "$work/second.log" || fail "the locale did not carry over" second
grep -q "\[Startup\] ProductCode:vt DeviceLanguage:zh" "$work/second.log" || fail "device language" second
# The ids sent by a process, one a line.
sent_ids() { grep -o '"collectGameStart","eventData":{"eventId":"[0-9]*"' "$work/$1.log" | grep -o "[0-9]*\"$" | tr -d '"' | sort -u; }
again=$(comm -12 <(sent_ids restart) <(sent_ids second))
[ -z "$again" ] || fail "the second process reported start-up steps again: $again" second
grep -q "StartupCollection already sended, report skipped:1000" "$work/second.log" ||
    fail "the second process did not skip the first step" second
