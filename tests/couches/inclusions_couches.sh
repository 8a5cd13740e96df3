#!/usr/bin/env bash
# No include of a layer's sources or the tools' climbs with "..", starts at the file system's top
# or names a file of the tree its include root does not hold. The roots hold the tree's folders
# under their own names, as links, and the compiler looks for a quoted include beside the
# including file first: a ".." reaches any folder of the tree, and the build alone lets it.
# Arguments: the tree's top, then one "FOLDER=SEEN,SEEN,..." per layer: its folder and the folders
# its include root holds ("." for the whole tree). A file belongs to the deepest folder given
# that holds it.
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
cd "$1"
shift
[ $# -gt 0 ] || { echo "no layer given"; exit 1; }
dossiers=()
for a in "$@"; do dossiers+=("${a%%=*}"); done
fichiers=()
while IFS= read -r -d '' f; do fichiers+=("$f"); done \
    < <(find "${dossiers[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -zu)
[ ${#fichiers[@]} -gt 0 ] || { echo "no source in ${dossiers[*]}"; exit 1; }

{
    find "${dossiers[@]}" -type f
    echo "--"
    # The tree's folders: an include whose first step names one reaches the tree.
    find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' -printf '%f\n'
} | awk -v couches="$*" -f "$ici/inclusions.awk" -f /dev/fd/3 - "${fichiers[@]}" 3<<'AWK'
BEGIN {
    nb = split(couches, c, " ")
    for (i = 1; i <= nb; ++i) {
        dossier[i] = c[i]
        sub(/=.*/, "", dossier[i])
        vue[i] = substr(c[i], length(dossier[i]) + 2)
        tenu[i] = vue[i]
        gsub(/,/, ", ", tenu[i])
    }
}
FILENAME == "-" {
    if ($0 == "--") liste_finie = 1
    else if (liste_finie) de_l_arbre[$0] = 1
    else existe[$0] = 1
    next
}
FNR == 1 {
    couche = 0
    for (i = 1; i <= nb; ++i)
        if (index(FILENAME, dossier[i] "/") == 1)
            if (!couche || length(dossier[i]) > length(dossier[couche])) couche = i
    split(vue[couche], vus, ",")
    ++nb_fichiers
}
inclusion($0) {
    lieu = FILENAME ":" FNR " includes " (guillemets ? "\"" ecrit "\"" : "<" ecrit ">")
    if (grimpe(ecrit) || ecrit ~ /^\//) {
        print lieu (grimpe(ecrit) ? ", which climbs with .." : ", from the file system's top")
        echec = 1
        next
    }
    vise = resolue(FILENAME, ecrit, guillemets)
    premier = vise
    sub(/\/.*/, "", premier)
    if (vise == premier || !(premier in de_l_arbre)) next
    for (i in vus)
        if (vus[i] == "." || vise == vus[i] || index(vise, vus[i] "/") == 1) next
    print lieu ", which " dossier[couche] "'s include root does not hold (it holds " tenu[couche] ")"
    echec = 1
}
END {
    if (echec) exit 1
    printf "the includes of %d files reach only their include roots, none climbing with ..\n", nb_fichiers
}
AWK
