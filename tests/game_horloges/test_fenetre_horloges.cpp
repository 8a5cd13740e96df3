/*
 * Tests the clock display, the timer tick, pause, zeroing, and the forfeit on time, all against
 * the hand-set test clock essai::heure. The Horloges fixture makes both sides human and zeroes the
 * clocks, which also starts each side's turn at the current test time. A tick shows the side to
 * move's total plus the time elapsed since its turn began, and it leaves the total itself
 * unchanged. The forfeit checks call forfeit_temps and limite_forfait directly, without a window.
 */
#include <string>

#include "engine/damier.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "game/boucle_jeu.h"
#include "game/fin_partie.h"
#include "game/horloges.h"
#include "tests/game_horloges/fenetre.h"

namespace {

class Horloges : public Fenetre {
protected:
    void SetUp() override {
        Fenetre::SetUp();
        // Two people play: the tick runs for either side to move.
        f->Humaincontrehumain1->Checked = true;
        // Zeroing sets both turn starts to the current test time, 1000, which the tick tests count
        // from.
        f->Horlogeszro1->Click();
        tour_ordinateur = 0;
        // No search under way nor given up (a game loaded by an earlier test leaves that flag up).
        reflexion_adverse = 0;
        recherche_annulee = 0;
        trait = BLANCS;
    }
    void TearDown() override {
        // Puts the computer flag down so that later tests do not inherit it.
        tour_ordinateur = 0;
        Fenetre::TearDown();
    }
    std::string blanc() const {
        return f->minblanc->Caption.get().str() + ":" + f->secblanc->Caption.get().str();
    }
    std::string noir() const {
        return f->minnoir->Caption.get().str() + ":" + f->secnoir->Caption.get().str();
    }
};

// Minutes are not capped at 60: 4510 = 75 × 60 + 10 shows "75:10". Seconds always take two digits.
TEST_F(Horloges, DisplayFormatOnBothBoards) {
    const struct {
        int32_t v;
        const char* texte;
    } cas[] = {{0, "0:00"}, {9, "0:09"}, {59, "0:59"}, {65, "1:05"}, {600, "10:00"}, {4510, "75:10"}};
    for (const auto& c : cas) {
        afficher_temps(f, c.v);
        EXPECT_EQ(blanc(), c.texte);
        EXPECT_EQ(f->minblanc3d->Caption.get().str() + ":" + f->secblanc3d->Caption.get().str(), c.texte);
        EXPECT_EQ(horloge_blancs.total, c.v);
        EXPECT_EQ(horloge_blancs.minutes * 60 + horloge_blancs.secondes, c.v);
    }
    trait = NOIRS;
    afficher_temps(f, 65);
    EXPECT_EQ(noir(), "1:05");
    EXPECT_EQ(f->minnoir3d->Caption.get().str() + ":" + f->secnoir3d->Caption.get().str(), "1:05");
    // Thinking on the opponent's time never touches the clocks.
    reflexion_adverse = 1;
    afficher_temps(f, 300);
    EXPECT_EQ(noir(), "1:05");
    EXPECT_EQ(horloge_noirs.total, 65);
}

TEST_F(Horloges, TickRunsTheClockOfTheSideToMoveFromItsTotal) {
    // White's total is 20 and 45 s pass after the turn start, so the tick shows 20 + 45 = 65 s,
    // which is "1:05".
    horloge_blancs.total = 20;
    essai::heure += 45;
    f->Timer1->DoTimer();
    EXPECT_EQ(blanc(), "1:05");
    EXPECT_EQ(temps_en_cours_blancs, 65);
    EXPECT_EQ(horloge_blancs.total, 20) << "the tick leaves the total to the completed move";
    // Black's labels still hold the plain zeros left by zeroing.
    EXPECT_EQ(noir(), "0:0");

    trait = NOIRS;
    essai::heure += 10;
    f->Timer1->DoTimer();
    // Black's total is 0 and its turn began at 1000, so 45 + 10 = 55 s have passed.
    EXPECT_EQ(noir(), "0:55");
    EXPECT_EQ(temps_en_cours_noirs, 55);

    // While the computer is to move the tick does nothing.
    tour_ordinateur = 1;
    essai::heure += 100;
    f->Timer1->DoTimer();
    EXPECT_EQ(noir(), "0:55");
    EXPECT_EQ(temps_en_cours_noirs, 55);
}

TEST_F(Horloges, PauseStopsTheTimerAndResumingRestartsTheTurn) {
    horloge_blancs.total = 30;
    essai::heure += 20;
    f->Timer1->DoTimer();
    // 30 + 20 = 50 s.
    EXPECT_EQ(blanc(), "0:50");

    f->Pause2->Click();
    EXPECT_FALSE(f->Timer1->Enabled);
    EXPECT_TRUE(f->Pause2->Checked);
    essai::heure += 500;
    EXPECT_EQ(blanc(), "0:50");

    f->Pause2->Click();
    EXPECT_TRUE(f->Timer1->Enabled);
    EXPECT_FALSE(f->Pause2->Checked);
    essai::heure += 3;
    f->Timer1->DoTimer();
    // Resuming restarts the turn at the current time, so only the 3 s after the resume count: 30 +
    // 3 = 33. The 20 s before the pause and the 500 s of pause are dropped.
    EXPECT_EQ(blanc(), "0:33") << "the part of the turn before the pause is not counted";
}

TEST_F(Horloges, ZeroingShowsPlainZerosAndEndsAMatch) {
    horloge_blancs = {125, 5, 2};
    horloge_noirs = {61, 1, 1};
    temps_en_cours_blancs = 130;
    mode_partie = 1;
    afficher_temps(f, 125);
    essai::heure = 5000;
    // Both turn starts move to 5000, and a running match flag is cleared.
    f->Horlogeszro1->Click();
    for (const THorloge& h : {horloge_blancs, horloge_noirs}) {
        EXPECT_EQ(h.total, 0);
        EXPECT_EQ(h.minutes, 0);
        EXPECT_EQ(h.secondes, 0);
    }
    EXPECT_EQ(temps_en_cours_blancs, 0);
    EXPECT_EQ(mode_partie, 0);
    EXPECT_EQ(debut_tour_blancs, 5000);
    EXPECT_EQ(debut_tour_noirs, 5000);
    for (TLabel* l : {f->secnoir, f->minnoir, f->secblanc, f->minblanc, f->secnoir3d, f->minnoir3d,
                      f->secblanc3d, f->minblanc3d})
        EXPECT_EQ(l->Caption.get().str(), "0") << l->Name.get().str();
}

// k is the control's limit. Before half-move 100, the computer may use 180 s. The human may use
// 361 s at 1750 points but only 180 s at 1800.
TEST(ForfaitTemps, LimitsAtThreeMinutesAndBeyondHalfMove100) {
    const int32_t k = 178; // "1 : 30 coups en 3 mn"
    const struct {
        int32_t ordinateur, humain, points, n;
        bool perd_ordinateur, perd_humain;
    } cas[] = {
        {180, 0, 2000, 10, false, false},
        {181, 0, 2000, 10, true, false},
        {0, 361, 1750, 10, false, false},
        {0, 362, 1750, 10, false, true},
        {0, 180, 1800, 10, false, false},
        {0, 181, 1800, 10, false, true},
        {181, 362, 1500, 99, true, true},
        // From half-move 100 on the limit follows the search's own: (n + 1) x k / 100, plus 2.
        {181, 0, 2000, 100, false, false},
        {182, 0, 2000, 100, true, false},
        {360, 0, 2000, 200, true, false},
        {359, 0, 2000, 200, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(::testing::Message()
                     << c.ordinateur << " " << c.humain << " " << c.points << " " << c.n);
        const TForfaitTemps r = forfait_temps(c.ordinateur, c.humain, c.points, c.n, k);
        EXPECT_EQ(r.ordinateur, c.perd_ordinateur);
        EXPECT_EQ(r.humain, c.perd_humain);
    }
    // The custom control of M minutes allows exactly 60 x M seconds.
    EXPECT_EQ(limite_forfait(0, 60 * 7 - 2), 420);
}

} // namespace
