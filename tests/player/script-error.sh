#!/bin/sh
# A script that raises ends the player with exit code 1 and a Lua traceback on stderr.
player="$1"
work="$2"
mkdir -p "$work"
printf 'coroutine.yield()\nerror("broken on purpose")\n' > "$work/broken.lua"
output=$("$player" --headless --fixed-step 0.02 --data-dir "$work" --script "$work/broken.lua" 2>&1)
code=$?
[ "$code" -eq 1 ] || { echo "exit code $code, expected 1"; exit 1; }
echo "$output" | grep -q "broken on purpose" || { echo "no error text: $output"; exit 1; }
echo "$output" | grep -q "stack traceback" || { echo "no traceback: $output"; exit 1; }
