#!/usr/bin/env bash
# Sets up, builds the program and its program folder (target programme: no suite, benchmark or
# other tool, which the test command builds) and starts the game in that folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh programme
cd build/game
exec ./Dalvor3D "$@"
