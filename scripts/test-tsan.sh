#!/usr/bin/env bash
# Builds with ThreadSanitizer and runs the tests of the link's threads: the receive thread, the heart beat, the local
# server, and the scripts that cut the link and go to the background. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_packages "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset tsan
cmake --build --preset tsan --parallel "$(nproc)"
ctest --preset tsan --parallel "$(nproc)" "$@"
