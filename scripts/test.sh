#!/usr/bin/env bash
# Sets up, checks the format of the tree, builds everything and runs every suite, the slow ones
# too; then checks the engine's plain paths on aarch64 beside one sanitizer build, whose suites run
# last: the engine's and the Qt-free file readers', then the readers that need the interface.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/taches_de_fond.sh
bash scripts/setup.sh
# One format for the whole tree (.clang-format).
find app bench display engine forms game localisation parameters platform tests tools \
     \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror
bash scripts/build.sh
jobs=$(nproc)
# A case that hangs fails at this bound instead of holding the command (a suite may set its own).
borne_cas=1200
# The real-X cases start first (their cost) and mostly wait for the program: two more slots keep
# every core on the other suites beside them.
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout "$borne_cas" -j "$((jobs + 2))")

# The engine's plain paths, built for aarch64 and checked under qemu-user against build/: beside
# the sanitizer build's compilation, which it ends well within; its output comes after, and the
# sanitizer suites run alone. It runs in a group of its own under a bound: leaving ends it with its
# compilers and qemu.
simple=$(mktemp)
pid_simple=
trap '[ -z "$pid_simple" ] || arreter_en_fond "$pid_simple"; rm -f "$simple"' EXIT
lancer_en_fond 1800 "$simple" bash scripts/moteur_simple.sh
pid_simple=$!

# One sanitizer build, with the interface, builds what a build without it would (target
# sans_interface: the engine, the Qt-free readers, their suites and fuzz targets) and the readers
# that need it (target lecteurs), so that what the two sets share is compiled once. Each set runs
# with its own options (labels sans_interface and lecteurs); only Qt's known leaks are suppressed.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDALVOR_GUI=ON -DDALVOR_BENCH=OFF \
      -DDALVOR_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs" --target sans_interface lecteurs
fin_simple=0
wait "$pid_simple" || fin_simple=$?
pid_simple=
cat "$simple"
if [ "$fin_simple" != 0 ]; then
    [ "$fin_simple" = 124 ] && echo "the aarch64 check did not end within its bound"
    exit 1
fi
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     ctest --output-on-failure --timeout "$borne_cas" -j "$jobs" -L sans_interface)
fuites="$PWD/tests/fuites_connues.supp"
(cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     LSAN_OPTIONS=suppressions="$fuites" ctest --output-on-failure --timeout "$borne_cas" -j "$jobs" -L lecteurs)
