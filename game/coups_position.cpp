#include "game/coups_position.h"

#include "engine/etat_moteur.h"
#include "engine/generation.h"

namespace {

// A ply the generator fills without ordering when profondeur_iteration is 0: neither the root's
// ordering (ply 1) nor the killer tables are consulted.
constexpr int8_t PLI_LIBRE = 2;

TCoup liste_propre[COUPS_MAX];

} // namespace

TCoupsPosition coups_position(const TDamier& position, int camp) {
    const TGardeEtatMoteur etat_recherche;
    damier = position;
    damier[0] = CASE_BORD;
    profondeur = PLI_LIBRE;
    listes_coups[PLI_LIBRE] = liste_propre;
    ordre_de_generation();
    const uint16_t n = generer_coups(camp == NOIRS ? NOIRS : BLANCS);
    return {n, nb_prises_max, liste_propre};
}

int nombre_pieces_position(const TDamier& position) {
    int n = 0;
    for (int s = 1; s <= NB_CASES; ++s)
        if (position[s] >= PION_BLANC && position[s] <= DAME_NOIRE) ++n;
    return n;
}
