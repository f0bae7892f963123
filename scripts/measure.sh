#!/usr/bin/env bash
# Builds the benchmarks and prints each figure of docs/performance.md, in the order of its table. Run it on a quiet
# machine; it takes about four minutes. All that the benchmarks report is left in build/release/measured/.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_missing "${game_packages[@]}" xvfb xauth jq
build release henvale-bench henvale-process-bench >&2
cd "$root/build/release"
rm -rf measured
mkdir measured

# run NAME FILTER REPETITIONS COMMAND...
run() {
    echo "Measuring: $1" >&2
    "${@:4}" --benchmark_filter="$2" --benchmark_repetitions="$3" --benchmark_out="measured/$1.json" \
        >"measured/$1.txt" 2>&1
}

# The ten hours keep one core busy for two minutes, so they run beside the rest.
run memory TenHours 1 ./henvale-process-bench &
memory=$!
trap wait EXIT
run farm 'Bare|Farm|Sell' 3 ./henvale-bench
run screens 'Open|Visit' 1 ./henvale-bench
wait "$memory"
on_a_display=(xvfb-run --auto-servernum --server-args="-screen 0 1280x1440x24")
run launch Launch 5 "${on_a_display[@]}" ./henvale-process-bench
# The window's autosaves sync to the disk, which a temporary folder in a tmpfs would not.
TMPDIR="$PWD/measured" run window Window 1 "${on_a_display[@]}" ./henvale-process-bench

jq --slurp --raw-output '
    [.[].benchmarks[] | select(.run_type == "iteration") | .name |= sub("/iterations.*"; "")] as $runs
    | ($runs[] | select(.error_occurred) | error("\(.name): \(.error_message)")) // .
    | def runs($name): $runs | map(select(.name | startswith($name)));
      def median($name; figure): runs($name) | map(figure) | sort | .[length / 2 | floor];
      def digits($count): pow(10; $count) as $scale | . * $scale | round / $scale;
      def ratio($name): median($name; .cpu_time) as $time | median("Bare"; .cpu_time) as $bare
          | "\($time / $bare | digits(3)) (\($time | round) us of \($bare | round) us; "
            + "\(median($name; .fewest_hens)) hens laying \(median($name; .eggs_per_second) | round) eggs a second, "
            + "pile from \(median($name; .smallest_pile)))";
      def slowest($name; figure): runs($name) | max_by(figure)
          | "\(figure | digits(1)) ms (\(.name | sub(".*/"; ""))), median \(median($name; figure) | digits(1)) ms";
      def one($name; figure): median($name; figure) | digits(1);
    "Full farm frame:        \(ratio("FullFarmFrame"))",
    "Early farm frame:       \(ratio("EarlyFarmFrame"))",
    "Maxed farm frame:       \(ratio("MaxedFarmFrame"))",
    "Selling a full pile:    \(one("SellFullPile"; .real_time)) ms",
    "Draw calls:             \(one("DrawFullFarm"; .draw_calls))",
    "Launch, new game:       \(median("Launch/NewGame"; .real_time) | round) ms",
    "Launch, late save:      \(median("Launch/LateSave"; .real_time) | round) ms",
    "Window with full pile:  \(one("Window"; .fps)) frames a second, longest \(one("Window"; .longest_frame_ms)) ms",
    "Frame with an autosave: \(one("Window"; .longest_saving_frame_ms)) ms at most, of \(one("Window"; .autosaves))",
    "Dialog, first opening:  \(slowest("OpenDialog"; .real_time)); game thread \(slowest("OpenDialog"; .first_cpu_ms))",
    "Dialog, later opening:  \(slowest("OpenDialog"; .again_ms)); game thread \(slowest("OpenDialog"; .again_cpu_ms))",
    "Room, first visit:      \(slowest("OpenRoom"; .real_time)); game thread \(slowest("OpenRoom"; .first_cpu_ms))",
    "Mission, first start:   \(slowest("OpenMission"; .real_time)); game thread \(slowest("OpenMission"; .first_cpu_ms))",
    "Memory over ten hours:  \(one("TenHours"; .peak_MB)) MB at most, with \(one("TenHours"; .resets)) resets; by hour: "
        + (runs("TenHours")[0] | to_entries | map(select(.key | startswith("hour")).value | digits(1)) | join(" ")),
    "Textures and sounds:    \(one("Visit"; .texture_MB + .sound_MB)) MB, of which sounds \(one("Visit"; .sound_MB)) MB"
' measured/*.json
