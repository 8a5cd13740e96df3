// Saves the intro screen and the main window in each language as <folder>/<language>-*.png, run
// from the program folder (the intro pictures are read from the current folder):
//   cd build/game && QT_QPA_PLATFORM=offscreen ../obj/tests/localisation/captures_langues <folder>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include "forms/unit1.h"
#include "forms/unit2.h"
#include "forms/unit3.h"
#include "forms/unit4.h"

namespace {

void sauver(const QString& chemin) {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    Form1->Widget()->grab().save(chemin);
}

} // namespace

int main(int argc, char** argv) {
    InitializeApplication(argc, argv);
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("captures");
    QDir().mkpath(dossier);
    TTestServices services;
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Form1->SetBounds(0, 0, 1100, 700);
    Form1->Show();
    TButton* boutons[] = {Form1->Button5, Form1->Button6, Form1->Button7,
                          Form1->Button8, Form1->Button2, Form1->Button1A};
    const char* noms[] = {"fr", "en", "nl", "pt", "es", "it"};
    for (int i = 0; i < 6; ++i) {
        boutons[i]->Click();
        sauver(dossier + "/" + noms[i] + "-intro.png");
    }
    Form1->Intro->Visible = false;
    for (TMenuItem* m : {Form1->Fichier1, Form1->Edition1, Form1->Affichage1, Form1->Joueurs1, Form1->Niveau1,
                         Form1->Ouvertures1, Form1->Analyse2, Form1->Apprentissage1, Form1->Options1})
        m->Visible = true;
    TMenuItem* articles[] = {Form1->Franais1,   Form1->English1, Form1->Nederlands1,
                             Form1->Portugues1, Form1->Espanol1, Form1->Italiano1};
    for (int i = 0; i < 6; ++i) {
        articles[i]->Click();
        sauver(dossier + "/" + noms[i] + "-fenetre.png");
    }
    return 0;
}
