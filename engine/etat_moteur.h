// The engine's working state: the globals that the make-move, the generator and the evaluation
// change as they work, beside the tables they fill (move lists, transposition table, killers,
// principal variation, learned positions) and the results they give (scores, moves, counts). One
// description, saved and put back by one pair of functions, so that a global added to the engine
// is kept in this one list.
#pragma once
#include "engine/damier.h"
#include "engine/donnees_evaluation.h"
#include "engine/ensembles.h"
#include "engine/etat_recherche.h"
#include "engine/ordre.h"

#include <cstdint>

// What a move changes, and the search's path counters. A search node copies it before its moves
// and puts it back after each one; the root keeps it for every iteration.
struct TEtatPosition {
    TDamier damier;
    uint8_t nombre_pieces[5];
    TEtatEvaluation evaluation;
    uint8_t coups_calmes, nb_prises_coup, nb_prises_max;
    int16_t prolongation;
    int32_t somme_cases, somme_avance, reduction_racine, bilan_materiel;
    uint32_t cle_index, cle_verrou;
    TEnsemblesCodes ensembles;
};
void sauver_etat_position(TEtatPosition& e);
void restaurer_etat_position(const TEtatPosition& e);

// All of it: the position's part, and what a generation or an evaluation uses beside it (the ply
// and its lists, the capture search's working values, the switches of the ordering, the king
// table of the root). A handler that lists moves or scores a board while a search runs keeps the
// search's state in it.
struct TEtatMoteur {
    TEtatPosition position;
    int8_t profondeur;
    TCoup* listes_coups[NB_LISTES];
    uint16_t nb_coups[NB_LISTES];
    uint8_t chemin_prise[PRISES_MAX + 3];
    uint8_t case_depart_prise, pion_adverse, dame_adverse;
    uint8_t suivre_variation;
    int32_t profondeur_iteration;
    TCoupHachage coup_hachage;
    uint8_t table_dames[TAILLE_DAMIER];
};
void sauver_etat_moteur(TEtatMoteur& e);
void restaurer_etat_moteur(const TEtatMoteur& e);

// The engine's state as it was when the guard was made, put back when it goes.
class TGardeEtatMoteur {
public:
    TGardeEtatMoteur() { sauver_etat_moteur(etat_); }
    ~TGardeEtatMoteur() { restaurer_etat_moteur(etat_); }
    TGardeEtatMoteur(const TGardeEtatMoteur&) = delete;
    TGardeEtatMoteur& operator=(const TGardeEtatMoteur&) = delete;

private:
    TEtatMoteur etat_;
};
