#!/usr/bin/env bash
# Installs what is missing, builds with ASan and UBSan, and runs every test. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

install_packages "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset test
cmake --build --preset test --parallel "$(nproc)"
ctest --preset test --parallel "$(nproc)" "$@"
