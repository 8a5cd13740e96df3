#!/usr/bin/env bash
# Sets up, builds and runs every suite, the slow ones too; then the sanitizer build of the engine,
# the file readers without the interface and the readers that need it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# One format for the whole tree (.clang-format).
find app bench display engine forms game localisation parameters platform tests tools \
     \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror
bash scripts/build.sh
jobs=$(nproc)
# The real-X cases start first (their cost) and mostly wait for the program: two more slots keep
# every core on the other suites beside them.
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$((jobs + 2))")

# The engine's plain paths, built for aarch64 and checked under qemu-user against build/: beside
# the sanitizer build's compilation, which it ends well within; its output comes after, and the
# sanitizer suites run alone.
simple=$(mktemp)
bash scripts/moteur_simple.sh >"$simple" 2>&1 &
pid_simple=$!
trap 'kill "$pid_simple" 2>/dev/null || true; rm -f "$simple"' EXIT

# One sanitizer build, with the interface, builds what a build without it would (target
# sans_interface: the engine, the Qt-free readers, their suites and fuzz targets) and the readers
# that need it (target lecteurs), so that what the two sets share is compiled once. Each set runs
# with its own options (labels sans_interface and lecteurs); only Qt's known leaks are suppressed.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDALVOR_GUI=ON -DDALVOR_BENCH=OFF \
      -DDALVOR_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs" --target sans_interface lecteurs
if ! wait "$pid_simple"; then
    cat "$simple"
    exit 1
fi
cat "$simple"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     ctest --output-on-failure -j "$jobs" -L sans_interface)
fuites="$PWD/tests/fuites_connues.supp"
(cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     LSAN_OPTIONS=suppressions="$fuites" ctest --output-on-failure -j "$jobs" -L lecteurs)
