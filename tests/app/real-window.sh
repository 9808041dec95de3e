#!/usr/bin/env bash
# Plays the first lesson in the game's own window on a virtual display, with the pointer, as a new player does:
# the goal, "Yes", four miners, eight swordsmen and the order to attack. The taps are placed for a 1280x720 window.
set -euo pipefail

game=$1
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

TOLVANE_LOG=debug SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" >"$work/game.log" 2>&1 &
pids+=($!)
events=$work/data/analytics.jsonl

fail() {
    echo "$1" >&2
    tail -n 20 "$work/game.log" >&2
    exit 1
}

count() {
    local found
    found=$(grep -c -- "$2" "$1" 2>/dev/null) || true
    echo "${found:-0}"
}

# Waits until the file holds the text at least that many times.
await() {
    local file=$1 text=$2 times=$3 seconds=$4
    for _ in $(seq $((seconds * 10))); do
        (($(count "$file" "$text") >= times)) && return
        sleep 0.1
    done
    fail "after $seconds s, \"$text\" is not there $times times"
}

# A dialog that has faded in takes taps.
await_dialog() {
    await "$events" "\"screen_name\":\"$1\"" "$2" "$3"
    sleep 1
}

tap() {
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool click 1
    sleep 0.4
}

await_dialog dialog_begin_game 1 60
tap 640 360
await_dialog dialog_custom 1 20
tap 520 404 # Yes
await_dialog dialog_custom 2 20
tap 640 404 # OK
for _ in 1 2 3 4; do tap 55 50; done
await "$work/game.log" "Miner Ally true, 4 so far" 1 10
await_dialog dialog_custom 3 20
tap 640 404
for _ in 1 2 3 4 5 6 7 8; do tap 148 50; done
await "$work/game.log" "Sword Ally true, 8 so far" 1 10
await_dialog dialog_custom 4 180
tap 640 404
tap 1207 640 # Attack
await "$work/game.log" " D \*\*\*" 1 10
echo "The lesson was played to its attack in the real window."
