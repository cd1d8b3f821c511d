#!/usr/bin/env bash
# What the player says when a new user's set-up is wrong: the server is not running, the
# installed "main.pkg" is damaged, or the data folder can't be written.
set -euo pipefail
player=$1 pack=$2 source=$3 resources=$4 work=$5
rm -rf "$work" && mkdir -p "$work/data/data"
"$pack" "$source" -o "$work/out" --app-version 1.0.0 --resource-version 0 --product vt --project-id 1001 -q >/dev/null
# A port that nothing listens on: taken and let go again.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cp -rL "$resources" "$work/res"
sed -i "s/\"127.0.0.1:8443\", \"localhost:8443\"/\"127.0.0.1:$port\"/" "$work/res/appconfig.asset.json"
run() {
    VANTOR_RESOURCES=$work/res "$player" --boot --headless --fixed-step 0.02 --frames 120 \
        --data-dir "$work/data" >"$work/$1.log" 2>&1
}
expect() {
    grep -qF "$2" "$work/$1.log" || { echo "$1: no line \"$2\"" >&2; cat "$work/$1.log" >&2; exit 1; }
}

# The server is stopped: the dialog says that the configuration did not load, and why.
cp "$work/out/app/main.pkg" "$work/data/data/main.pkg"
run stopped
expect stopped "서버 설정 불러오기 실패! Couldn't connect to server"

# A damaged package: cut short, as an interrupted copy leaves it.
head -c 4096 "$work/out/app/main.pkg" >"$work/data/data/main.pkg"
run damaged
expect damaged "[ResourceManager] $work/data/data/main.pkg is damaged or not a package:"

# A data folder that can't be written: the player stops at once and says so. Root writes
# through permission bits, so then the check runs as an unprivileged user.
cp "$work/out/app/main.pkg" "$work/data/data/main.pkg"
chmod -R a-w "$work/data"
as=()
if ((EUID == 0)); then
    chmod a+rx "$work" && as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
status=0
HOME=$work "${as[@]}" "$player" --boot --headless --frames 10 --data-dir "$work/data" \
    >"$work/read-only.log" 2>&1 || status=$?
chmod -R u+w "$work/data"
((status == 1)) || { echo "read-only: exit status $status, not 1" >&2; exit 1; }
expect read-only "vantor-player: the data folder $work/data cannot be written: Permission denied"
