#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. They need no display and no sound device.
# Usage: scripts/test.sh [release|dev|asan]
set -euo pipefail
source "$(dirname "$0")/common.sh"
preset="${1:-release}"

install_missing "${game_packages[@]}"
build "$preset"
cd "$root"
env -u DISPLAY -u WAYLAND_DISPLAY ctest --preset "$preset" --parallel "$jobs"
