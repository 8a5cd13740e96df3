#!/usr/bin/env bash
# The include check on a small tree with planted faults beside includes it must let pass: it must
# name each fault and only those. Argument: the include check.
set -euo pipefail
controle=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
arbre=$work/arbre
source "$(dirname "$0")/planter.sh"

# The tree's files.
planter "$arbre" <<EOF
display/vue.h:
display/vue.cpp: display/vue.h vue.h ./vue.h <engine/damier.h> <vector> ../game/historique.h game/historique.h <game/historique.h> engine/../game/historique.h $arbre/game/historique.h
engine/damier.h:
game/historique.h: socle/tour.h display/vue.h game/socle/temps.h
game/socle/temps.h:
game/socle/tour.h: temps.h game/socle/temps.h game/historique.h
tools/images/rendu.h:
tools/images/rendu.cpp: rendu.h tools/images/rendu.h game/historique.h bench/suite.h ../../engine/damier.h
EOF

if "$controle" "$arbre" engine=engine display=display,forms,engine \
    game=game,display,forms,engine game/socle=game/socle,display,forms,engine tools=. \
    >"$work/sortie"; then
    echo "the check passed"
    cat "$work/sortie"
    exit 1
fi
diff -u --label expected --label printed - "$work/sortie" <<EOF
display/vue.cpp:6 includes "../game/historique.h", which climbs with ..
display/vue.cpp:7 includes "game/historique.h", which display's include root does not hold (it holds display, forms, engine)
display/vue.cpp:8 includes <game/historique.h>, which display's include root does not hold (it holds display, forms, engine)
display/vue.cpp:9 includes "engine/../game/historique.h", which climbs with ..
display/vue.cpp:10 includes "$arbre/game/historique.h", from the file system's top
game/socle/tour.h:3 includes "game/historique.h", which game/socle's include root does not hold (it holds game/socle, display, forms, engine)
tools/images/rendu.cpp:5 includes "../../engine/damier.h", which climbs with ..
EOF
echo "the include check names each planted fault and only those"
