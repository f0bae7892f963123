#!/usr/bin/env bash
# Sets the monkey or the save fuzzer on a new game and on each of tests/saves, once for each seed, and adds up what
# they report. COUNT is the inputs or cases of one such run. With --disk, the data folder of each run is a disk of
# that many bytes, which its files fill. See docs/robustness.md.
# Usage: scripts/abuse.sh [--disk BYTES] PATH/TO/henvale-drive monkey|fuzz COUNT SEED...
set -euo pipefail
source "$(dirname "$0")/common.sh"
disk=
if [[ "${1:-}" == --disk ]]; then
    disk="$2"
    shift 2
fi
drive="$1" command="$2" count="$3"
shift 3
results="${HENVALE_RESULTS:-$(mktemp -d)}"
mkdir -p "$results"

# run SAVE SEED: a run that fails leaves its data folder behind. One that takes half an hour has hung.
run() {
    local name="$results/$command-$1-$2"
    if {
        [[ "$1" == new ]] || echo "load $root/tests/saves/$1.json"
        echo "$command $count"
    } | timeout 1800 "$drive" ${disk:+--disk "$disk"} --seed "$2" --data-dir "$name.data" \
        >"$name.json" 2>"$name.log"; then
        rm -r "$name.data" "$name.log"
    else
        echo "FAILED from $1 with seed $2: $(tail -n 1 "$name.json")$(head -n 20 "$name.log")" >&2
        return 1
    fi
}
export -f run
export root drive disk command count results

status=0
for seed in "$@"; do printf "%s $seed\n" new early middle late; done |
    xargs --max-procs "$jobs" --max-args 2 bash -c 'run "$@"' run || status=1

python3 - "$results/$command"-*.json <<'PYTHON'
import collections, json, sys
totals = collections.defaultdict(collections.Counter)
for path in sys.argv[1:]:
    for answer in map(json.loads, open(path)):
        for heading, tally in answer.items():
            if isinstance(tally, dict):
                totals[heading].update(tally)
for heading, tally in totals.items():
    print(f"{heading}: {tally.total()}")
    for what, count in sorted(tally.items()):
        print(f"{count:10}  {what}")
PYTHON
exit "$status"
