#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_missing "${game_packages[@]}" xdg-utils # It opens the menu's links.
build release henvale
exec "$root/build/release/henvale" "$@"
