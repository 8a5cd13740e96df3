/*
 * Saves the engine's globals into a TEtatPosition or TEtatMoteur and writes them back. Each global
 * is paired with its field once: apparier pairs the position's part, and apparier_reste pairs the
 * rest. Saving and restoring hand these same pairings a copy lambda pointing one way or the other,
 * so both directions always cover the same fields.
 */
#include "engine/etat_moteur.h"

#include "engine/cles.h"
#include "engine/generation.h"
#include "engine/jouer_coup.h"

#include <cstring>
#include <type_traits>

namespace {

// Arrays cannot be assigned, so they are copied byte for byte; both sides share type T, so sizes
// match. listes_coups copies its pointers, not the lists they point to.
template <class T> void copier(T& vers, const T& depuis) {
    if constexpr (std::is_array_v<T>)
        std::memcpy(&vers, &depuis, sizeof vers);
    else
        vers = depuis;
}

// Each global of the state with its copy in e: f(copy, global). Saving and restoring both walk
// these lists, so that neither forgets what the other keeps.
template <class E, class F> void apparier(E& e, F f) {
    f(e.damier, damier);
    f(e.nombre_pieces, nombre_pieces);
    f(e.evaluation, etat_evaluation);
    f(e.coups_calmes, coups_calmes);
    f(e.nb_prises_coup, nb_prises_coup);
    f(e.nb_prises_max, nb_prises_max);
    f(e.prolongation, prolongation);
    f(e.somme_cases, somme_cases);
    f(e.somme_avance, somme_avance);
    f(e.reduction_racine, reduction_racine);
    f(e.bilan_materiel, bilan_materiel);
    f(e.cle_index, cle_index);
    f(e.cle_verrou, cle_verrou);
    f(e.ensembles, ensembles_moteur);
}

// Fields outside the position's part, reached only through the engine-wide pair of functions.
template <class E, class F> void apparier_reste(E& e, F f) {
    f(e.profondeur, profondeur);
    f(e.listes_coups, listes_coups);
    f(e.nb_coups, nb_coups);
    f(e.chemin_prise, chemin_prise);
    f(e.case_depart_prise, case_depart_prise);
    f(e.pion_adverse, pion_adverse);
    f(e.dame_adverse, dame_adverse);
    f(e.suivre_variation, suivre_variation);
    f(e.profondeur_iteration, profondeur_iteration);
    f(e.coup_hachage, coup_hachage);
    f(e.table_dames, table_dames);
}

constexpr auto sauver = [](auto& copie, const auto& global) { copier(copie, global); };
constexpr auto restaurer = [](const auto& copie, auto& global) { copier(global, copie); };

} // namespace

void sauver_etat_position(TEtatPosition& e) {
    apparier(e, sauver);
}
// With e const, E deduces as const, so only restaurer, which reads the copy, fits here.
void restaurer_etat_position(const TEtatPosition& e) {
    apparier(e, restaurer);
}

void sauver_etat_moteur(TEtatMoteur& e) {
    sauver_etat_position(e.position);
    apparier_reste(e, sauver);
}
void restaurer_etat_moteur(const TEtatMoteur& e) {
    restaurer_etat_position(e.position);
    apparier_reste(e, restaurer);
}
