#!/usr/bin/env bash
# Sets up, builds and runs every suite, the slow ones too; then the sanitizer build of the engine and
# the file readers without the interface, and the one of the readers that need it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# One format for the whole tree (.clang-format).
find app bench display engine forms game localisation parameters platform tests tools \
     \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror
bash scripts/build.sh
jobs=$(nproc)
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

# The engine's plain paths, built for aarch64 and checked under qemu-user against build/.
bash scripts/moteur_simple.sh

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDALVOR_GUI=OFF -DDALVOR_BENCH=OFF \
      -DDALVOR_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     ctest --output-on-failure -j "$jobs")

# With the interface, only the readers' fuzz targets and suites (label lecteurs) are built and run.
cmake -S . -B build-asan-gui -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDALVOR_BENCH=OFF -DDALVOR_SANITIZE=ON >/dev/null
cmake --build build-asan-gui -j "$jobs" --target lecteurs
fuites="$PWD/tests/fuites_connues.supp"
(cd build-asan-gui && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     LSAN_OPTIONS=suppressions="$fuites" ctest --output-on-failure -j "$jobs" -L lecteurs)
