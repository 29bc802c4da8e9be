#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing, and
# configures the build folder. Sourced by build-and-run.sh and test.sh.
set -euo pipefail

LADOVIR_SOURCE="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LADOVIR_BUILD="${LADOVIR_BUILD:-$LADOVIR_SOURCE/build}"

packages=(cmake ninja-build make g++ clang-format python3 qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev fonts-liberation fonts-dejavu-core fonts-dejavu-extra fortunes-ru xvfb trayer openbox libx11-dev libxfixes-dev libxcursor-dev libxrender-dev libxi-dev pkg-config libwmf-dev gsfonts libemf2svg-dev librsvg2-dev libwmf-bin emf2svg librsvg2-bin)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S "$LADOVIR_SOURCE" -B "$LADOVIR_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
