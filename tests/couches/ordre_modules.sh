#!/usr/bin/env bash
# A folder's modules (a .h with its .cpp of the same name; the game's floor socle/ counted as one)
# include each other in no cycle, whichever of its two files an include is written in; the game's
# floor includes none of the command modules. Prints the modules from the bottom up, each one step
# above the highest it includes; or, for each cycle, its steps and the include that makes each.
# Argument: the folder (engine or game). An include counts by the file it reaches, however it is
# written: from the folder's parent, where the include roots hold it, or beside the including file,
# with "." and ".." steps, in quotes or in brackets.
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
dossier=${1%/}
nom=$(basename "$dossier")
cd "$(dirname "$dossier")"
fichiers=()
while IFS= read -r -d '' f; do fichiers+=("$f"); done \
    < <(find "$nom" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
[ ${#fichiers[@]} -gt 0 ] || { echo "no module in $dossier"; exit 1; }

find "$nom" -type f | awk -v nom="$nom" -f "$ici/inclusions.awk" -f /dev/fd/3 - "${fichiers[@]}" 3<<'AWK'
function module(chemin) { # a file of the folder, from inside it -> its module
    if (chemin ~ /^socle\//) return "socle"
    sub(/.*\//, "", chemin)
    sub(/\.[^.]*$/, "", chemin)
    return chemin
}
FILENAME == "-" { existe[$0] = 1; next }
FNR == 1 {
    chemin = substr(FILENAME, length(nom) + 2)
    de = module(chemin)
    if (!(de in connu)) { connu[de] = 1; modules[++nb] = de }
}
inclusion($0) {
    vise = resolue(FILENAME, ecrit, guillemets)
    if (index(vise, nom "/") != 1) next
    inclus = substr(vise, length(nom) + 2)
    # How the include is written, when not as the step names the file.
    comme = ""
    if (!guillemets) comme = " (written <" ecrit ">)"
    else if (ecrit != vise) comme = " (written \"" ecrit "\")"
    if (chemin ~ /^socle\// && inclus !~ /^socle\//) {
        print "the floor's " chemin " includes " nom "/" inclus comme ", a command module"
        print "  (the floor holds what the command modules share and uses none of them)"
        echec = 1
    }
    vers = module(inclus)
    if (vers == de || ((de, vers) in par)) next
    par[de, vers] = nom "/" chemin " includes " nom "/" inclus comme
    nb_inclus[de]++
    inclut[de, nb_inclus[de]] = vers
}
# The shortest cycle through m, as "m a b ... m" (empty when m is on none): a walk by breadth
# from m along the includes until it comes back to m.
function cycle_par(m,    debut, fin, x, i, y, t) {
    split("", avant)
    debut = 1; fin = 1; file_[1] = m
    while (debut <= fin) {
        x = file_[debut++]
        for (i = 1; i <= nb_inclus[x]; ++i) {
            y = inclut[x, i]
            if (y == m) {
                t = m
                while (x != m) { t = x " " t; x = avant[x] }
                return m " " t
            }
            if (!(y in avant)) { avant[y] = x; file_[++fin] = y }
        }
    }
    return ""
}
# Step of m: one above the highest step among the modules it includes (0 for none).
function marche(m,    i, p, q) {
    if (m in marches) return marches[m]
    p = 0
    for (i = 1; i <= nb_inclus[m]; ++i) {
        q = marche(inclut[m, i]) + 1
        if (q > p) p = q
    }
    marches[m] = p
    return p
}
END {
    nb_cycles = 0
    for (k = 1; k <= nb; ++k) {
        c = cycle_par(modules[k])
        if (c == "") continue
        n = split(c, pas_, " ")
        # One line per cycle, whichever of its modules it was found from: it starts at the least.
        d = 1
        for (i = 2; i < n; ++i) if (pas_[i] < pas_[d]) d = i
        cle = ""
        for (i = 0; i < n - 1; ++i) cle = cle " " pas_[(d + i - 1) % (n - 1) + 1]
        if (cle in vu) continue
        vu[cle] = 1
        if (nb_cycles++ == 0) print "the " nom "'s modules include each other in a cycle:"
        else print "  and in this one:"
        for (i = 0; i < n - 1; ++i) {
            a = pas_[(d + i - 1) % (n - 1) + 1]
            b = pas_[(d + i) % (n - 1) + 1]
            print "    " par[a, b]
        }
    }
    if (nb_cycles > 0 || echec) exit 1
    print "the " nom "'s modules from the bottom up, each including only those on the steps below it:"
    haut = 0
    for (k = 1; k <= nb; ++k) {
        p = marche(modules[k])
        ligne_[p] = ligne_[p] " " modules[k]
        if (p > haut) haut = p
    }
    for (p = 0; p <= haut; ++p) printf "    %d:%s\n", p, ligne_[p]
}
AWK
