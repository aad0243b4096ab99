#!/usr/bin/env bash
# Cross-compiles the game's library, with its JNI exports, for 32-bit ARM and runs the tests that need no
# display under qemu-arm. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_packages "${ARM_PACKAGES[@]}"
cmake --preset armhf
cmake --build --preset armhf --parallel "$(nproc)"
ctest --preset armhf --parallel "$(nproc)" "$@"
