// Draws the 2D board and every 3D style from the program folder's real pictures, with the start
// position and with a position holding kings, straight and turned with the square names, and
// saves each screen as <folder>/<name>.png:
//     captures_damier <program folder> <output folder>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "display/affichage.h"
#include "display/coordonnees_3d.h"
#include "display/dossier_programme.h"
#include "engine/damier.h"
#include "forms/unit1.h"

namespace {

void depart() {
    for (int s = 1; s <= 72; ++s) damier_affiche[s] = s <= 30 ? PION_NOIR : s >= 43 ? PION_BLANC : VIDE;
}

// A middle game with kings of both colours, pieces on the edges and in the corners.
void avec_dames() {
    for (int s = 1; s <= 72; ++s) damier_affiche[s] = VIDE;
    for (int s : {6, 7, 13, 14, 15, 20, 22, 27, 33, 40}) damier_affiche[s] = PION_NOIR;
    for (int s : {1, 36, 49, 61}) damier_affiche[s] = DAME_NOIRE;
    for (int s : {39, 44, 45, 51, 53, 58, 63, 64, 72}) damier_affiche[s] = PION_BLANC;
    for (int s : {12, 30, 67}) damier_affiche[s] = DAME_BLANCHE;
}

void sauver(const QString& dossier, const std::string& nom) {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    Form1->Widget()->grab().save(dossier + "/" + QString::fromStdString(nom) + ".png");
}

void montrer(const QString& dossier, const std::string& nom) {
    depart();
    Form1->placer_pions(Form1);
    sauver(dossier, nom + "-depart");
    avec_dames();
    Form1->placer_pions(Form1);
    sauver(dossier, nom + "-dames");
    Form1->Inverser(Form1);
    Form1->numerotation(Form1);
    sauver(dossier, nom + "-dames-retourne-numeros");
    Form1->numerotation(Form1);
    Form1->Inverser(Form1);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: captures_damier <program folder> <output folder>\n");
        return 2;
    }
    InitializeApplication(argc, argv);
    TTestServices services;
    const QString sortie = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(sortie);
    if (!SetCurrentDir(argv[1])) {
        std::fprintf(stderr, "no folder %s\n", argv[1]);
        return 1;
    }
    dossier_programme = GetCurrentDir().str();

    Application->CreateForm(Form1);
    Form1->SetBounds(0, 0, 1280, 620);
    Form1->Show();
    // The game screen as the start-up leaves it.
    Form1->Intro->Visible = false;
    for (TMenuItem* m : {Form1->Fichier1, Form1->Edition1, Form1->Affichage1, Form1->Joueurs1, Form1->Niveau1,
                         Form1->Ouvertures1, Form1->Analyse2, Form1->Apprentissage1, Form1->Options1})
        m->Visible = true;
    for (TControl* c : {static_cast<TControl*>(Form1->Panel6), static_cast<TControl*>(Form1->Panel7),
                        static_cast<TControl*>(Form1->ListBox1), static_cast<TControl*>(Form1->ListBox2),
                        static_cast<TControl*>(Form1->Joue), static_cast<TControl*>(Form1->Onglet)})
        c->Visible = true;
    Form1->Onglet->ActivePage = Form1->Liste;
    Form1->Franais1->Checked = true;

    try {
        // A sheet of stand-ins would show nothing of the program's pictures.
        std::string illisibles;
        boite_images_illisibles = [&](const char* texte) { illisibles += texte; };
        charger_images_2d(Form1);
        remplir_coord_cases_3d();
        Form1->charge3d(Form1);
        if (!illisibles.empty()) throw std::runtime_error(illisibles);
        Form1->Damier2D1Click(Form1);
        montrer(sortie, "2d");
        using Gestionnaire = void (TForm1::*)(TObject*);
        const Gestionnaire styles[8] = {&TForm1::Damier3D1Click, &TForm1::Damier3D2Click,
                                        &TForm1::Damier3D3Click, &TForm1::Damier3D4Click,
                                        &TForm1::Damier3D5Click, &TForm1::Damier3D6Click,
                                        &TForm1::Damier3D7Click, &TForm1::Damier3D8Click};
        for (int n = 1; n <= 8; ++n) {
            (Form1->*styles[n - 1])(Form1);
            montrer(sortie, "style" + std::to_string(n));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
