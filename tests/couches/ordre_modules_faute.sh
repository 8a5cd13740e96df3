#!/usr/bin/env bash
# The order check on small folders with a planted fault: it must fail and name each include that
# makes the fault, however the include is written. Argument: the order check.
set -euo pipefail
controle=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/planter.sh"

# One case: the folder's files as "path: include ..." (an include in brackets as <path>, any other
# in quotes), then the lines the check must print; "passes" after them when it must pass.
cas() {
    local titre=$1 fichiers=$2 attendu=$3 passe=${4:-}
    rm -rf "$work/cas"
    planter "$work/cas" <<<"$fichiers"
    local dossier
    dossier=$(find "$work/cas" -mindepth 1 -maxdepth 1 -type d)
    if "$controle" "$dossier" >"$work/sortie"; then
        if [ -z "$passe" ]; then
            echo "$titre: the check passed"
            cat "$work/sortie"
            return 1
        fi
    elif [ -n "$passe" ]; then
        echo "$titre: the check failed"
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
# A cycle closed by each way of writing an include that reaches a file of the folder.
for ecrit in a.h ./a.h ../engine/a.h "<engine/a.h>" "<engine/./a.h>"; do
    case $ecrit in
    '<'*) comme=" (written $ecrit)" ;;
    *) comme=" (written \"$ecrit\")" ;;
    esac
    cas "cycle through $ecrit" "
engine/a.h: engine/b.h
engine/b.cpp: $ecrit" "the engine's modules include each other in a cycle:
    engine/a.h includes engine/b.h
    engine/b.cpp includes engine/a.h$comme"
done

# Includes that reach no file of the folder: one looked for from the roots only, one that climbs
# out of it.
cas "outside the folder" "
engine/a.h: engine/b.h
engine/b.cpp: <a.h> ../a.h" "the engine's modules from the bottom up, each including only those on the steps below it:
    0: b
    1: a" passes

# The floor climbing to a command module; what it includes of itself beside the including file
# does not count.
cas "floor climbing" "
game/socle/tour.h: temps.h
game/socle/temps.cpp: ../horloges.h
game/horloges.h:" "the floor's socle/temps.cpp includes game/horloges.h (written \"../horloges.h\"), a command module
  (the floor holds what the command modules share and uses none of them)"
echo "the order check fails on each planted fault and names its includes"
