#!/usr/bin/env bash
# Kills the real game while it saves, damages its saves and lets it run out of room, and checks that the last good save
# loads each time. It needs no display. The full disk is a small tmpfs in a mount namespace of its own.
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
copy="$save.good"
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

# Quitting saves, and the kill follows as soon as the new file appears: the save itself in even rounds, its last good
# copy in odd ones.
caught=0
for ((round = 0; round < kills; ++round)); do
    draft="$save.tmp"
    ((round % 2 == 0)) || draft="$copy.tmp"
    launch
    rm -f "$draft"
    kill -TERM "$game"
    until [[ -e "$draft" ]] || ! kill -0 "$game" 2>/dev/null; do :; done
    kill -KILL "$game" 2>/dev/null || true
    await_end
    [[ ! -e "$draft" ]] || ((++caught))
    expect_farm "in kill $round"
done
echo "check-saves: $kills kills, $caught of them in the middle of a write"

# Writing past a file-size limit kills the process, at exactly that byte of the save, or of its copy, which is the
# save followed by a digest of 32 bytes.
size="$(stat -c %s "$save")"
for limit in 16 $((size / 4)) $((size / 2)) $((size * 3 / 4)) $((size + 24)); do
    launch
    prlimit --pid "$game" --fsize="$limit"
    kill -TERM "$game"
    await_end
    draft="$save.tmp"
    ((limit < size)) || draft="$copy.tmp"
    [[ "$(stat -c %s "$draft" 2>/dev/null)" == "$limit" ]] || fail "the game did not die at byte $limit of $draft"
    expect_farm "at byte $limit"
    rm -f "$save.tmp" "$copy.tmp"
done
echo "check-saves: 5 deaths at a chosen byte of a save"

# One flipped byte, or a cut, costs nothing beyond the last good save.
size="$(stat -c %s "$save")"
for damage in flip cut; do
    cp "$save" "$scratch/whole"
    if [[ "$damage" == flip ]]; then
        byte="$(od -An -tu1 -j $((size / 2)) -N1 "$save" | tr -d ' ')"
        printf "\\x$(printf %02x $((byte ^ 1)))" | dd of="$save" bs=1 seek=$((size / 2)) conv=notrunc status=none
    else
        truncate -s $((size / 3)) "$save"
    fi
    expect_farm "with a save that was damaged by a $damage"
    cp "$scratch/whole" "$save"
done
echo "check-saves: a flipped byte and a cut save were restored from the last good copy"

# Something in the way of the draft, such as a folder, does not stop the game from saving.
rm -rf "$save.tmp" "$save.tmp.in-the-way"
mkdir -p "$save.tmp/inside"
launch
kill -TERM "$game"
await_end
await_log "saved GameState"
[[ -d "$save.tmp.in-the-way/inside" ]] || fail "the folder in the way of the save was not kept"
rm -rf "$save.tmp.in-the-way"
expect_farm "after a folder was in the way"
echo "check-saves: a folder in the way of the save was moved aside"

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

# A journal that took the last of the room, as one could before it kept room for the save, gives way to it.
cat /dev/zero >>"$data/analytics.old.jsonl" 2>/dev/null || true
launch
kill -TERM "$game"
await_end
await_log "saved GameState"
[[ ! -e "$data/analytics.old.jsonl" ]] || fail "the journal did not give way to the save"
expect_farm "after the journal had filled the disk"
echo "check-saves: 4 runs on a full disk; all is well"
