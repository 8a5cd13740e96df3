#include "game/socle/partie_en_cours.h"

#include <algorithm>
#include <iterator>

uint8_t mode_partie = 0;
int32_t etat_partie = EN_COURS;
int32_t points_blancs = 0;
int32_t points_noirs = 0;
int32_t rang_blancs = 0;
int32_t rang_noirs = 0;
uint8_t niveau = 5;
int32_t nb_minutes = 3;
uint8_t session_apprentissage = 0;
int16_t scores_analyse[NB_INSTANTANES];
int32_t nb_pieces_demi_coup[NB_INSTANTANES];

int32_t& pieces_au_demi_coup(int32_t n) {
    return nb_pieces_demi_coup[(n < 0 ? 0 : n) % NB_INSTANTANES];
}

void oublier_pieces_demi_coup() {
    std::fill(std::begin(nb_pieces_demi_coup), std::end(nb_pieces_demi_coup), 0);
}
