#!/usr/bin/env bash
# Every handler named by its control's kind and a number (BitBtn16Click, Button5Click, ListBox4Click)
# says at its definition which control it answers: the line above is a comment naming the control
# in parentheses with its caption and window, or saying it has none of its own. A reader finds the
# button from the code and the code from the button. Arguments: the folders of the sources.
set -euo pipefail
mapfile -d '' fichiers < <(find "$@" -name '*.cpp' -print0 | sort -z)
[ ${#fichiers[@]} -gt 0 ] || { echo "no source under $*"; exit 1; }
awk '
FNR == 1 { avant = "" }
/^[a-zA-Z].* T[A-Za-z0-9]+::(Button|BitBtn|SpeedButton|ListBox|Panel|Edit|Image|Label|RadioGroup|CheckBox|ComboBox|Memo)[0-9]+[A-Za-z]?(Click|DblClick|Change|KeyPress|MouseDown)\(/ {
    ++gestionnaires
    if (avant !~ /^\/\/.*(\([A-Za-z_]+[0-9]*[A-Za-z]*\)|of its own)/) {
        if (!muets++) print "handlers named by a number with no line naming their control:"
        nom = $0
        sub(/\(.*/, "", nom)
        sub(/.* /, "", nom)
        print "    " FILENAME ":" FNR " " nom
    }
}
{ avant = $0 }
END {
    if (!gestionnaires) { print "no handler named by a number"; exit 1 }
    if (muets) { print muets " of " gestionnaires " handlers"; exit 1 }
    print gestionnaires " handlers named by a number, each with its control named above it"
}' "${fichiers[@]}"
