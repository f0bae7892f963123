#!/usr/bin/env bash
# Starts the real game in a window under Xvfb, and checks how it takes bad input.
# Usage: scripts/check-window.sh PATH/TO/henvale
set -euo pipefail

if [[ "${1:-}" != --inside ]]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "$0" --inside "$(realpath "$1")"
fi
henvale="$2"
scratch="$(mktemp -d)"
game=
trap '[[ -z "$game" ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
    echo "check-window: $*" >&2
    [[ ! -f "$scratch/log" ]] || cat "$scratch/log" >&2
    exit 1
}

# refuses CAUSE COMMAND...: the command fails, without a crash, in one line that names the cause.
refuses() {
    local cause="$1" status=0 said
    shift
    said="$(timeout 30 "$@" 2>&1)" || status=$?
    ((status == 1 || status == 2)) || fail "'$*' ended with status $status: $said"
    [[ "$said" == *"$cause"* && "$said" != *$'\n'* ]] || fail "'$*' should name '$cause' in one line, but said: $said"
}

# The id of the box in which the game says why it cannot start, if one is open.
box() {
    local window
    for window in $(xdotool search --maxdepth 1 --onlyvisible "" 2>/dev/null); do
        if [[ "$(xdotool getwindowname "$window" 2>/dev/null)" == "Henvale Pipwick cannot start" ]]; then
            echo "$window"
            return
        fi
    done
    return 1
}

# refuses_in_a_box CAUSE COMMAND...: the same, and it also says so in a box on the desktop, which it waits for the
# player to close. The box needs the X server's fonts (xfonts-base).
refuses_in_a_box() {
    local cause="$1" status=0 said window= tenths
    shift
    "$@" >"$scratch/said" 2>&1 &
    local refusing=$!
    for ((tenths = 0; tenths < 100; tenths++)); do
        window="$(box)" && break
        kill -0 "$refusing" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -z "$window" ]]; then
        kill -KILL "$refusing" 2>/dev/null || true
        fail "'$*' showed no box, and said: $(cat "$scratch/said")"
    fi
    xdotool key --window "$window" Return 2>/dev/null
    for ((tenths = 0; tenths < 100; tenths++)); do
        kill -0 "$refusing" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$refusing" 2>/dev/null; then
        kill -KILL "$refusing" 2>/dev/null || true
        fail "'$*' did not end once its box was closed"
    fi
    wait "$refusing" || status=$?
    said="$(cat "$scratch/said")"
    ((status == 1)) || fail "'$*' ended with status $status: $said"
    [[ "$said" == *"$cause"* && "$said" != *$'\n'* ]] || fail "'$*' should name '$cause' in one line, but said: $said"
}

cd "$scratch" # The game finds its assets from any working folder.
"$henvale" --verbose --data-dir data >log 2>&1 &
game=$!
window="$(timeout 30 xdotool search --sync --onlyvisible --name "Henvale Pipwick")" || fail "no window opened"
sleep 4
xdotool mousemove --window "$window" 200 400 click 1
first_scene="$(grep -m1 "showing the scene" log || true)"
[[ "$first_scene" == *Loader ]] || fail "the first frame was not the loader's, but: ${first_scene:-nothing}"

refuses_in_a_box "another copy" "$henvale" --data-dir data
refuses "--frobnicate" "$henvale" --frobnicate
refuses_in_a_box "/dev/null/data: Not a directory" "$henvale" --data-dir /dev/null/data
refuses "display" env -u DISPLAY -u WAYLAND_DISPLAY "$henvale" --data-dir other
refuses "display" env -u WAYLAND_DISPLAY DISPLAY=:9999 "$henvale" --data-dir other
mkdir alone && cp "$henvale" alone/henvale
refuses "assets" alone/henvale --data-dir other

# One asset after another is damaged, each read earlier than the one before.
assets="$(dirname "$henvale")/assets"
[[ -d "$assets" ]] || assets="$(dirname "$henvale")/../share/henvale/assets"
cp -rL "$assets" alone/assets
truncate --size=20000 alone/assets/fonts/*
refuses "font" alone/henvale --data-dir other
rm alone/assets/art/manifest.txt
refuses "manifest" alone/henvale --data-dir other

kill -TERM "$game" || fail "the game ended by itself"
wait "$game" || fail "the game did not quit cleanly"
game=
! grep -q '^error:' log || fail "the game logged errors"
echo "check-window: all is well"
