#!/usr/bin/env bash
# Kills the real game while it saves and lets it run out of room, and checks that the last good save loads each time.
# It needs no display. The full disk is a small tmpfs in a mount namespace of its own.
# Usage: scripts/check-saves.sh BUILD_FOLDER [KILLS]
set -euo pipefail
source "$(dirname "$0")/common.sh"

if [[ "${1:-}" != --inside ]]; then
    exec unshare --map-root-user --mount "$0" --inside "$(realpath "$1")" "${2:-20}"
fi
programs="$2" kills="$3"
scratch="$(mktemp -d)"
data="$scratch/data"
save="$data/henvale.pipwick"
game=
trap '[[ -z "$game" ]] || kill -KILL "$game" 2>/dev/null; umount --quiet --lazy "$data" || true; rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
ulimit -c 0

fail() {
    echo "check-saves: $*" >&2
    exit 1
}

drive() { "$programs/henvale-drive" --start "$(date -u +%FT%TZ)" --data-dir "$@"; }

plant_save() { printf 'load %s\nrestart 0\n' "$root/tests/saves/late.json" | drive "$data" >/dev/null; }

# Returns once the farm is loaded. The log goes through a pipe, so that no limit on the game's files applies to it.
launch() {
    : >"$scratch/log"
    "$programs/henvale" --verbose --data-dir "$data" &> >(cat >>"$scratch/log") &
    game=$!
    await_log "Starting the autosave timer"
}

await_log() {
    timeout 60 bash -c 'until grep -q "$0" "$1"; do sleep 0.05; done' "$1" "$scratch/log" ||
        fail "the game never logged '$1': $(tail -n 3 "$scratch/log" | cut -c 1-200)"
}

# Sets `status` to the game's.
await_end() {
    status=0
    wait "$game" 2>/dev/null || status=$?
    game=
}

# It loads a copy, so that the next launch finds whatever the last one left.
expect_farm() {
    rm -rf "$scratch/copy"
    cp -r "$data" "$scratch/copy"
    local state
    state="$(drive "$scratch/copy" <<<state)"
    [[ "$state" == *'"prestigeMoneyAmount":{"amount":120'* ]] || fail "the farm was lost $1"
}

# expect_no_room CAUSE: the running game says that it cannot save, quits cleanly and leaves the save as it was.
expect_no_room() {
    local before
    before="$(cksum <"$save")"
    kill -TERM "$game"
    await_end
    ((status == 0)) || fail "the game ended with status $status $1"
    await_log "could not be saved"
    [[ "$(cksum <"$save")" == "$before" ]] || fail "the save changed $1"
    [[ ! -e "$save.tmp" ]] || fail "half a save was left $1"
    expect_farm "$1"
}

plant_save

# Quitting saves, and the kill follows as soon as the new file appears.
caught=0
for ((round = 0; round < kills; ++round)); do
    launch
    rm -f "$save.tmp"
    kill -TERM "$game"
    until [[ -e "$save.tmp" ]] || ! kill -0 "$game" 2>/dev/null; do :; done
    kill -KILL "$game" 2>/dev/null || true
    await_end
    [[ ! -e "$save.tmp" ]] || ((++caught))
    expect_farm "in kill $round"
done
echo "check-saves: $kills kills, $caught of them in the middle of a save"

# Writing past a file-size limit kills the process, at exactly that byte of the save.
size="$(stat -c %s "$save")"
for limit in 16 $((size / 4)) $((size / 2)) $((size * 3 / 4)); do
    launch
    prlimit --pid "$game" --fsize="$limit"
    kill -TERM "$game"
    await_end
    [[ "$(stat -c %s "$save.tmp")" == "$limit" ]] || fail "the game did not die at byte $limit of a save"
    expect_farm "at byte $limit"
done
echo "check-saves: 4 deaths at a chosen byte of a save"

mount -t tmpfs -o size=256k tmpfs "$data"
plant_save
fill_disk() { cat /dev/zero >>"$data/filler" 2>/dev/null || true; }
launch
fill_disk
expect_no_room "on a disk that filled up"
fill_disk
launch
expect_no_room "on a disk that was full from the start"

fill_disk
launch
await_log "could not be saved"
rm "$data/filler"
kill -TERM "$game"
await_log "saved GameState"
await_end
expect_farm "once there was room again"
echo "check-saves: 3 runs on a full disk; all is well"
