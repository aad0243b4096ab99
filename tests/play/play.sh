#!/usr/bin/env bash
# play.sh PROGRAM SCRIPT: plays a script headless in a throw-away home.
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
read -ra flags <<<"$(sed -n '1s/^# flags://p' "$2")"
LP_NUM_THREADS=2 "$1" --headless --home "$home" --script "$2" "${flags[@]}"
