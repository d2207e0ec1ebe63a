#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the game.
# Without a display the game runs in the offscreen mode for a few seconds and saves a screenshot.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target pool content -j"$(nproc)"
game="$root/build/release/app/pool"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  shot="$root/build/release/screenshot.png"
  echo "No display found: running the game offscreen for a few seconds."
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
    "$game" --frames 150 --screenshot "$shot" "$@"
  echo "Screenshot saved: $shot"
else
  exec "$game" "$@"
fi
