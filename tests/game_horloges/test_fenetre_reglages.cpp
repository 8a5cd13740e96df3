/*
 * Tests the settings menus: levels and time controls, the custom "Autre" control, table sizes,
 * options and the game mode. The helpers read each menu group through the member pointers held in
 * table_niveaux and tailles_hachage, and coches lists the checked items of a group. autre opens
 * the custom dialog, types the text and confirms with BitBtn24; BitBtn25 cancels.
 */
#include <random>
#include <string>
#include <vector>

#include "engine/hachage.h"
#include "engine/partie.h"
#include "game/reglages.h"
#include "tests/game_horloges/fenetre.h"
#include "game/installation.h"

namespace {

class Reglages : public Fenetre {
protected:
    std::vector<TMenuItem*> niveaux() const {
        std::vector<TMenuItem*> v;
        // Yields the level items in the table's order.
        for (const TNiveau& n : table_niveaux) v.push_back(f->*n.item);
        return v;
    }
    std::vector<TMenuItem*> tailles() const {
        std::vector<TMenuItem*> v;
        for (const TTailleHachage& t : tailles_hachage) v.push_back(f->*t.item);
        return v;
    }
    static std::vector<TMenuItem*> coches(const std::vector<TMenuItem*>& groupe) {
        std::vector<TMenuItem*> v;
        for (TMenuItem* m : groupe)
            if (m->Checked) v.push_back(m);
        return v;
    }
    void autre(const char* texte) {
        f->N8Autre1->Click();
        f->Nbminutes->Text = texte;
        f->BitBtn24->Click();
    }
};

// The fixed seed makes the 200 random clicks repeat from run to run. The custom item gets either
// "4" or "-1", so both an accepted and a refused custom entry are mixed into the sequence.
TEST_F(Reglages, ExactlyOneLevelItemIsCheckedAfterAnySequence) {
    const std::vector<TMenuItem*> groupe = niveaux();
    std::mt19937 alea(72);
    for (int essai = 0; essai < 200; ++essai) {
        const size_t i = alea() % groupe.size();
        if (groupe[i] == f->N8Autre1)
            autre(alea() % 2 ? "4" : "-1");
        else
            groupe[i]->Click();
        const auto c = coches(groupe);
        ASSERT_EQ(c.size(), 1u) << "after " << groupe[i]->Name.get().str();
        // The checked item is the one niveau names, with its values in force.
        for (const TNiveau& n : table_niveaux)
            if (f->*n.item == c[0]) {
                EXPECT_EQ(niveau, n.niveau);
                // The custom control's values come from the typed minutes, not from the table.
                if (n.niveau != NIVEAU_AUTRE) {
                    EXPECT_EQ(cadence_temps, n.cadence_temps);
                    EXPECT_EQ(cadence_limite, n.cadence_limite);
                }
            }
    }
}

// Picking a level after a time control unchecks the control and sets that level's values,
// including the minutes shown in the edit.
TEST_F(Reglages, LevelAfterTimeControl) {
    f->N250coupsen5mn1->Click();
    EXPECT_EQ(niveau, 12);
    EXPECT_EQ(cadence_temps, 270);
    f->Niveau03->Click();
    EXPECT_EQ(coches(niveaux()), std::vector<TMenuItem*>{f->Niveau03});
    EXPECT_EQ(cadence_temps, 6);
    EXPECT_EQ(cadence_limite, 358);
    EXPECT_EQ(f->Nbminutes->Text.get().str(), "1");
    EXPECT_EQ(niveau, 3);
}

// Only a positive leading number is accepted: "12x" gives 12, while "", "0", "-5" and "abc" are
// refused. A refusal keeps the dialog open and leaves level 6 in force until cancel.
TEST_F(Reglages, CustomControlTakesOnlyAPositiveLeadingNumber) {
    f->Niveau06->Click();
    const struct {
        const char* texte;
        int32_t minutes; // 0: refused
    } cas[] = {{"", 0}, {"0", 0}, {"-5", 0}, {"abc", 0}, {"12x", 12}, {" 7", 7}, {"+3", 3}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        // Level 6 is picked again before each case, so a refusal is always checked against it
        // rather than against the previous custom value.
        f->Niveau06->Click();
        autre(c.texte);
        if (c.minutes == 0) {
            EXPECT_TRUE(f->Panel9->Visible);
            EXPECT_EQ(coches(niveaux()), std::vector<TMenuItem*>{f->Niveau06});
            EXPECT_EQ(niveau, 6);
            EXPECT_EQ(cadence_temps, 270);
            EXPECT_EQ(cadence_limite, 298);
            f->BitBtn25->Click();
            EXPECT_FALSE(f->Panel9->Visible);
        } else {
            EXPECT_FALSE(f->Panel9->Visible);
            EXPECT_EQ(coches(niveaux()), std::vector<TMenuItem*>{f->N8Autre1});
            EXPECT_EQ(niveau, NIVEAU_AUTRE);
            // For 12 minutes this gives 660 and 718.
            EXPECT_EQ(cadence_temps, 55 * c.minutes);
            EXPECT_EQ(cadence_limite, 60 * c.minutes - 2);
            EXPECT_EQ(f->Nbminutes->Text.get().str(), c.texte) << "the edit keeps the text as typed";
        }
    }
    // Cancelling changes no setting.
    f->Niveau07->Click();
    f->N8Autre1->Click();
    f->Nbminutes->Text = "9";
    f->BitBtn25->Click();
    EXPECT_FALSE(f->Panel9->Visible);
    EXPECT_EQ(niveau, 7);
    EXPECT_EQ(cadence_temps, 540);
}

// The entry count is the size times 1310: 10 × 1310 = 13100.
TEST_F(Reglages, TableSizeItemsReallocateAndStayExclusive) {
    f->N0Mo1->Click();
    EXPECT_EQ(taille_hachage, 10);
    EXPECT_EQ(marge_hachage, -4);
    EXPECT_EQ(nb_entrees_hachage, 13100u);
    EXPECT_EQ(coches(tailles()), std::vector<TMenuItem*>{f->N0Mo1});
    f->N10Mo1->Click();
    EXPECT_EQ(taille_hachage, 700);
    EXPECT_EQ(marge_hachage, 4);
    EXPECT_EQ(nb_entrees_hachage, 700u * 1310u);
    EXPECT_EQ(coches(tailles()), std::vector<TMenuItem*>{f->N10Mo1});
    f->N15Mo1->Click();
    EXPECT_EQ(coches(tailles()), std::vector<TMenuItem*>{f->N15Mo1});
}

// Each of these options starts checked after start-up, and each click toggles only its own mark.
TEST_F(Reglages, OptionsToggleTheirOwnMark) {
    for (TMenuItem* m :
         {f->Rflexionsurtempsadverse1, f->Arretrflexionparclicsouris1, f->Indicationdesmouvements1,
          f->Dcomposerlesprises1, f->Bipchaquecoup2, f->Commentaires1}) {
        SCOPED_TRACE(m->Name.get().str());
        EXPECT_TRUE(m->Checked);
        m->Click();
        EXPECT_FALSE(m->Checked);
        m->Click();
        EXPECT_TRUE(m->Checked);
    }
}

} // namespace

namespace {

// Checking computer against computer unchecks human against human and sets contre_ordinateur to 1.
// A second click unchecks it.
TEST_F(Reglages, ComputerAgainstComputerEndsHumanAgainstHuman) {
    f->Humaincontrehumain1->Checked = true;
    contre_ordinateur = 0;
    f->Ordinateurcontreordinateur1->Click();
    EXPECT_TRUE(f->Ordinateurcontreordinateur1->Checked);
    EXPECT_FALSE(f->Humaincontrehumain1->Checked);
    EXPECT_EQ(contre_ordinateur, 1);
    f->Ordinateurcontreordinateur1->Click();
    EXPECT_FALSE(f->Ordinateurcontreordinateur1->Checked);
}

} // namespace
