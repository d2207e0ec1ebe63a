#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test; installs nothing when all are present.
# Runs apt-get as root, or through sudo otherwise.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev libsdl2-dev libsdl2-mixer-dev nlohmann-json3-dev libglm-dev libstb-dev
  libcpp-httplib-dev libasio-dev libssl-dev libmd-dev clang-format
  clang libclang-rt-14-dev llvm
  xvfb xauth x11-utils libgl1-mesa-dri libegl-dev mesa-utils
  fonts-dejavu-core fonts-droid-fallback librsvg2-bin
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "error: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
