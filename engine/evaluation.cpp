#include "engine/evaluation.h"

#include "engine/damier.h"
#include "engine/etat_moteur.h"
#include "engine/formations.h"
#include "engine/motifs.h"
#include "engine/scores.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

TParametresEvaluation parametres_evaluation{};

uint8_t phase_partie = PHASE_DEBUT;
uint8_t variante_1 = 0;
uint8_t variante_2 = 0;
uint8_t table_pions[73]{};
uint8_t table_dames[73]{};

int32_t somme_cases = 0;
int32_t somme_avance = 0;
TEtatEvaluation etat_evaluation{};

int32_t valeur_dame = 0;
uint8_t derniere_arrivee = 0;
uint8_t piece_coup_racine = 0;

const uint8_t rangee_case[73] = {
    0,                      // wall slot
    0,  0,  0,  0,  0,  0,  // row 0
    1,  1,  1,  1,  1,  1,  // row 1
    2,  2,  2,  2,  2,  2,  // row 2
    3,  3,  3,  3,  3,  3,  // row 3
    4,  4,  4,  4,  4,  4,  // row 4
    5,  5,  5,  5,  5,  5,  // row 5
    6,  6,  6,  6,  6,  6,  // row 6
    7,  7,  7,  7,  7,  7,  // row 7
    8,  8,  8,  8,  8,  8,  // row 8
    9,  9,  9,  9,  9,  9,  // row 9
    10, 10, 10, 10, 10, 10, // row 10
    11, 11, 11, 11, 11, 11, // row 11
};
const uint8_t zone_case[73] = {
    0,                // wall slot
    1, 1, 0, 0, 2, 2, // row 0
    1, 1, 0, 0, 2, 2, // row 1
    1, 1, 0, 0, 2, 2, // row 2
    1, 1, 0, 0, 2, 2, // row 3
    1, 1, 0, 0, 2, 2, // row 4
    1, 1, 0, 0, 2, 2, // row 5
    3, 3, 0, 0, 4, 4, // row 6
    3, 3, 0, 0, 4, 4, // row 7
    3, 3, 0, 0, 4, 4, // row 8
    3, 3, 0, 0, 4, 4, // row 9
    3, 3, 0, 0, 4, 4, // row 10
    0, 0, 0, 0, 0, 0, // row 11
};
const uint8_t poids_case[73] = {
    0,                // wall slot
    0, 1, 3, 2, 0, 0, // row 0
    0, 0, 2, 3, 1, 0, // row 1
    0, 1, 3, 2, 0, 0, // row 2
    0, 0, 2, 3, 1, 0, // row 3
    0, 1, 3, 2, 0, 0, // row 4
    0, 0, 2, 3, 1, 0, // row 5
    0, 1, 3, 2, 0, 0, // row 6
    0, 0, 2, 3, 1, 0, // row 7
    0, 1, 3, 2, 0, 0, // row 8
    0, 0, 2, 3, 1, 0, // row 9
    0, 1, 3, 2, 0, 0, // row 10
    0, 0, 0, 0, 0, 0, // row 11
};
const uint8_t table_dames_finale[73] = {
    0,                      // wall slot
    0,  0,  0,  0,  0,  25, // row 0
    0,  0,  0,  0,  0,  25, // row 1
    0,  10, 10, 10, 25, 0,  // row 2
    0,  10, 10, 15, 25, 0,  // row 3
    0,  10, 15, 25, 10, 0,  // row 4
    0,  10, 15, 25, 10, 0,  // row 5
    0,  10, 25, 15, 10, 0,  // row 6
    0,  10, 25, 15, 10, 0,  // row 7
    0,  25, 15, 10, 10, 0,  // row 8
    0,  25, 15, 10, 10, 0,  // row 9
    25, 0,  0,  0,  0,  0,  // row 10
    99, 0,  0,  0,  0,  0,  // row 11
};

