// The legal moves of a given position, listed while the engine's lists and board belong to
// someone else.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/damier.h"
#include "engine/generation.h"
#include "engine/recherche.h"
#include "game/coups_position.h"

namespace {

// Every engine global the listing could disturb, as bytes.
struct TInstantaneMoteur {
    TDamier d;
    int8_t prof;
    uint16_t nb[NB_LISTES];
    TCoup* listes[NB_LISTES];
    TCoup racine[4], pli2[4];
    uint8_t prises_max, depart_prise, pion, dame, suivre;
    uint8_t chemin[sizeof chemin_prise];
    int32_t iteration;

    static TInstantaneMoteur prendre() {
        TInstantaneMoteur m;
        std::memset(&m, 0, sizeof m);
        m.d = damier;
        m.prof = profondeur;
        std::memcpy(m.nb, nb_coups, sizeof nb_coups);
        std::memcpy(m.listes, listes_coups, sizeof listes_coups);
        std::memcpy(m.racine, listes_coups[1], sizeof m.racine);
        std::memcpy(m.pli2, listes_coups[2], sizeof m.pli2);
        m.prises_max = nb_prises_max;
        m.depart_prise = case_depart_prise;
        m.pion = pion_adverse;
        m.dame = dame_adverse;
        m.suivre = suivre_variation;
        std::memcpy(m.chemin, chemin_prise, sizeof chemin_prise);
        m.iteration = profondeur_iteration;
        return m;
    }
    bool operator==(const TInstantaneMoteur& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

} // namespace

TEST(CoupsPosition, ListeLaPositionDonneeSansToucherAuMoteur) {
    if (!bloc_coups) allouer_listes_coups();
    // A search in the middle of a line: its own board, lists, counts and capture path.
    std::memset(&damier, VIDE, sizeof damier);
    damier[0] = CASE_BORD;
    damier[40] = PION_BLANC;
    profondeur = 5;
    for (int p = 1; p < NB_LISTES; ++p) nb_coups[p] = static_cast<uint16_t>(p + 3);
    std::memset(listes_coups[1], 0x5a, 4 * sizeof(TCoup));
    std::memset(listes_coups[2], 0xa5, 4 * sizeof(TCoup));
    nb_prises_max = 3;
    std::memset(chemin_prise, 7, sizeof chemin_prise);
    suivre_variation = 1;
    profondeur_iteration = 9;
    const TInstantaneMoteur avant = TInstantaneMoteur::prendre();

    // The shown position: White's man on 44 must take 38 and 27 (a capture of two, landing on
    // 22); Black must take it with 38.
    TDamier montre{};
    montre[44] = PION_BLANC;
    montre[38] = PION_NOIR;
    montre[27] = PION_NOIR;
    montre[5] = PION_NOIR;
    TCoupsPosition c = coups_position(montre, BLANCS);
    EXPECT_TRUE(avant == TInstantaneMoteur::prendre());
    ASSERT_EQ(c.nb, 1);
    EXPECT_EQ(c.nb_prises_max, 2);
    EXPECT_EQ(c.coups[0].depart, 44);
    EXPECT_EQ(c.coups[0].arrivee, 22);
    c = coups_position(montre, NOIRS);
    ASSERT_EQ(c.nb, 1);
    EXPECT_EQ(c.nb_prises_max, 1);
    EXPECT_EQ(c.coups[0].arrivee, 49);
    TDamier vide{};
    EXPECT_EQ(coups_position(vide, BLANCS).nb, 0);
    EXPECT_TRUE(avant == TInstantaneMoteur::prendre());
    EXPECT_EQ(nombre_pieces_position(montre), 4);
}

TEST(CoupsPosition, MemeNombreQueLaListeDuJeu) {
    if (!bloc_coups) allouer_listes_coups();
    TDamier depart{};
    for (int s = 1; s <= NB_CASES; ++s) depart[s] = s <= 30 ? PION_NOIR : s >= 43 ? PION_BLANC : VIDE;
    for (int camp : {BLANCS, NOIRS}) {
        damier = depart;
        const uint16_t n = lister_coups_legaux(camp);
        EXPECT_EQ(coups_position(depart, camp).nb, n);
    }
    EXPECT_EQ(nombre_pieces_position(depart), 60);
}
