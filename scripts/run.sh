#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_missing "${game_packages[@]}"
build release henvale henvale-drive
exec "$root/build/release/henvale" "$@"