namespace {
inline int oriente(uint8_t code, int s) {
    return code == PION_BLANC ? 73 - s : s;
}

// Index of the table (and of its tempo weight) for a number of men and the variant flags.
int indice_table(int pions) {
    const int8_t* seuils = parametres_evaluation.seuils_phase;
    if (pions > seuils[0]) return variante_1 ? 4 : variante_2 ? 6 : 0;
    if (pions > seuils[1]) return variante_1 ? 5 : variante_2 ? 7 : 1;
    if (pions > seuils[2]) return 2;
    return 3;
}

// Men on the listed squares; a square outside the board is ignored rather than read.
int compter_variante(int type) {
    int n = 0;
    for (int k = 0; k < 7; ++k) {
        int sb = parametres_evaluation.cases_blanches_variante[type][k];
        int sn = parametres_evaluation.cases_noires_variante[type][k];
        if (sb >= 1 && sb <= NB_CASES && damier[sb] == PION_BLANC) ++n;
        if (sn >= 1 && sn <= NB_CASES && damier[sn] == PION_NOIR) ++n;
    }
    return n;
}

// Endings that are drawn far more often than the material says, and the divisor that says so.
int diviseur_finale(int wm, int bm, int wk, int bk) {
    if (wm == 0 && bm == 0 && wk + bk == 4) return 8;
    if (wm < 3 && bm == 0 && wk == 1 && bk == 1) return 8;
    if (wm == 0 && bm < 3 && wk == 1 && bk == 1) return 8;
    if (wm == 1 && bm == 0 && wk == 2 && bk == 1) return 8;
    if (wm == 0 && bm == 1 && wk == 2 && bk == 1) return 8;
    if (wm == 0 && bm == 1 && wk == 1 && bk == 2) return 8;
    if (wm == 1 && bm == 0 && wk == 1 && bk == 2) return 8;
    if (wm == 2 && bm == 1 && wk == 1 && bk == 1) return 4;
    if (wm == 1 && bm == 2 && wk == 1 && bk == 1) return 4;
    if (wm <= 1 && bm <= 1 && wk == 2 && bk == 1) return 4;
    if (wm <= 1 && bm <= 1 && wk == 1 && bk == 2) return 4;
    return 1;
}

inline int16_t score_statique(int32_t n) {
    return static_cast<int16_t>(std::clamp(n, -SCORE_STATIQUE_MAX, SCORE_STATIQUE_MAX));
}
} // namespace

void choisir_table_phase() {
    recompter_pieces();
    const int pions = nombre_pieces[PION_BLANC] + nombre_pieces[PION_NOIR];
    const int8_t* seuils = parametres_evaluation.seuils_phase;
    phase_partie = pions > seuils[0]   ? PHASE_DEBUT
                   : pions > seuils[1] ? PHASE_MILIEU
                   : pions > seuils[2] ? PHASE_PREFINALE
                                       : PHASE_FINALE;
    if (phase_partie <= PHASE_MILIEU) {
        variante_1 = compter_variante(0) > 8;
        variante_2 = !variante_1 && compter_variante(1) > 8;
    }
    static constexpr int tables_phase[4][3] = {{0, 4, 6}, {1, 5, 7}, {2, 2, 2}, {3, 3, 3}};
    const int k = tables_phase[phase_partie][variante_1 ? 1 : variante_2 ? 2 : 0];
    std::memcpy(table_pions, parametres_evaluation.tables_cases[k], sizeof table_pions);
}

int32_t calculer_somme_cases(uint8_t camp) {
    const int wm = nombre_pieces[PION_BLANC], wk = nombre_pieces[DAME_BLANCHE];
    const int bm = nombre_pieces[PION_NOIR], bk = nombre_pieces[DAME_NOIRE];
    const int dames_camp = camp == NOIRS ? bk : wk;
    const int dames_autre = camp == NOIRS ? wk : bk;
    if (wm < 5 && bm < 5 && dames_camp == 1 && dames_autre > 2) {
        // The lone king must hold the long diagonal.
        std::memcpy(table_dames, table_dames_finale, sizeof table_dames);
    } else {
        std::memset(table_dames, 1, sizeof table_dames);
        table_dames[0] = 0;
        table_dames[1] = table_dames[7] = table_dames[66] = table_dames[72] = 0;
        if (wm == 0 && bm == 0 && ((wk == 4 && bk == 1) || (wk == 1 && bk == 4))) {
            table_dames[1] = table_dames[7] = 40;
            table_dames[14] = table_dames[20] = 10;
        }
    }
    int32_t somme = 0;
    for (int s = 1; s <= NB_CASES; ++s) {
        switch (damier[s]) {
        case PION_NOIR: somme += table_pions[s]; break;
        case PION_BLANC: somme -= table_pions[73 - s]; break;
        case DAME_NOIRE: somme += table_dames[s]; break;
        case DAME_BLANCHE: somme -= table_dames[s]; break;
        default: break;
        }
    }
    return camp == NOIRS ? somme : -somme;
}

int32_t calculer_avance(uint8_t camp) {
    int32_t somme = 0;
    for (int s = 1; s <= NB_CASES; ++s) {
        if (damier[s] == PION_NOIR)
            somme += rangee_case[s];
        else if (damier[s] == PION_BLANC)
            somme -= rangee_case[73 - s];
    }
    return camp == NOIRS ? somme : -somme;
}

void compter_zones(uint8_t camp) {
    etat_evaluation = TEtatEvaluation{};
    const uint8_t pion_camp = pion_du_camp(camp);
    for (int s = 1; s <= NB_CASES; ++s) {
        const uint8_t code = damier[s];
        if (code != PION_BLANC && code != PION_NOIR) continue;
        const int o = oriente(code, s);
        if (code == pion_camp) {
            ++etat_evaluation.zones_camp[zone_case[o]];
            etat_evaluation.centre_camp += poids_case[o];
        } else {
            ++etat_evaluation.zones_adverse[zone_case[o]];
            etat_evaluation.centre_adverse += poids_case[o];
        }
    }
}

