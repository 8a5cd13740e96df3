#include "game/socle/partie_en_cours.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "engine/damier.h"
#include "forms/unit1.h"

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

void permettre_navigation(TForm1* f, bool permise) {
    // The menus' rule runs after every dispatch: only a change is written.
    for (TMenuItem* m : {f->Reprendrecoups1, f->Avancercoups1, f->Reveniraudbut1, f->Allerlafin1})
        if (bool(m->Enabled) != permise) m->Enabled = permise;
    for (TSpeedButton* b : {f->SpeedButton1, f->SpeedButton2, f->SpeedButton4, f->SpeedButton5})
        if (bool(b->Enabled) != permise) b->Enabled = permise;
}

bool navigation_permise(TForm1* f) {
    return f->Reprendrecoups1->Enabled;
}

namespace {

// What makes a record's half-move: squares 1..72, then the captures and the move's from and to
// squares, which follow them in the record. The wall byte (a loaded file brings its own), the
// clocks and the names are no part of it.
constexpr size_t OCTETS_DEMI_COUP = NB_CASES + 3;
static_assert(offsetof(TInstantane, arrivee) + 1 - (offsetof(TInstantane, cases) + 1) == OCTETS_DEMI_COUP);

uint8_t partie_analysee[NB_INSTANTANES][OCTETS_DEMI_COUP];
int32_t nb_demi_coups_analyses = -1; // none

const uint8_t* octets_demi_coup(int32_t n) {
    return historique[n].cases + 1;
}

// The last record a game of n half-moves holds (longer games go on past the record).
int32_t dernier_record(int32_t n) {
    return std::min(n, NB_INSTANTANES - 1);
}

} // namespace

void garder_partie_analysee() {
    nb_demi_coups_analyses = nb_demi_coups < 0 ? 0 : nb_demi_coups;
    for (int32_t n = 0; n <= dernier_record(nb_demi_coups_analyses); ++n)
        std::memcpy(partie_analysee[n], octets_demi_coup(n), OCTETS_DEMI_COUP);
}

bool partie_analysee_remplacee() {
    if (nb_demi_coups_analyses < 0) return false;
    if (nb_demi_coups != nb_demi_coups_analyses) return true;
    for (int32_t n = 0; n <= dernier_record(nb_demi_coups_analyses); ++n)
        if (std::memcmp(partie_analysee[n], octets_demi_coup(n), OCTETS_DEMI_COUP) != 0) return true;
    return false;
}

void oublier_partie_analysee() {
    nb_demi_coups_analyses = -1;
}

int32_t& pieces_au_demi_coup(int32_t n) {
    return nb_pieces_demi_coup[(n < 0 ? 0 : n) % NB_INSTANTANES];
}

void oublier_pieces_demi_coup() {
    std::fill(std::begin(nb_pieces_demi_coup), std::end(nb_pieces_demi_coup), 0);
}
