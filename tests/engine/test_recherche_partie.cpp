// The computer against itself at a low level: every chosen move is legal, and making it inside the
// search keeps the board and every incremental sum equal to a fresh computation.
#include "engine/jouer_coup.h"
#include "engine/partie.h"
#include "outils_recherche.h"

#include <cstring>
#include <random>

namespace {
void nouvelle_partie() {
    placer_position_initiale();
    recompter_pieces();
    trait = BLANCS;
    demi_coup = nb_demi_coups = 0;
    std::memset(historique, 0, sizeof historique);
    std::memcpy(historique[0].cases, damier.cases, sizeof damier.cases);
}

void preparer() {
    charger_cles_programme();
    remplir_tables_test();
    parametres_evaluation.seuils_phase[0] = 40;
    parametres_evaluation.seuils_phase[1] = 24;
    parametres_evaluation.seuils_phase[2] = 10;
    for (int k = 0; k < 8; ++k) parametres_evaluation.temps_avance[k] = static_cast<int8_t>(k + 1);
    taille_hachage = 10;
    redimensionner_hachage();
    charger_cles_programme();
    cadence_temps = 2; // depth 3
    cadence_limite = 100000;
    analyse_partie = 0;
    reflexion_adverse = 0;
    utiliser_bibliotheque = 0;
    horloge_blancs = horloge_noirs = THorloge{0, 0, 0};
}

// One half-move of the computer on the game's board, checked: legal, the board and every
// incremental sum as a fresh computation finds them; fini at the game's end.
void demi_coup_verifie(int32_t fin, int& prises, int& sacres, bool& fini) {
    fini = true;
    const TDamier avant = damier;
    const int32_t r = chercher_coup(trait);
    ASSERT_EQ(0, std::memcmp(&avant, &damier, sizeof avant)) << "root position not given back";
    if (r == RESULTAT_SANS_COUP || demi_coup >= fin) return;
    ASSERT_GE(coup_a_jouer(r), 0) << r;
    const TCoup choisi = listes_coups[1][coup_a_jouer(r)];

    // The move is one of the legal moves, captures included.
    const int n_legaux = lister_coups_legaux(trait);
    int j = -1;
    for (int i = 0; i < n_legaux && j < 0; ++i) {
        const TCoup& c = listes_coups[1][i];
        if (c.depart == choisi.depart && c.arrivee == choisi.arrivee && c.nb_prises == choisi.nb_prises &&
            std::memcmp(c.prises, choisi.prises, c.nb_prises) == 0)
            j = i;
    }
    ASSERT_GE(j, 0) << "move " << int(choisi.depart) << "-" << int(choisi.arrivee) << " is not legal";

    // The same move made by the search, against a fresh computation and the plain make-move.
    TDamier attendu = damier;
    std::swap(attendu, damier);
    jouer_coup_simple(static_cast<uint16_t>(j));
    std::swap(attendu, damier);
    camp_racine = trait;
    profondeur = 1;
    calculer_cles();
    somme_cases = calculer_somme_cases(camp_racine);
    somme_avance = calculer_avance(camp_racine);
    compter_zones(camp_racine);
    nb_prises_coup = nb_prises_max;
    prises += nb_prises_coup != 0;
    const int dames_avant = nombre_pieces[DAME_BLANCHE] + nombre_pieces[DAME_NOIRE];
    jouer_coup(j);
    sacres += nombre_pieces[DAME_BLANCHE] + nombre_pieces[DAME_NOIRE] > dames_avant;
    ASSERT_EQ(0, std::memcmp(attendu.cases + 1, damier.cases + 1, 72));
    verifier_contre_calcul_neuf();
    if (::testing::Test::HasFailure()) return;

    ++demi_coup;
    nb_demi_coups = demi_coup;
    TInstantane& h = historique[demi_coup];
    std::memcpy(h.cases, damier.cases, sizeof damier.cases);
    h.depart = choisi.depart;
    h.arrivee = choisi.arrivee;
    h.nb_prises = choisi.nb_prises;
    trait = trait == BLANCS ? NOIRS : BLANCS;
    fini = false;
}

TEST(PartieOrdinateur, CoupsLegauxEtSommesIncrementalesJustes) {
    preparer();
    nouvelle_partie();
    int parties = 0, prises = 0, sacres = 0;
    for (int n = 0; n < 300; ++n) {
        SCOPED_TRACE("demi-coup " + std::to_string(demi_coup) + " de la partie " + std::to_string(parties));
        bool fini = false;
        demi_coup_verifie(160, prises, sacres, fini);
        if (HasFailure()) return;
        if (fini) {
            ++parties;
            nouvelle_partie();
        }
    }
    // The games went through captures and crownings, not only quiet moves.
    EXPECT_GT(prises, 20);
    EXPECT_GT(sacres, 0);
    demi_coup = 0;
}

// Many short games from varied openings (random legal half-moves first), for the sanitizer build.
TEST(PartieOrdinateurLent, OuverturesVariees) {
    preparer();
    std::mt19937 hasard(2026);
    int prises = 0, sacres = 0;
    for (int partie = 0; partie < 60; ++partie) {
        nouvelle_partie();
        const int ouverture = 2 + static_cast<int>(hasard() % 10);
        for (int k = 0; k < ouverture; ++k) {
            const int n = lister_coups_legaux(trait);
            if (n == 0) break;
            jouer_coup_simple(static_cast<uint16_t>(hasard() % static_cast<unsigned>(n)));
            recompter_pieces();
            ++demi_coup;
            nb_demi_coups = demi_coup;
            std::memcpy(historique[demi_coup].cases, damier.cases, sizeof damier.cases);
            historique[demi_coup].depart = 1;
            trait = trait == BLANCS ? NOIRS : BLANCS;
        }
        SCOPED_TRACE("partie " + std::to_string(partie));
        for (bool fini = false; !fini;) {
            demi_coup_verifie(ouverture + 80, prises, sacres, fini);
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(prises, 100);
    EXPECT_GT(sacres, 0);
    demi_coup = 0;
}
} // namespace
