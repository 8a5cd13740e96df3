// Shared set-up of the search suites: the program folder's keys, a piece-square table with
// distinct values so that a wrong sum shows, and positions from text.
#pragma once
#include "engine/cles.h"
#include "engine/damier.h"
#include "engine/evaluation.h"
#include "engine/generation.h"
#include "engine/hachage.h"
#include "engine/perft.h"
#include "engine/recherche.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// Named apart: other suites of this program have helpers of the same names.
namespace outils_recherche {

inline void charger_cles_programme() {
    ASSERT_TRUE(lire_fichier_cles(DALVOR_PROGRAM_DIR "/hashkey73.dat"));
}

// Varied values for the men's tables, so that every square counts differently.
inline void remplir_tables_test() {
    for (int k = 0; k < 8; ++k)
        for (int s = 1; s <= 72; ++s)
            parametres_evaluation.tables_cases[k][s] = static_cast<uint8_t>((s * 37 + k) % 91);
    for (int s = 1; s <= 72; ++s) table_pions[s] = static_cast<uint8_t>((s * 37) % 91);
}

// Puts the position on damier; returns the side to move.
inline int8_t poser_position(const std::string& texte) {
    int8_t camp = BLANCS;
    EXPECT_TRUE(lire_position(texte, camp)) << texte;
    recompter_pieces();
    return camp;
}

// Index of the move depart -> arrivee in listes_coups[profondeur], or -1.
inline int trouver_coup(int depart, int arrivee) {
    for (int i = 0; i < nb_coups[profondeur]; ++i)
        if (listes_coups[profondeur][i].depart == depart && listes_coups[profondeur][i].arrivee == arrivee)
            return i;
    return -1;
}

// Everything jouer_coup keeps in step equals a computation from scratch on the new board.
inline void verifier_contre_calcul_neuf() {
    const uint32_t ci = cle_index, cv = cle_verrou;
    const int32_t sc = somme_cases, sa = somme_avance;
    const TEtatEvaluation ee = etat_evaluation;
    uint8_t np[5];
    std::memcpy(np, nombre_pieces, sizeof np);
    calculer_cles();
    EXPECT_EQ(ci, cle_index);
    EXPECT_EQ(cv, cle_verrou);
    recompter_pieces();
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(np[c], nombre_pieces[c]) << "code " << c;
    // The king table is the root's: a fresh sum is comparable only while it would be the same.
    uint8_t dames[73];
    std::memcpy(dames, table_dames, sizeof dames);
    const int32_t neuve = calculer_somme_cases(camp_racine);
    if (std::memcmp(dames, table_dames, sizeof dames) == 0) {
        EXPECT_EQ(sc, neuve);
    }
    std::memcpy(table_dames, dames, sizeof dames);
    EXPECT_EQ(sa, calculer_avance(camp_racine));
    compter_zones(camp_racine);
    EXPECT_EQ(0, std::memcmp(&ee, &etat_evaluation, sizeof ee));
    EXPECT_EQ(damier[0], CASE_BORD);
}

} // namespace outils_recherche
using namespace outils_recherche;
