#include "game/coups_position.h"

#include <algorithm>
#include <iterator>

#include "engine/generation.h"
#include "engine/recherche.h"

namespace {

// A ply the generator fills without ordering when profondeur_iteration is 0: neither the root's
// ordering (ply 1) nor the killer tables are consulted.
constexpr int8_t PLI_LIBRE = 2;

TCoup liste_propre[COUPS_MAX];

// What the generator writes, kept for the time of one listing.
class TGardeGeneration {
public:
    TGardeGeneration()
        : damier_(damier), profondeur_(profondeur), nb_coups_(nb_coups[PLI_LIBRE]),
          liste_(listes_coups[PLI_LIBRE]), nb_prises_max_(nb_prises_max),
          case_depart_prise_(case_depart_prise), pion_adverse_(pion_adverse), dame_adverse_(dame_adverse),
          suivre_variation_(suivre_variation), profondeur_iteration_(profondeur_iteration) {
        std::copy(std::begin(chemin_prise), std::end(chemin_prise), chemin_prise_);
    }
    ~TGardeGeneration() {
        damier = damier_;
        profondeur = profondeur_;
        nb_coups[PLI_LIBRE] = nb_coups_;
        listes_coups[PLI_LIBRE] = liste_;
        nb_prises_max = nb_prises_max_;
        case_depart_prise = case_depart_prise_;
        pion_adverse = pion_adverse_;
        dame_adverse = dame_adverse_;
        suivre_variation = suivre_variation_;
        profondeur_iteration = profondeur_iteration_;
        std::copy(std::begin(chemin_prise_), std::end(chemin_prise_), chemin_prise);
    }
    TGardeGeneration(const TGardeGeneration&) = delete;
    TGardeGeneration& operator=(const TGardeGeneration&) = delete;

private:
    TDamier damier_;
    int8_t profondeur_;
    uint16_t nb_coups_;
    TCoup* liste_;
    uint8_t nb_prises_max_, case_depart_prise_, pion_adverse_, dame_adverse_, suivre_variation_;
    int32_t profondeur_iteration_;
    uint8_t chemin_prise_[std::size(chemin_prise)];
};

} // namespace

TCoupsPosition coups_position(const TDamier& position, int camp) {
    TGardeGeneration garde;
    damier = position;
    damier[0] = CASE_BORD;
    profondeur = PLI_LIBRE;
    listes_coups[PLI_LIBRE] = liste_propre;
    suivre_variation = 0;
    profondeur_iteration = 0;
    const uint16_t n = generer_coups(camp == NOIRS ? NOIRS : BLANCS);
    return {n, nb_prises_max, liste_propre};
}

int nombre_pieces_position(const TDamier& position) {
    int n = 0;
    for (int s = 1; s <= NB_CASES; ++s)
        if (position[s] >= PION_BLANC && position[s] <= DAME_NOIRE) ++n;
    return n;
}
