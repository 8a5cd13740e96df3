#!/usr/bin/env bash
# Sets up, builds and runs every suite, then the sanitizer build of the engine and file-reader suites.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# One format for the whole tree (.clang-format).
find app bench display engine forms game localisation parameters platform tests tools \
     \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror
bash scripts/build.sh
jobs=$(nproc)
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" -LE slow)

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDALVOR_GUI=OFF -DDALVOR_BENCH=OFF \
      -DDALVOR_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     ctest --output-on-failure -j "$jobs" -LE slow)
