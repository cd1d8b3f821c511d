#!/usr/bin/env bash
# Installs what is missing, builds, and starts the player; its arguments are passed on.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-packages
cmake --preset default >/dev/null
cmake --build --preset default --target vantor-player
if (($# == 0)); then
    set -- --script tools/hello.lua
    if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
        set -- --headless "$@"
    fi
fi
exec build/bin/vantor-player "$@"
