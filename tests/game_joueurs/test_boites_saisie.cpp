// The boxes and windows that ask for typed text, driven by the keyboard alone as a user does: each
// opens with the keys going to its first field, what is typed replaces what the field held, and
// Enter is its OK. The file dialogs, a lesson's name among them, are Qt's own: their name field
// has the keyboard (Lecons.TheLessonsBoxKeepsTheFocusInItsNameField).
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>

#include "engine/donnees_evaluation.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "forms/unit3.h"
#include "forms/unit6.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/tour.h"
#include "table.h"

namespace {

// The keys go where the X server sends them: to the window that has the keyboard.
void taper(const std::string& texte, int fleches_bas) {
    QWindow* fenetre = QGuiApplication::focusWindow();
    ASSERT_NE(fenetre, nullptr);
    for (int i = 0; i < fleches_bas; ++i) QTest::keyClick(fenetre, Qt::Key_Down);
    for (char c : texte) QTest::keyClick(fenetre, c);
    QTest::keyClick(fenetre, Qt::Key_Return);
    Application->ProcessMessages();
}

// The name of the control that has the keyboard, for the failure's message.
std::string nom_du_focus() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* lien = dynamic_cast<TWidgetLink*>(w); lien && lien->control)
            return lien->control->Name.get().str();
    return "nothing";
}

// A tab of the new game's dialog, clicked.
void cliquer_onglet(TTabSheet* page) {
    auto* onglets = static_cast<QTabWidget*>(Form1->Nouvelle_partie->Widget());
    QTabBar* barre = onglets->tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(onglets->indexOf(page->Widget())).center());
}

} // namespace

TEST_F(Table, ChaqueBoiteDeSaisieRecoitLeClavierDesQuElleSOuvre) {
    const TParametresEvaluation parametres = parametres_evaluation;
    // The window as a game shows it: every menu, no intro screen over it.
    for (TMenuItem* m : {Form1->Niveau1, Form1->Ouvertures1, Form1->Ouverturespourlesblancs1,
                         Form1->Ouverturespourlesnoirs1, Form1->Changerlesparamtres1})
        m->Visible = true;
    Form1->Intro->Visible = false;
    Form1->SetBounds(0, 0, 1100, 700);
    Form1->Show();
    (void)QTest::qWaitForWindowExposed(Form1->Widget());
    struct Boite {
        const char* nom;
        std::function<void()> ouvrir; // as the user opens it, from the main window
        std::function<TControl*()> champ;
        int fleches_bas; // a list's pick, before the text
        const char* tape;
        std::function<bool()> pris; // the OK ran, with what was typed
    };
    const Boite boites[] = {
        {"new player", [] { Form1->Match21->Click(); }, [] { return Form1->Joueur; }, 0, "Zoe",
         [this] {
             return !Form1->Nouveau_joueur->Visible &&
                    lire("joueurs.dat") == std::string(JOUEURS_DAT) + "Zoe\r\n";
         }},
        {"names of the game", [] { Form1->Changerlesnoms1->Click(); }, [] { return Form1->Edit2; }, 0, "Yves",
         [] { return !Form1->Joueurs->Visible && texte(Form1->Nom_blanc->Caption) == "Yves"; }},
        {"other time control", [] { Form1->N8Autre1->Click(); }, [] { return Form1->Nbminutes; }, 0, "7",
         [] { return !Form1->Panel9->Visible && cadence_temps == 55 * 7 && Form1->N8Autre1->Checked; }},
        // A game's result left on the board keeps its own OK.
        {"rated match",
         [] {
             Form1->fin_de_parties->Visible = true;
             Form1->Nouvelle_partie->ActivePage = Form1->Match1;
             Form1->Nouveau2->Click();
         },
         [] { return Form1->Joueur1; }, 0, "Inconnu",
         [] {
             const bool pris = !Form1->Nouvelle_partie->Visible && mode_partie == MODE_MATCH &&
                               texte(Form1->Nom_blanc->Caption) == "Inconnu" &&
                               Form1->fin_de_parties->Visible;
             Form1->fin_de_parties->Visible = false;
             return pris;
         }},
        {"training, its tab clicked",
         [] {
             Form1->Nouvelle_partie->ActivePage = Form1->Match1;
             Form1->Nouveau2->Click();
             Application->ProcessMessages();
             cliquer_onglet(Form1->Entrainement);
         },
         [] { return Form1->Joueur0; }, 0, "Zoe",
         [] {
             return !Form1->Nouvelle_partie->Visible && mode_partie == MODE_ENTRAINEMENT &&
                    contre_ordinateur == 1 && texte(Form1->Nom_blanc->Caption) == "Zoe";
         }},
        {"two people",
         [] {
             Form1->Nouvelle_partie->ActivePage = Form1->Humain;
             Form1->Nouveau2->Click();
             Form1->Joueur3->Text = "Bruno";
         },
         [] { return Form1->Joueur2; }, 0, "Zoe",
         [] {
             return !Form1->Nouvelle_partie->Visible && contre_ordinateur == 0 &&
                    texte(Form1->Nom_blanc->Caption) == "Zoe";
         }},
        // Its field is the list: from no pick, the arrows go to Dalvor, then Alice.
        {"player deleted", [] { Form1->Effacerunjoueur1->Click(); }, [] { return Form1->ListBox15; }, 2, "",
         [this] {
             return !Form1->Efface_j->Visible && lire("joueurs.dat").find("Alice") == std::string::npos;
         }},
        {"White's openings", [] { Form1->Ouverturespourlesblancs1->Click(); },
         [] { return Form2->Nouvelle_Ouverture; }, 0, "43-38",
         [this] {
             return !Form2->Visible && texte(Form2->Nouvelle_Ouverture->Text) == "43-38" &&
                    services.dialog_filters.size() == 1;
         }},
        // Opened again, after the focus was left on the list.
        {"Black's openings again",
         [] {
             Form1->Ouverturespourlesnoirs1->Click();
             Application->ProcessMessages();
             Form3->Liste_Ouvertures->SetFocus();
             Form3->BitBtn2->Click();
             Application->ProcessMessages();
             QApplication::setActiveWindow(Form1->Widget());
             Form1->Ouverturespourlesnoirs1->Click();
         },
         [] { return Form3->Nouvelle_Ouverture; }, 0, "18-23",
         [this] {
             return !Form3->Visible && texte(Form3->Nouvelle_Ouverture->Text) == "18-23" &&
                    services.dialog_filters.size() == 2;
         }},
        {"evaluation parameters", [] { Form1->Changerlesparamtres1->Click(); },
         [] { return Form6->phase0_bas; }, 0, "9",
         [] { return !Form6->Visible && parametres_evaluation.seuils_phase[0] == 9; }},
    };
    for (const Boite& b : boites) {
        SCOPED_TRACE(b.nom);
        QApplication::setActiveWindow(Form1->Widget()); // the menu's window, as a click leaves it
        b.ouvrir();
        Application->ProcessMessages();
        QWidget* champ = b.champ()->Widget();
        EXPECT_TRUE(QTest::qWaitFor([champ] { return QApplication::focusWidget() == champ; }, 5000))
            << "the keyboard is at " << nom_du_focus();
        taper(b.tape, b.fleches_bas);
        EXPECT_TRUE(b.pris());
    }
    parametres_evaluation = parametres;
}
