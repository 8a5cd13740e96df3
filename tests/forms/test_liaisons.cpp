// Which handler each event of a component runs. The handlers are watched through the binding's
// trace, so the table holds whether the handlers are built yet or not.
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "forms/liaison.h"
#include "tests/forms/fenetres.h"

namespace {

enum Geste { MENU, CLIC, DOUBLE_CLIC, BOUTON_SOURIS };

struct Liaison {
    TComponent** fenetre;
    const char* composant;
    Geste geste;
    const char* gestionnaire;
};

TComponent* f1 = nullptr;
TComponent* f2 = nullptr;
TComponent* f3 = nullptr;
TComponent* f4 = nullptr;
TComponent* f6 = nullptr;
TComponent* f7 = nullptr;

const Liaison liaisons[] = {
    // The language buttons of the intro screen cross their captions: "Portugues" runs the
    // Portuguese choice Button2Click and "Español" the Spanish choice Button8Click, as the menu does.
    {&f1, "Button8", CLIC, "Button2Click"},
    {&f1, "Button2", CLIC, "Button8Click"},
    {&f1, "Portugues1", MENU, "Button2Click"},
    {&f1, "Espanol1", MENU, "Button8Click"},
    {&f1, "Button5", CLIC, "Button5Click"},
    {&f1, "Franais1", MENU, "Button5Click"},
    {&f1, "Button1A", CLIC, "Button1AClick"},
    {&f1, "Italiano1", MENU, "Button1AClick"},
    {&f1, "SpeedButton6", CLIC, "SpeedButton6Click"},
    {&f1, "SpeedButton19", CLIC, "SpeedButton19Click"},
    // Menus whose handlers are not named after the item.
    {&f1, "Humaincontrehumain1", MENU, "Ordinateur"},
    {&f1, "Sauver1", MENU, "save"},
    {&f1, "Ouvrir1", MENU, "ouvre"},
    {&f1, "Quitter1", MENU, "quitter"},
    {&f1, "Reveniraudbut1", MENU, "revenir_debut"},
    {&f1, "Allerlafin1", MENU, "Aller_fin"},
    {&f1, "Inverserdamier1", MENU, "Inverser"},
    {&f1, "Inverserlesjoueurs1", MENU, "inverser_joueurs"},
    {&f1, "N150coupsen3mn1", MENU, "niveau1"},
    {&f1, "N7longlong1", MENU, "niveau7"},
    {&f1, "N8Autre1", MENU, "N8Autre1Click"},
    {&f1, "Changerlesparamtres1", MENU, "Changer1Click"},
    {&f1, "Dbuteruneanalyse1", MENU, "Analyser"},
    {&f1, "Arrtercettephase1", MENU, "pause"},
    {&f1, "Terminerlanalyse1", MENU, "Button4Click"},
    {&f1, "Pause1", MENU, "pause"},
    {&f1, "Numroterlescase1", MENU, "numerotation"},
    {&f1, "N30Mo1", MENU, "N30Mo1Click"},
    {&f1, "Nouveau2", MENU, "Nouveau2Click"},
    // Controls of the pages, the 3D view and the panels.
    {&f1, "SpeedButton1", CLIC, "reprise"},
    {&f1, "SpeedButton3", CLIC, "Inverser"},
    {&f1, "ListBox1", DOUBLE_CLIC, "revenir_n"},
    {&f1, "Joue", CLIC, "pause"},
    {&f1, "Button9", CLIC, "Best1Click"},
    {&f1, "Abandon2", CLIC, "AbandonClick"},
    {&f1, "SpeedButton12", CLIC, "SpeedButton12Click"},
    {&f1, "Bas_Haut", CLIC, "Change_dir"},
    {&f1, "Couleurordi", CLIC, "Change_couleur"},
    {&f1, "Couleurjoue", CLIC, "Couleur_joue"},
    {&f1, "Image5", BOUTON_SOURIS, "DamierImage1Click"},
    {&f1, "Abandon", CLIC, "AbandonClick"},
    {&f1, "Nulrefus", CLIC, "ProposernulClick"},
    {&f1, "Panel13", CLIC, "Button1Click"},
    {&f1, "ListBox6", CLIC, "ListBox4Click"},
    {&f1, "Button11", CLIC, "fin_analyse"},
    {&f1, "Button12", CLIC, "Button3Click"},
    {&f1, "BitBtn14", CLIC, "BitBtn14Click"},
    {&f1, "BitBtn22", CLIC, "BitBtn7Click"},
    {&f1, "BitBtn23", CLIC, "OClick"},
    {&f1, "ListBox15", CLIC, "ListBox7Click"},
    {&f1, "BitBtn21", CLIC, "BitBtn12Click"},
    {&f1, "ListeOK", CLIC, "ListBox16Click"},
    {&f1, "Learn_yes", CLIC, "Apprendreposition1Click"},
    {&f1, "ListBox10", CLIC, "ListBox10Click"},
    {&f1, "Annule_nouveau", CLIC, "Annule_nouveauClick"},
    // The dialogs' own handlers.
    {&f2, "Valide_Ouverture", CLIC, "Valide_OuvertureClick"},
    {&f3, "Liste_Ouvertures", CLIC, "Liste_OuverturesClick"},
    {&f4, "BitBtn3", CLIC, "BitBtn3Click"},
    {&f6, "parametreOK", CLIC, "parametreOKClick"},
    {&f7, "parametrecancel", CLIC, "parametrecancelClick"},
};

class Liaisons : public Fenetres {
protected:
    void SetUp() override {
        Fenetres::SetUp();
        f1 = Form1;
        f2 = Form2;
        f3 = Form3;
        f4 = Form4;
        f6 = Form6;
        f7 = Form7;
        Form1->Timer1->Enabled = false; // its ticks are fired by hand where they matter
        trace_liaison = [this](const char* nom) { appels.push_back(nom); };
        // Built handlers end the program ("Quitter", a start-up without its data files): test mode
        // records the exit instead.
        LoopDriver.Reset();
        LoopDriver.SetTestMode(1L << 30);
    }
    void TearDown() override {
        LoopDriver.SetTestMode(0);
        LoopDriver.Reset();
        trace_liaison = nullptr;
        Fenetres::TearDown();
    }
    std::vector<std::string> appels;
};

} // namespace

