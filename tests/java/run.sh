#!/usr/bin/env bash
# run.sh LIBRARY CONTENT: compiles the Java side and runs BridgeCheck in a throw-away home.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/classes" "$work/home"
javac -d "$work/classes" "$here"/BridgeCheck.java "$here"/org/stagefx/cpp/*.java
address="127.63.$(($$ / 250 % 250)).$(($$ % 250 + 1))"
# A library built with the address sanitizer needs its runtime loaded first; the virtual machine's own signal
# handling and its memory kept until exit are not the game's faults.
if ldd "$1" | grep libasan >/dev/null; then  # all of its output read, so that pipefail never sees ldd cut short
    export LD_PRELOAD="$(gcc -print-file-name=libasan.so)"
    export ASAN_OPTIONS="detect_leaks=0:handle_segv=0:allow_user_segv_handler=1"
fi
LD_PRELOAD="${LD_PRELOAD:-}" java -Xss4m -cp "$work/classes" BridgeCheck "$1" "$2" "$work/home" "$address"
