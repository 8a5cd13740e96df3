#!/usr/bin/env bash
# The play command's target builds every file the whole build writes into the program folder, and
# no suite, fuzz target or benchmark. Arguments: ninja, the build folder, the target.
set -euo pipefail
ninja=$1
build=$2
cible=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the target needs, every node down to the sources; and what the whole build writes into the
# program folder (its outputs are also named from the build folder, game/...).
"$ninja" -C "$build" -t graph "$cible" | sed -n 's/^"[^"]*" \[label="\([^"]*\)".*/\1/p' | sort -u >"$work/cible"
"$ninja" -C "$build" -t targets all | sed -n 's|^\(game/[^:]*\): .*|\1|p' | sort -u >"$work/dossier"
[ -s "$work/dossier" ] || { echo "the build writes nothing into game/"; exit 1; }

echec=0
comm -23 "$work/dossier" "$work/cible" >"$work/manque"
if [ -s "$work/manque" ]; then
    echo "$cible leaves out $(wc -l <"$work/manque") files of the program folder, for instance:"
    head -n 10 "$work/manque" | sed 's/^/    /'
    echec=1
fi
grep -E '^obj/(tests|bench)/' "$work/cible" >"$work/trop" || true
if [ -s "$work/trop" ]; then
    echo "$cible builds suites or benchmarks:"
    head -n 10 "$work/trop" | sed 's/^/    /'
    echec=1
fi
[ "$echec" = 0 ] && echo "$cible: the $(wc -l <"$work/dossier") files of the program folder, no suite or benchmark"
exit "$echec"
