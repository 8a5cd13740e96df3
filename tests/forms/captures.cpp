// Shows the main window's screens, pages and panels one after the other and saves each as
// <folder>/<name>.png, for looking at the layouts (commands in the README's developer notes).
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "forms/unit1.h"
#include "forms/unit2.h"
#include "forms/unit3.h"
#include "forms/unit4.h"
#include "forms/unit5.h"
#include "forms/unit6.h"
#include "forms/unit7.h"
#include "forms/fenetres.h"

namespace {

// Events are processed five times before the grab, so that visibility and page changes made just
// before are laid out and painted; the widget is then rendered whole and saved as
// <dossier>/<nom>.png.
void sauver(TForm* f, const QString& dossier, const char* nom) {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    f->Widget()->grab().save(dossier + "/" + nom + ".png");
}

// The window as the start-up leaves it: menus, clocks, lists and page control shown, intro gone.
void partie_en_cours() {
    // Intro is hidden first so that the menus, panels and lists below are what shows.
    Form1->Intro->Visible = false;
    for (TMenuItem* m : {Form1->Fichier1, Form1->Edition1, Form1->Affichage1, Form1->Joueurs1, Form1->Niveau1,
                         Form1->Ouvertures1, Form1->Analyse2, Form1->Apprentissage1, Form1->Options1})
        m->Visible = true;
    for (TControl* c : {static_cast<TControl*>(Form1->Panel6), static_cast<TControl*>(Form1->Panel7),
                        static_cast<TControl*>(Form1->ListBox1), static_cast<TControl*>(Form1->ListBox2),
                        static_cast<TControl*>(Form1->Joue), static_cast<TControl*>(Form1->Onglet)})
        c->Visible = true;
    Form1->Onglet->ActivePage = Form1->Liste;
    // Sample game lines and a search line are added so that the list page and the lower list have
    // text in the captures.
    Form1->ListBox1->Items->Add(" 1.43-37 10-14");
    Form1->ListBox1->Items->Add(" 2.37-32 14-19");
    Form1->ListBox2->Items->Add("Profondeur 6 : 43-37 score 12");
}

} // namespace

int main(int argc, char** argv) {
    InitializeApplication(argc, argv);
    // The first argument names the output folder, otherwise "captures" under the working
    // directory; mkpath creates any missing parents and accepts a folder that already exists.
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("captures");
    QDir().mkpath(dossier);
    // services is kept until main returns, across every capture.
    TTestServices services;

    // The windows must exist before Form1 or the dialogs are touched.
    creer_fenetres();
    Form1->Show();
    // The first capture comes before partie_en_cours, so it shows the intro screen as the creation
    // leaves it.
    sauver(Form1, dossier, "01-intro");

    partie_en_cours();
    sauver(Form1, dossier, "02-damier-2d-liste");
    Form1->Onglet->ActivePage = Form1->Calcul;
    sauver(Form1, dossier, "03-damier-2d-calcul");
    Form1->Onglet->ActivePage = Form1->Probleme0;
    Form1->Probleme->Visible = true;
    sauver(Form1, dossier, "04-damier-2d-probleme");
    // The list page is restored so that the later captures show it rather than the problem page.
    Form1->Onglet->ActivePage = Form1->Liste;

    // Panel10 holds the 3D view; it is hidden again after both 3D captures, so the panels below
    // are shown over the 2D board.
    Form1->Panel10->Visible = true;
    sauver(Form1, dossier, "05-vue-3d");
    for (TControl* c : {static_cast<TControl*>(Form1->Label29), static_cast<TControl*>(Form1->Label30),
                        static_cast<TControl*>(Form1->Label31), static_cast<TControl*>(Form1->Abandon),
                        static_cast<TControl*>(Form1->Panel13), static_cast<TControl*>(Form1->Panel14)})
        c->Visible = true;
    sauver(Form1, dossier, "06-vue-3d-commandes");
    Form1->Panel10->Visible = false;

    struct Panneau {
        TControl* c;
        const char* nom;
    };
    const std::vector<Panneau> panneaux = {
        {Form1->Nouvelle_partie, "10-nouvelle-partie"},
        {Form1->Nouveau_joueur, "11-nouveau-joueur"},
        {Form1->Efface_j, "12-effacer-joueur"},
        {Form1->Joueurs, "13-noms-joueurs"},
        {Form1->Panel9, "14-cadence"},
        {Form1->Panel2, "15-choix-partie"},
        {Form1->Learn, "16-apprendre"},
        {Form1->Match_nul, "17-nul-propose"},
        {Form1->fin_de_parties, "18-fin-de-partie"},
        {Form1->Panel8, "19-a-propos"},
        {Form1->Zut, "20-zut"},
        {Form1->Panel17, "21-analyse"},
    };
    // Each panel is shown, raised above its siblings, saved and hidden again, so every capture
    // holds just one of these panels.
    for (const Panneau& p : panneaux) {
        p.c->Visible = true;
        p.c->BringToFront();
        sauver(Form1, dossier, p.nom);
        p.c->Visible = false;
    }
    // The new game panel is shown once more for each of two other pages; their file names begin
    // with 10 so they sort beside the first capture of that panel.
    Form1->Nouvelle_partie->Visible = true;
    for (TTabSheet* t : {Form1->Entrainement, Form1->Humain}) {
        Form1->Nouvelle_partie->ActivePage = t;
        sauver(Form1, dossier,
               t == Form1->Entrainement ? "10-nouvelle-partie-entrainement" : "10-nouvelle-partie-humain");
    }
    Form1->Nouvelle_partie->Visible = false;

    // Each dialog is shown, saved from its own widget and hidden before the next, so no capture
    // shows another dialog.
    Form2->Show();
    sauver(Form2, dossier, "30-ouvertures-blancs");
    Form2->Hide();
    Form4->Show();
    sauver(Form4, dossier, "31-analyse");
    Form4->Hide();
    Form6->Show();
    sauver(Form6, dossier, "32-parametres");
    return 0;
}
