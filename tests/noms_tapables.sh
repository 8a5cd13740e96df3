#!/usr/bin/env bash
# Every case GoogleTest's discovery names (the *_tests.cmake files of the suites' build folders)
# can be typed whole: names are ASCII (no accent, no byte a keyboard layout may lack), with no
# space, no parameter's bytes or printout, no sign a regular expression reads otherwise, so that
# ctest -R on the full name finds that case. A table's cases are named by the table (a name
# generator, and NO_PRETTY_VALUES where the parameter prints). Arguments: the suites' build
# folder, then the folders below it to leave out.
set -euo pipefail
racine=$1
shift
exclus=()
for d in "$@"; do exclus+=(-not -path "$racine/$d/*"); done
mapfile -d '' fichiers < <(find "$racine" -name '*_tests.cmake' "${exclus[@]}" -print0 | sort -z)
[ ${#fichiers[@]} -gt 0 ] || { echo "no discovered suite under $racine"; exit 1; }
# Bytes, not characters: any byte past ASCII is one the name must not hold.
LC_ALL=C awk '
/^add_test\(\[=*\[/ {
    s = substr($0, 11)
    match(s, /^=*/)
    garde = substr(s, 1, RLENGTH)
    s = substr(s, RLENGTH + 2)
    nom = substr(s, 1, index(s, "]" garde "]") - 1)
    ++noms
    pourquoi = ""
    if (nom ~ /[^\t -~]/) pourquoi = "not ASCII"
    else if (nom ~ /[ \t#<>(){}*+?^$|\\,="'"'"']/ || index(nom, "[") || index(nom, "]"))
        pourquoi = "a space or a sign ctest -R reads"
    if (pourquoi != "") {
        if (!mauvais++) print "names ctest -R cannot take whole (names are ASCII):"
        print "    " nom "  (" pourquoi ")"
    }
}
END {
    if (!noms) { print "no case named"; exit 1 }
    if (mauvais) { print mauvais " of " noms " names"; exit 1 }
    print noms " names, each ASCII and typed as it stands"
}' "${fichiers[@]}"
