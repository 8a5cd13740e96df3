#!/usr/bin/env bash
# The game's folder stands in an order: its floor (socle/, the shared state and services) includes
# none of the command modules, and the modules (a .h with its .cpp; the floor counted as one)
# include each other in no cycle. Prints the modules in an order that keeps every include below
# its includer. Argument: the game's folder.
set -euo pipefail
jeu=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

module() { # a file of the folder -> its module
    case "$1" in
    socle/*) echo socle ;;
    *) basename "${1%.*}" ;;
    esac
}

echec=0
: >"$work/aretes"
while IFS= read -r fichier; do
    chemin=${fichier#"$jeu"/}
    de=$(module "$chemin")
    echo "$de $de" >>"$work/aretes"
    while IFS= read -r inclus; do
        if [[ $chemin == socle/* && $inclus != socle/* ]]; then
            echo "the floor's $chemin includes game/$inclus, a command module"
            echo "  (the floor holds what the command modules share and uses none of them)"
            echo 1 >"$work/echec"
        fi
        vers=$(module "$inclus")
        [ "$vers" != "$de" ] && echo "$vers $de" >>"$work/aretes"
    done < <(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"game/\([^"]*\)".*|\1|p' "$fichier")
done < <(find "$jeu" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
[ -e "$work/echec" ] && echec=1

if ! tsort "$work/aretes" >"$work/ordre" 2>"$work/boucle"; then
    echo "the game's modules include each other in a cycle; the modules on its loops:"
    sed -n 's/^tsort: \([^:]*\)$/\1/p' "$work/boucle" | sort -u | tr '\n' ' ' | fold -s -w 96 | sed 's/^/    /'
    echo
    echec=1
fi
if [ "$echec" = 0 ]; then
    # Each module one step above the highest it includes.
    echo "the game's modules from the floor up, each including only those on the steps below it:"
    awk 'NR == FNR { if ($1 != $2) dessous[$2] = dessous[$2] " " $1; next }
         { m = $1; p = 0; n = split(dessous[m], d, " ")
           for (i = 1; i <= n; ++i) if (marche[d[i]] + 1 > p) p = marche[d[i]] + 1
           marche[m] = p; ligne[p] = ligne[p] " " m; if (p > haut) haut = p }
         END { for (p = 0; p <= haut; ++p) printf "    %d:%s\n", p, ligne[p] }' "$work/aretes" "$work/ordre"
fi
exit "$echec"
