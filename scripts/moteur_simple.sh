#!/usr/bin/env bash
# The engine on a processor without SSE2 or popcnt: built for aarch64 with Debian's cross compiler
# and run under qemu-user, its plain paths must give the same perft counts and fixed-depth searches
# (move, score, nodes) as the engine of build/, whose program folder it reads.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
cxx=aarch64-linux-gnu-g++
sortie=build-aarch64
cmake --build build -j "$jobs" --target perft recherche_figee cles_data parametres_defaut_data finales_data

rm -rf "$sortie"
mkdir -p "$sortie"
# Asserts stay on: the plain path's checks run too. The engine at full optimisation, as in build/.
drapeaux=(-std=c++20 -Wall -Wextra -I.)
printf '%s\n' engine/*.cpp | xargs -P "$jobs" -I{} sh -c \
    "$cxx ${drapeaux[*]} -O3 -c {} -o $sortie/\$(basename {} .cpp).o"
"$cxx" "${drapeaux[@]}" -O2 -static tools/perft/perft.cpp "$sortie"/*.o -o "$sortie/perft"
"$cxx" "${drapeaux[@]}" -O2 -static tools/recherche_figee/recherche_figee.cpp \
    parameters/fichier_parametres.cpp "$sortie"/*.o -o "$sortie/recherche_figee"

# Each tool's output from both builds, compared line by line; a failing run stops the script.
comparer() {
    local nom=$1
    shift
    "build/obj/tools/$nom/$nom" "$@" >"$sortie/attendu.txt"
    qemu-aarch64 "$sortie/$nom" "$@" >"$sortie/obtenu.txt"
    diff -u --label "$nom $* (build)" --label "$nom $* (aarch64)" "$sortie/attendu.txt" "$sortie/obtenu.txt"
}
comparer perft 7
comparer perft --divide 5 "B:WK20,K41,30:BK50,K27,33"
comparer recherche_figee build/game
echo "aarch64 engine: same perft counts and searches as build/"
