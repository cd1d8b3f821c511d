#!/usr/bin/env bash
# Installs what is missing, builds, publishes sample/ (the application's package and a first
# patch, tools/publish-sample) and serves it on loopback over HTTPS, then boots the player
# against it; the server stops when the player exits. Arguments go to the
# player (--headless --frames N, --autoplay DIR, --data-dir DIR ...). VANTOR_HTTPS_PORT picks
# the server's port (default 8443, the port of the configuration domains in
# resources/appconfig.asset.json).
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-packages
cmake --preset default >/dev/null
cmake --build --preset default --target vantor-player vantor-pack vantor-serve

out=build/sample
data=build/sample-data
# A --data-dir of the caller's is the one that gets the application's package and the run.
arguments=()
while [[ $# -gt 0 ]]; do
    case $1 in
    --data-dir) data=${2:?--data-dir needs a folder}; shift 2 ;;
    --data-dir=*) data=${1#--data-dir=}; shift ;;
    *) arguments+=("$1"); shift ;;
    esac
done
set -- "${arguments[@]+"${arguments[@]}"}"
tools/publish-sample build/bin/vantor-pack sample "$out"
# The application's package is installed beside its data, as a fresh install has it.
mkdir -p "$data/data"
cp "$out/app/main.pkg" "$data/data/main.pkg"

rm -f "$out/authority.pem"
build/bin/vantor-serve "$out/server" -q --port 0 --https-port "${VANTOR_HTTPS_PORT:-8443}" \
    --write-ca "$out/authority.pem" >"$out/serve.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    [[ -s $out/authority.pem ]] && break
    kill -0 "$server" 2>/dev/null || { cat "$out/serve.log" >&2; exit 1; }
    sleep 0.05
done

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    set -- --headless "$@"
fi
build/bin/vantor-player --boot --data-dir "$data" --ca-file "$out/authority.pem" "$@"
