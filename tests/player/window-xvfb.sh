#!/bin/sh
# Under a virtual X display, real X events reach the player's window: a click, a drag, typed
# text (which also reaches an input field that the click focused), a resize and a close (which
# ends the player with exit code 0).
#   window-xvfb.sh PLAYER CLOSER PROBE WORK
player="$1"
closer="$2"
probe="$3"
work="$4"
rm -rf "$work"
mkdir -p "$work"
fail() {
    echo "$*"
    echo "--- player output"; cat "$work/out.txt"
    echo "--- player errors"; cat "$work/err.txt"
    kill "$player_pid" "$xvfb_pid" 2>/dev/null
    exit 1
}
# Waits up to thirty seconds for a line in the player's output: a loaded machine is slow to start.
expect() {
    for _ in $(seq 300); do
        grep -q "$1" "$work/out.txt" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "the player never said \"$1\""
}

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.txt" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.txt"; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

"$player" --size 320x480 --data-dir "$work/data" --script "$probe" >"$work/out.txt" \
    2>"$work/err.txt" &
player_pid=$!
expect "ready 320x480"
window=$(xdotool search --sync --name '^Vantor$' | head -n 1)
[ -n "$window" ] || fail "no window named Vantor"

xdotool mousemove --window "$window" 100 100 click 1
expect "down 100 379"
expect "up 100 379"

# A drag as a hand makes it: each step in a frame of its own.
xdotool mousemove --window "$window" 50 50 mousedown 1
expect "down 50 429"
sleep 0.2
xdotool mousemove --window "$window" 80 120
expect "drag 80 359"
sleep 0.2
xdotool mousemove --window "$window" 120 200
expect "drag 120 279"
sleep 0.2
xdotool mouseup 1
expect "up 120 279"

xdotool windowfocus --sync "$window"
xdotool type --window "$window" --delay 50 "hi"
expect "field hi"
# Keys that land in one frame come as one text: what counts is that every key arrives, in order.
typed=$(sed -n 's/^typed //p' "$work/out.txt" | tr -d '\n')
[ "$typed" = "hi" ] || fail "the typed text was \"$typed\", not \"hi\""

xdotool windowsize "$window" 400 500
expect "resized 400x500"

"$closer" "$window" || fail "the close message could not be sent"
for _ in $(seq 100); do
    kill -0 "$player_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$player_pid" 2>/dev/null && fail "the player did not quit when its window closed"
wait "$player_pid"
code=$?
kill "$xvfb_pid" 2>/dev/null
[ "$code" -eq 0 ] || fail "the player ended with exit code $code"
echo "the window took a click, a drag, typed text, a resize and a close"
