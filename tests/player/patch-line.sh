#!/usr/bin/env bash
# Publishes a changed line of the sample as a patch: the sample is packed as the application
# (resource version 0) and a client plays once to the first line of chapter 1; then that line
# changes, patch 1 is published with --patch and the remote configuration names resource
# version 1. The next start fetches the new manifest and the patch, no bundle and nothing else
# of the content, and shows the new line.
set -euo pipefail
player=$1 pack=$2 serve=$3 source=$4 resources=$5 here=$6 work=$7 pictures=$8
rm -rf "$work" && mkdir -p "$work/out/server" "$work/data/data" "$pictures/patch-line"
cp -r "$source" "$work/source"
. "$(dirname "$0")/local-server.sh"
use_signing_key "$work/publisher"
start_server "$work/out/server" "$work/serve.log" "$work/ca.pem"
fail() {
    echo "$1" >&2
    [ -n "${2:-}" ] && cat "$work/$2.log" >&2
    exit 1
}

# The built-in resources with this run's port, the privacy panel agreed to.
local_resources "$resources" "$work/res" agreed
local_content "$work/source"
config=$work/source/remote/version/vt/client/pc/1/cc.pkg/cc.json
sed -i 's/"h5_res_version": "1.0.0_[0-9]*"/"h5_res_version": "1.0.0_0"/' "$config"
publish() {
    "$pack" "$work/source" -o "$work/out" --app-version 1.0.0 --product vt --project-id 1001 \
        --patch-locale en -q "$@" >>"$work/publish.log" 2>&1 || fail "the pack failed" publish
}
run() {
    env -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 VANTOR_RESOURCES=$work/res \
        VANTOR_PICTURES="$pictures/patch-line" VANTOR_PICTURE=$1 "$player" --boot --headless --frames 6000 \
        --data-dir "$work/data" --ca-file "$work/ca.pem" --script "$here/patch-line.lua" \
        >"$work/$1.log" 2>&1 || fail "the $1 run failed" "$1"
    if grep -E "^(error|exception|assert): |ScriptError" "$work/$1.log"; then
        fail "the $1 run logged an error" "$1"
    fi
}
strings=$work/source/assets/game/chapter/strings/chapter_en.asset.json
key=chapter.line.1
old=$(python3 -c 'import json,sys; t=json.load(open(sys.argv[1])); print(t["Values"][t["Keys"].index(sys.argv[2])])' "$strings" "$key")
new="Excuse me... is this where the lanterns sleep? Mine went dark on the hill."

publish --resource-version 0
cp "$work/out/app/main.pkg" "$work/data/data/"
run installed
grep -qxF "line: $old" "$work/installed.log" || fail "the installed client did not show \"$old\"" installed

# One line of the story changes and goes out as patch 1.
python3 - "$strings" "$key" "$new" <<'PY'
import json, sys
path, key, text = sys.argv[1], sys.argv[2], sys.argv[3]
table = json.load(open(path, encoding="utf-8"))
table["Values"][table["Keys"].index(key)] = text
json.dump(table, open(path, "w", encoding="utf-8"), ensure_ascii=False, indent=4)
PY
sed -i 's/"h5_res_version": "1.0.0_0"/"h5_res_version": "1.0.0_1"/' "$config"
publish --resource-version 1 --patch
mark=$(wc -l <"$work/serve.log")
run patched
grep -qxF "line: $new" "$work/patched.log" || fail "the patched client did not show \"$new\"" patched

# What the second start asked the content server for: the manifest and the patch, and of the
# content nothing else.
fetched=$(tail -n +"$((mark + 1))" "$work/serve.log" | grep "^GET " || true)
echo "$fetched" >"$work/fetched.txt"
grep -q "^GET /streaming/StreamingAssets/main/main_1.0.0_1\(?[^ ]*\)\? 200$" <<<"$fetched" ||
    fail "the new manifest was not fetched" patched
grep -q "^GET /1.0.0/en/0_1.pkg\(?[^ ]*\)\? 20[06]$" <<<"$fetched" || fail "patch 1 was not fetched" patched
# Each signed file comes with its signature beside it.
if grep -vE "^GET /(version/|streaming/StreamingAssets/main/main_1.0.0_1(\.sig)?[? ]|1.0.0/en/(Patches.json(\.sig)?|0_1.pkg)[? ])" <<<"$fetched"; then
    fail "the patched start fetched other content" patched
fi
