#!/usr/bin/env bash
# The order check on small folders with a planted fault: it must fail and name each include that
# makes the fault. Argument: the order check.
set -euo pipefail
controle=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One case: the folder's files as "path: include ...", then the lines the check must print.
cas() {
    local titre=$1 fichiers=$2 attendu=$3 f chemin
    rm -rf "$work/cas"
    while IFS= read -r f; do
        [ -n "$f" ] || continue
        chemin=$work/cas/${f%%:*}
        mkdir -p "$(dirname "$chemin")"
        : >"$chemin"
        for inclus in ${f#*:}; do echo "#include \"$inclus\"" >>"$chemin"; done
    done <<<"$fichiers"
    local dossier
    dossier=$(find "$work/cas" -mindepth 1 -maxdepth 1 -type d)
    if "$controle" "$dossier" >"$work/sortie"; then
        echo "$titre: the check passed"
        cat "$work/sortie"
        return 1
    fi
    if ! diff -u --label expected --label printed <(printf '%s\n' "$attendu") "$work/sortie"; then
        echo "$titre: the check printed other lines"
        return 1
    fi
}

# A cycle through a header and a source, and a module beside it that includes it from above.
cas "cycle" "
engine/a.h: engine/b.h
engine/b.h:
engine/b.cpp: engine/b.h engine/c.h
engine/c.h: engine/a.h
engine/d.cpp: engine/a.h engine/c.h" "the engine's modules include each other in a cycle:
    engine/a.h includes engine/b.h
    engine/b.cpp includes engine/c.h
    engine/c.h includes engine/a.h"

# Two cycles of two modules through the same one.
cas "two cycles" "
engine/a.h: engine/b.h
engine/a.cpp: engine/c.h
engine/b.cpp: engine/a.h
engine/c.h: engine/a.h" "the engine's modules include each other in a cycle:
    engine/a.cpp includes engine/c.h
    engine/c.h includes engine/a.h
  and in this one:
    engine/a.h includes engine/b.h
    engine/b.cpp includes engine/a.h"

# The game's floor reaching a command module, without a cycle.
cas "floor" "
game/socle/tour.h: game/socle/temps.h
game/socle/temps.cpp: game/horloges.h
game/horloges.cpp: game/horloges.h" "the floor's socle/temps.cpp includes game/horloges.h, a command module
  (the floor holds what the command modules share and uses none of them)"
echo "the order check fails on each planted fault and names its includes"
