// Positions and parameter sets for the evaluation suites.
#pragma once
#include "engine/damier.h"
#include "engine/evaluation.h"
#include "engine/perft.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// "W:W19:B8,13" (side letter ignored): places the position and counts its pieces.
inline void poser(const std::string& texte) {
    int8_t camp;
    ASSERT_TRUE(lire_position(texte, camp)) << texte;
    recompter_pieces();
}

// Square s goes to 73 - s and every piece changes colour.
inline void refleter() {
    TDamier r = damier;
    static constexpr uint8_t couleur_echangee[5] = {VIDE, PION_NOIR, DAME_NOIRE, PION_BLANC, DAME_BLANCHE};
    for (int s = 1; s <= NB_CASES; ++s) r[s] = couleur_echangee[damier[73 - s]];
    damier = r;
    recompter_pieces();
}

// Thresholds 22/16/8, every table and weight zero, no variant squares.
inline void parametres_simples() {
    std::memset(&parametres_evaluation, 0, sizeof parametres_evaluation);
    parametres_evaluation.seuils_phase[0] = 22;
    parametres_evaluation.seuils_phase[1] = 16;
    parametres_evaluation.seuils_phase[2] = 8;
    variante_1 = variante_2 = 0;
    piece_coup_racine = VIDE;
}

// The side-to-move flag of the knowledge terms through the ply: the evaluating side is to move at
// an odd ply.
inline void trait_blancs(bool blancs, uint8_t camp = BLANCS) {
    profondeur = blancs == (camp == BLANCS) ? 1 : 2;
}
