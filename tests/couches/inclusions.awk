# Which file of the tree an #include reaches, as the compiler finds it, on paths from the tree's
# top: every include root holds the tree's folders under their own names. The caller fills
# `existe` with the files it knows (those a quoted include may find beside the including file).

# The include written on the line: sets `ecrit` (the path between the quotes or brackets) and
# `guillemets` (1 for "...", 0 for <...>); false when the line includes no written path.
function inclusion(ligne) {
    if (ligne !~ /^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]/) return 0
    sub(/^[^"<]*/, "", ligne)
    guillemets = substr(ligne, 1, 1) == "\""
    ligne = substr(ligne, 2)
    if (guillemets) sub(/".*/, "", ligne)
    else sub(/>.*/, "", ligne)
    ecrit = ligne
    return 1
}

# True when the path climbs with ".." anywhere in it.
function grimpe(chemin) {
    return ("/" chemin "/") ~ /\/\.\.\//
}

# The path without its "." steps and with each ".." taking off the step before it; empty when it
# climbs above the tree's top or starts at the file system's.
function normalise(chemin,    n, i, pas, pile, h, r) {
    if (chemin ~ /^\//) return ""
    n = split(chemin, pas, "/")
    h = 0
    for (i = 1; i <= n; ++i) {
        if (pas[i] == "" || pas[i] == ".") continue
        if (pas[i] != "..") pile[++h] = pas[i]
        else if (h-- == 0) return ""
    }
    r = pile[1]
    for (i = 2; i <= h; ++i) r = r "/" pile[i]
    return h ? r : ""
}

# The file `ecrit` names from the file `de`: a quoted include is looked for beside `de` first, then
# from the roots; one in brackets from the roots only. Empty when it reaches out of the tree.
function resolue(de, ecrit, guillemets,    dossier, r) {
    if (guillemets) {
        dossier = de
        if (sub(/\/[^\/]*$/, "", dossier)) r = normalise(dossier "/" ecrit)
        else r = normalise(ecrit)
        if (r in existe) return r
    }
    return normalise(ecrit)
}
