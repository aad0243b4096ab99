#!/usr/bin/env bash
# Runs each test program of a build once more as a developer runs it while working: all its tests in one process,
# in a shuffled order. ctest runs each test in a process of its own, which hides tests that lean on one another.
# test-whole.sh BUILD_DIR [EMULATOR...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
shift
for program in glenfold-tests glenfold-gl-tests glenfold-content-tests; do
    [[ -x $build/bin/$program ]] || continue
    echo "== $program, all tests in one process, shuffled"
    environment=()
    # The GL driver's memory shows as leaks of an unknown module; see tests/CMakeLists.txt.
    [[ $program == glenfold-gl-tests ]] && environment=(ASAN_OPTIONS=detect_leaks=0)
    env "${environment[@]}" "$@" "$build/bin/$program" --gtest_shuffle --gtest_brief=1
done