TEST_F(Liaisons, EachEventRunsItsNamedHandler) {
    for (const Liaison& l : liaisons) {
        SCOPED_TRACE(l.composant);
        appels.clear();
        TComponent* c = (*l.fenetre)->FindComponent(l.composant);
        ASSERT_NE(c, nullptr);
        switch (l.geste) {
        case MENU: {
            // A menu answers once its whole branch is shown and enabled, as the game leaves it.
            auto& article = dynamic_cast<TMenuItem&>(*c);
            for (TMenuItem* m = &article; m; m = m->Parent()) {
                m->Visible = true;
                m->Enabled = true;
            }
            article.Click();
            break;
        }
        case CLIC: dynamic_cast<TControl&>(*c).DoClick(); break;
        case DOUBLE_CLIC: dynamic_cast<TControl&>(*c).DoDblClick(); break;
        case BOUTON_SOURIS: dynamic_cast<TControl&>(*c).DoMouseDown(mbLeft, TShiftState(), 300, 200); break;
        }
        EXPECT_EQ(appels, std::vector<std::string>{l.gestionnaire});
    }
}

TEST_F(Liaisons, WindowEventsRunTheirHandlers) {
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return appels.size() >= 2; }, 5000));
    ASSERT_GE(appels.size(), 2u);
    EXPECT_EQ(appels[0], "FormActivate");
    EXPECT_EQ(appels[1], "placer_pions");

    appels.clear();
    Form1->Intro->Visible = false;
    QTest::mouseClick(Form1->ClientWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    Form1->Timer1->DoTimer();
    Form1->Close();
    Application->Terminated = false; // closing the main window ends the program
    EXPECT_EQ(appels, (std::vector<std::string>{"clic", "ajouter_temps", "exiter"}));
}

TEST_F(Liaisons, UserTabChangeAsksThenTells) {
    Form1->Intro->Visible = false;
    Form1->Onglet->Visible = true;
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return appels.size() >= 2; }, 5000));
    appels.clear();
    QTabBar* onglets = static_cast<QTabWidget*>(Form1->Onglet->Widget())->tabBar();
    QTest::mouseClick(onglets, Qt::LeftButton, Qt::NoModifier, onglets->tabRect(2).center());
    EXPECT_EQ(Form1->Onglet->ActivePage, Form1->Probleme0);
    EXPECT_EQ(appels, (std::vector<std::string>{"OngletChanging", "OngletChange"}));
}

// Esc in a panel of the main window presses its way out, wherever the focus stands in it: the
// Cancel of the panel or of the new game's page on show, the OK of a panel that has no other.
TEST_F(Liaisons, EscLeavesEachPanelByItsButton) {
    Form1->Intro->Visible = false;
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return appels.size() >= 2; }, 5000));
    const struct {
        const char *panneau, *page, *focus, *gestionnaire;
    } cas[] = {
        {"Nouvelle_partie", "Entrainement", "Joueur0", "Annule_nouveauClick"},
        {"Nouvelle_partie", "Match1", "ListBox9", "BitBtn18Click"},
        {"Nouvelle_partie", "Humain", "Joueur3", "BitBtn19Click"},
        {"Panel8", nullptr, "BitBtn6", "BitBtn6Click"},
        {"Nouveau_joueur", nullptr, "Joueur", "OClick"},
        {"Efface_j", nullptr, "ListBox15", "BitBtn12Click"},
        {"Joueurs", nullptr, "Edit2", "Cancel_joueursClick"},
        {"Panel9", nullptr, "Nbminutes", "BitBtn25Click"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.panneau) + " " + c.focus);
        auto* panneau = composant<TWinControl>(Form1, c.panneau);
        ASSERT_NE(panneau, nullptr);
        panneau->Visible = true;
        panneau->BringToFront();
        if (c.page) Form1->Nouvelle_partie->ActivePage = composant<TTabSheet>(Form1, c.page);
        QWidget* focus = composant<TControl>(Form1, c.focus)->Widget();
        focus->setFocus();
        appels.clear();
        QTest::keyClick(focus, Qt::Key_Escape);
        ASSERT_FALSE(appels.empty());
        EXPECT_EQ(appels.front(), c.gestionnaire);
        panneau->Visible = false;
    }
}
