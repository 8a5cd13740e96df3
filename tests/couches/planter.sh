# shellcheck shell=bash
# Sourced by the checks' own tests. planter DIR: writes under DIR the files that standard input
# lists as "path: include ..." (an include in brackets as <path>, any other in quotes).
planter() {
    local f chemin inclus
    while IFS= read -r f; do
        [ -n "$f" ] || continue
        chemin=$1/${f%%:*}
        mkdir -p "$(dirname "$chemin")"
        : >"$chemin"
        for inclus in ${f#*:}; do
            case $inclus in
            '<'*) echo "#include $inclus" ;;
            *) echo "#include \"$inclus\"" ;;
            esac >>"$chemin"
        done
    done
}
