#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy, and fails on any finding. A whole run takes several minutes.
# Usage: scripts/tidy.sh [FILE.cpp...]    All sources if none is named.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_missing "${game_packages[@]}" clang-tidy
cmake -S "$root" --preset dev --log-level=WARNING

(($#)) || set -- "$root"/{src,tools,tests,bench}
find "$@" -name '*.cpp' -print0 |
    xargs -0 -n 1 -P "$jobs" clang-tidy -p "$root/build/dev" --quiet --warnings-as-errors='*'
