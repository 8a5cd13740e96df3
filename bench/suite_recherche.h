// The positions the search is timed on (bench_suite) and pinned on (test_recherche_figee), with
// the names both report: the opening, middle games and endings. One list, so that the figures the
// benchmark gives and the ones the test holds speak of the same positions.
#pragma once

#include "engine/apprentissage.h"
#include "engine/evaluation.h"
#include "engine/generation.h"
#include "engine/hachage.h"
#include "engine/ordre.h"
#include "engine/partie.h"
#include "engine/recherche.h"

#include <cstring>

struct TPositionRecherche {
    const char* nom;
    const char* position;
};

namespace suite_recherche {

inline constexpr TPositionRecherche depart{"depart", "W:W43-72:B1-30"};
inline constexpr TPositionRecherche milieu_52{
    "milieu_52", "W:W31,35,37,40,43,46,48,50,51,53,55-65,68-72:B1-5,8-12,14-16,18-24,26,27,32,33,36,42"};
inline constexpr TPositionRecherche milieu_42{
    "milieu_42", "W:W35,43,45,46,50-55,57-59,62-65,68-70,72:B1,3-5,8-11,15,16,21-23,25-27,30,32,33,36,42"};
inline constexpr TPositionRecherche milieu_32{
    "milieu_32", "W:W40,42,45,46,51,52,54-58,62,63,66,69,70:B3,4,9,10,12,13,15,16,20-22,26-28,37,44"};
inline constexpr TPositionRecherche prefinale_28{
    "prefinale_28", "W:W29,30,40,45-47,50,51,53,55-58,63:B10,14-16,22,27,28,31-34,37,38,49"};
inline constexpr TPositionRecherche finale_pions_dames{"finale_pions_dames",
                                                       "B:W13,K17,24,51,57,58,63:B10,15,16,22,27,K42,60"};
inline constexpr TPositionRecherche finale_dames{"finale_dames", "W:WK14,K19,22,55:BK36,K59,29,39"};

// Forgets what earlier searches left (table, learned positions, root notes, record), so that each
// search runs as the first one of a fresh program would.
inline void oublier_recherches() {
    vider_hachage();
    std::memset(positions_apprises, 0, sizeof positions_apprises);
    std::memset(racine_depart, 0, sizeof racine_depart);
    std::memset(racine_arrivee, 0, sizeof racine_arrivee);
    std::memset(notes_racine, 0, sizeof notes_racine);
    std::memset(historique, 0, sizeof historique);
    demi_coup = nb_demi_coups = 0;
    score_racine = 0;
    suivre_variation = 0;
    coup_hachage = {0, 0};
    profondeur_iteration = 0;
    variante_1 = variante_2 = 0;
    piece_coup_racine = 0;
}

} // namespace suite_recherche
