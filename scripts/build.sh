#!/usr/bin/env bash
# Configures build/ and builds the targets given, or everything when none is: the program and its
# program folder (build/game), the tools, every suite, fuzz target and benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
cibles=()
[ $# -eq 0 ] || cibles=(--target "$@")
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" "${cibles[@]}"
