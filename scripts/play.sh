#!/usr/bin/env bash
# Sets up, builds and starts the game in its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
cd build/game
if [ -x ./Dalvor3D ]; then
    exec ./Dalvor3D "$@"
else
    # Until the window exists the build ships the move-generation counter.
    exec ../obj/tools/perft/perft 6
fi
