#!/usr/bin/env bash
# Installs what is missing, builds, and opens the game. With --build-only it stops after the build.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/packages.sh"

install_packages "${PLAY_PACKAGES[@]}"
(
    cd "$root"
    [[ -f build/release/build.ninja ]] || cmake --preset release
    cmake --build --preset release --parallel "$(nproc)"
)
[[ ${1:-} == --build-only ]] || exec "$root/build/release/bin/glenfold" "$@"
