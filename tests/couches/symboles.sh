#!/usr/bin/env bash
# Every symbol a layer's objects use and another layer defines must come from a layer below it
# (the layouts alone may name the window's handlers, which the layers above define).
# Arguments: groups "couche=<name>" "sous=<layer,layer,...>" then the layer's archives or objects.
set -euo pipefail
nm_cmd=${NM:-nm}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

declare -a couches=()
courante=""
for a in "$@"; do
    case "$a" in
    couche=*) courante=${a#couche=}; couches+=("$courante"); : >"$work/$courante.fichiers" ;;
    sous=*) echo "${a#sous=}" | tr ',' '\n' | sed '/^$/d' >"$work/$courante.sous" ;;
    *) echo "$a" >>"$work/$courante.fichiers" ;;
    esac
done

# Strong definitions (code, data, unique inline variables) by layer; weak ones belong to nobody.
for c in "${couches[@]}"; do
    xargs "$nm_cmd" -g -P --defined-only <"$work/$c.fichiers" 2>/dev/null |
        awk 'NF >= 2 && $2 ~ /^[TDBRGSu]$/ {print $1}' | sort -u >"$work/$c.def"
    xargs "$nm_cmd" -g -P -u <"$work/$c.fichiers" 2>/dev/null |
        awk 'NF >= 2 && $2 == "U" {print $1}' | sort -u | comm -23 - "$work/$c.def" >"$work/$c.und"
done

echec=0
for c in "${couches[@]}"; do
    for autre in "${couches[@]}"; do
        [ "$autre" = "$c" ] && continue
        grep -qx "$autre" "$work/$c.sous" 2>/dev/null && continue
        comm -12 "$work/$c.und" "$work/$autre.def" >"$work/viol"
        # The layouts bind the handlers of the windows, which every layer above them defines.
        if [ "$c" = forms ]; then
            grep -v -E '^_ZN[0-9]+TForm[0-9]+' "$work/viol" >"$work/viol2" || true
            mv "$work/viol2" "$work/viol"
        fi
        if [ -s "$work/viol" ]; then
            echo "$c uses what $autre defines:"
            c++filt <"$work/viol" | sed 's/^/    /'
            echec=1
        fi
    done
done
[ "$echec" = 0 ] && echo "every layer uses only the layers below it (${#couches[@]} layers)"
exit "$echec"
