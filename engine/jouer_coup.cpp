/*
 * Makes one move of the search's list in place, updating the square sets, both hash keys and the
 * root side's material and square sums as each piece leaves, is taken or arrives, so that they
 * keep describing damier. The mover leaves first, then each taken piece goes, then the mover lands
 * with its final code, crowning included. cle_index_apres repeats the index-key steps on a copy
 * without touching the board.
 */
#include "engine/jouer_coup.h"

#include "engine/cles.h"
#include "engine/damier.h"
#include "engine/donnees_evaluation.h"
#include "engine/etat_recherche.h"
#include "engine/generation.h"
#include "engine/hachage.h"

int32_t bilan_materiel = 0;
int16_t prolongation = 0;
uint8_t nb_prises_coup = 0;
TEnsemblesCodes ensembles_moteur{};

namespace {
// The men's tables are laid out from Black's side.
inline int oriente(uint8_t code, int s) {
    // A white man reads the mirrored entry: on square 14 it uses entry 59.
    return code == PION_NOIR ? s : 73 - s;
}
inline bool est_blanc(uint8_t code) {
    return code <= DAME_BLANCHE;
}

// A man of `code` leaves (signe -1) or reaches (+1) square s: its share of the men-only sums.
inline void compter_pion(uint8_t code, int s, int signe, bool propre) {
    const int o = oriente(code, s);
    TEtatEvaluation& e = etat_evaluation;
    // The root side's men add to somme_cases and somme_avance and the opponent's subtract from
    // them, while the zone and centre counts are kept per side and so always move by signe.
    if (propre) {
        somme_cases += signe * table_pions[o];
        somme_avance += signe * rangee_case[o];
        e.zones_camp[zone_case[o]] += static_cast<uint8_t>(signe);
        e.centre_camp += static_cast<uint8_t>(signe * poids_case[o]);
    } else {
        somme_cases -= signe * table_pions[o];
        somme_avance -= signe * rangee_case[o];
        e.zones_adverse[zone_case[o]] += static_cast<uint8_t>(signe);
        e.centre_adverse += static_cast<uint8_t>(signe * poids_case[o]);
    }
}
} // namespace

void jouer_coup(int index) {
    const TCoup& coup = listes_coups[profondeur][index];
    const int f = coup.depart, t = coup.arrivee;
    const uint8_t q = damier[f];
    const bool blancs_racine = camp_racine == BLANCS;
    TEnsemble* const ens = ensembles_moteur.code;
    if (q <= DAME_NOIRE) ens[q] ^= bit_case(f);
    ens[VIDE] |= bit_case(f);

    // The mover's key is removed at its departure here and added back at the arrival with its
    // final code, so a crowned man is keyed as a king.
    cle_index ^= cles_index[indice_cle(q, f)];
    cle_verrou ^= cles_verrou[indice_cle(q, f)];

    const bool propre = est_blanc(q) == blancs_racine;
    if (q == PION_BLANC || q == PION_NOIR) {
        compter_pion(q, f, -1, propre);
        compter_pion(q, t, +1, propre);
    } else {
        const int d = table_dames[t] - table_dames[f];
        somme_cases += propre ? d : -d;
    }
    // The departure is emptied before the arrival is written, so a capture that ends on its own
    // starting square still leaves the piece there.
    damier[f] = VIDE;

    // The count is nb_prises_coup, set for the whole list, not coup.nb_prises, so it must match
    // the list's moves.
    for (int k = 0; k < nb_prises_coup; ++k) {
        const int s = coup.prises[k];
        const uint8_t p = damier[s];
        cle_index ^= cles_index[indice_cle(p, s)];
        cle_verrou ^= cles_verrou[indice_cle(p, s)];
        const bool sien = est_blanc(p) == blancs_racine;
        if (p == PION_BLANC || p == PION_NOIR) {
            compter_pion(p, s, -1, sien);
            bilan_materiel += sien ? -1 : 1;
        } else {
            somme_cases += sien ? -table_dames[s] : table_dames[s];
            bilan_materiel += sien ? -3 : 3;
        }
        --nombre_pieces[p];
        damier[s] = VIDE;
        if (p <= DAME_NOIRE) ens[p] ^= bit_case(s);
        ens[VIDE] |= bit_case(s);
    }

    damier[t] = q;
    damier[0] = CASE_BORD;

    uint8_t final = q;
    if (code_a_l_arrivee(q, t) != q) {
        const uint8_t dame = code_a_l_arrivee(q, t);
        --nombre_pieces[q];
        // The first king of a side near the horizon, material about even for that colour.
        const bool dans_bilan = q == PION_BLANC ? bilan_materiel >= 0 && bilan_materiel <= 4
                                                : bilan_materiel >= -4 && bilan_materiel <= 0;
        // Example: with profondeur_iteration 10, no captures on the path and no root reduction,
        // the extension is granted at ply 9 (9 > 8) but not at ply 8.
        if (nombre_pieces[dame] == 0 && dans_bilan &&
            profondeur - prises_sur_chemin[profondeur + 1] - reduction_racine > profondeur_iteration - 2)
            prolongation = 2;
        // The man leaves the men-only sums as if taken; the king takes its own square value.
        compter_pion(q, t, -1, propre);
        somme_cases += propre ? table_dames[t] : -table_dames[t];
        // A man worth 1 becoming a king worth 3 moves the balance by 2.
        bilan_materiel += propre ? 2 : -2;
        damier[t] = dame;
        ++nombre_pieces[dame];
        final = dame;
    }

    ens[VIDE] &= ~bit_case(t);
    if (final <= DAME_NOIRE) ens[final] |= bit_case(t);
    cle_index ^= cles_index[indice_cle(final, t)];
    cle_verrou ^= cles_verrou[indice_cle(final, t)];
    derniere_arrivee = static_cast<uint8_t>(t);
    // The child probes this slot first thing: the miss is paid while the child starts.
    annoncer_case_hachage(cle_index);
}

// Only the index key is derived, from coup.nb_prises and the taken pieces still on damier,
// crowning through code_a_l_arrivee as jouer_coup does.
uint32_t cle_index_apres(const TCoup& coup) {
    const int f = coup.depart, t = coup.arrivee;
    const uint8_t q = damier[f];
    uint32_t k = cle_index ^ cles_index[indice_cle(q, f)];
    for (int i = 0; i < coup.nb_prises; ++i)
        k ^= cles_index[indice_cle(damier[coup.prises[i]], coup.prises[i])];
    return k ^ cles_index[indice_cle(code_a_l_arrivee(q, t), t)];
}