int16_t evaluer_position(uint8_t camp, int16_t alpha, int16_t beta) {
    const int wm = nombre_pieces[PION_BLANC], wk = nombre_pieces[DAME_BLANCHE];
    const int bm = nombre_pieces[PION_NOIR], bk = nombre_pieces[DAME_NOIRE];
    const int pieces = wm + wk + bm + bk;
    const int pions = wm + bm;
    const int8_t* seuils = parametres_evaluation.seuils_phase;
    const bool ply_impair = (profondeur & 1) != 0;

    const int base = pieces > seuils[0] ? 260 : pieces > seuils[1] ? 290 : pieces > seuils[2] ? 310 : 330;
    valeur_dame = 2 * base + (wk + bk == 1 ? 30 : 0);

    int32_t materiel = (wm - bm) * valeur_pion + (wk - bk) * valeur_dame;
    if (camp == NOIRS) materiel = -materiel;

    // The material alone settles the node when it lies far outside the window.
    if (ply_impair ? materiel <= alpha - MARGE_PARESSEUSE : materiel >= beta + MARGE_PARESSEUSE)
        return score_statique(materiel);

    const TVuesBlancs vues = vues_blancs(camp);
    const int v = evaluer_motifs(camp, vues);

    int32_t n = 2 * somme_cases;
    n += parametres_evaluation.temps_avance[indice_table(pions)] * somme_avance;

    const TEtatEvaluation& e = etat_evaluation;
    if (pieces > seuils[2]) {
        n += 5 * (e.centre_camp - e.centre_adverse) + 8 * (std::abs(e.zones_adverse[1] - e.zones_adverse[2]) -
                                                           std::abs(e.zones_camp[1] - e.zones_camp[2]));
        n = std::clamp(n, -45, 45);
    }

    if (pieces > seuils[0]) {
        // Defenders of a wing against the invaders of the same wing, 15 a man.
        int d = e.zones_camp[1] - e.zones_adverse[4];
        if (d < 0) n += 15 * d;
        d = e.zones_camp[2] - e.zones_adverse[3];
        if (d < 0) n += 15 * d;
        d = e.zones_camp[4] - e.zones_adverse[1];
        if (d > 0) n += 15 * d;
        d = e.zones_camp[3] - e.zones_adverse[2];
        if (d > 0) n += 15 * d;
    }

    if (phase_partie < PHASE_FINALE) n += evaluer_formations(camp, vues);
    if (v > -9 && v < 9) n += evaluer_structure(camp, vues);

    if (profondeur > 2 && derniere_arrivee >= 1 && derniere_arrivee <= NB_CASES) {
        // The piece just moved stands where an enemy piece of its kind can take it. The four lines
        // are read without a branch each: which one holds is not predictable.
        const int t = derniere_arrivee;
        const int code = damier[t];
        const int ennemi = code == VIDE ? -1 : code <= DAME_BLANCHE ? code + 2 : code - 2;
        bool prise = false;
        for (int i = 0; i < 4; ++i) {
            const int devant = voisins[i][t], derriere = voisins[3 - i][t];
            prise |=
                (devant != 0) & (derriere != 0) & (damier[devant] == VIDE) & (damier[derriere] == ennemi);
        }
        if (prise) n += ply_impair ? -100 : 100;
    }

    n = std::clamp(n, -170, 170);
    n += v;

    if (wm == 1 && bm == 1 && ((wk == 2 && bk == 1) || (wk == 1 && bk == 2))) n += 25 * somme_avance;

    if (phase_partie == PHASE_FINALE) {
        // Moving a man in the ending is progress for the side that moves it.
        if (piece_coup_racine == PION_NOIR)
            n += camp == NOIRS ? 30 : -30;
        else if (piece_coup_racine == PION_BLANC)
            n += camp == BLANCS ? 30 : -30;
    }

    n += materiel;

    if (n >= SCORE_GAIN_FORCE || n <= -SCORE_GAIN_FORCE || pieces > 5 || wk == 0 || bk == 0)
        return score_statique(n);
    return score_statique(n / diviseur_finale(wm, bm, wk, bk));
}

int16_t evaluer_statique(uint8_t camp) {
    // A handler may ask while a search runs: the search's sums, king table and ply stay its own.
    const TGardeEtatMoteur etat_recherche;
    profondeur = 2;
    somme_cases = calculer_somme_cases(camp);
    somme_avance = calculer_avance(camp);
    compter_zones(camp);
    return evaluer_position(camp, -SCORE_INFINI, SCORE_INFINI);
}
