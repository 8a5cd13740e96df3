// Saves the intro screen, the main window and its menus opened in each language as
// <folder>/<language>-*.png, run from the program folder (the intro pictures are read from the
// current folder):
//   cd build/game && QT_QPA_PLATFORM=offscreen ../obj/tests/localisation/captures_langues <folder>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "forms/unit1.h"
#include "forms/fenetres.h"
#include "game/installation.h"
#include "localisation/langues.h"

namespace {

void sauver(const QString& chemin) {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    Form1->Widget()->grab().save(chemin);
}

void menus_de(QMenu* menu, std::vector<QMenu*>& menus) {
    menus.push_back(menu);
    for (QAction* a : menu->actions())
        if (a->menu() && a->isVisible()) menus_de(a->menu(), menus);
}

// The window with each menu of its bar opened as it drops from its title, then every sub-menu,
// one beside the other below the window (a grab of the window leaves out its pop-ups).
void sauver_menus(const QString& chemin) {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const QPixmap fenetre = Form1->Widget()->grab();
    QMenuBar* barre = Form1->MainMenu1->Bar();
    const QPoint origine = barre->mapTo(Form1->Widget(), QPoint(0, 0));
    std::vector<std::pair<QPixmap, QPoint>> poses;
    std::vector<QMenu*> sous_menus;
    int x = 0, y = fenetre.height() + 8, hauteur_rangee = 0, largeur = fenetre.width(), bas = y;
    for (QAction* a : barre->actions()) {
        if (!a->menu() || !a->isVisible()) continue;
        QMenu* menu = a->menu();
        menu->ensurePolished();
        menu->adjustSize();
        const QRect titre = barre->actionGeometry(a);
        poses.emplace_back(menu->grab(), origine + titre.bottomLeft() + QPoint(0, 1));
        for (QAction* b : menu->actions())
            if (b->menu() && b->isVisible()) menus_de(b->menu(), sous_menus);
    }
    // Every opened menu also goes below the window, where none hides another.
    std::vector<QMenu*> tous;
    for (QAction* a : barre->actions())
        if (a->menu() && a->isVisible()) tous.push_back(a->menu());
    tous.insert(tous.end(), sous_menus.begin(), sous_menus.end());
    std::vector<std::pair<QPixmap, QPoint>> dessous;
    for (QMenu* m : tous) {
        m->ensurePolished();
        m->adjustSize();
        QPixmap p = m->grab();
        if (x + p.width() > 1600) {
            x = 0;
            y += hauteur_rangee + 8;
            hauteur_rangee = 0;
        }
        dessous.emplace_back(p, QPoint(x, y));
        x += p.width() + 8;
        hauteur_rangee = std::max(hauteur_rangee, p.height());
        largeur = std::max(largeur, x);
        bas = std::max(bas, y + p.height());
    }
    QPixmap planche(std::max(largeur, 1600), bas + 8);
    planche.fill(Qt::darkGray);
    QPainter peintre(&planche);
    peintre.drawPixmap(0, 0, fenetre);
    // The window with its first menu opened; the others would cover one another.
    if (!poses.empty()) peintre.drawPixmap(poses[0].second, poses[0].first);
    for (const auto& [p, ou] : dessous) peintre.drawPixmap(ou, p);
    peintre.end();
    planche.save(chemin);
}

} // namespace

int main(int argc, char** argv) {
    InitializeApplication(argc, argv);
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("captures");
    QDir().mkpath(dossier);
    TTestServices services;
    creer_fenetres();
    Form1->SetBounds(0, 0, 1100, 700);
    Form1->Show();
    TButton* boutons[] = {Form1->Button5, Form1->Button6, Form1->Button7,
                          Form1->Button8, Form1->Button2, Form1->Button1A};
    const char* noms[] = {"fr", "en", "nl", "pt", "es", "it"};
    for (int i = 0; i < 6; ++i) {
        boutons[i]->Click();
        sauver(dossier + "/" + noms[i] + "-intro.png");
    }
    // The program started as by its first 3D board button, for a few passes of its loop.
    LoopDriver.SetTestMode(3);
    Form1->SpeedButton7->Click();
    LoopDriver.Run();
    TMenuItem* articles[] = {Form1->Franais1,   Form1->English1, Form1->Nederlands1,
                             Form1->Portugues1, Form1->Espanol1, Form1->Italiano1};
    for (int i = 0; i < 6; ++i) {
        articles[i]->Click();
        sauver(dossier + "/" + noms[i] + "-fenetre.png");
        sauver_menus(dossier + "/" + noms[i] + "-menus.png");
        // The set-up page with the longer text of each switch panel, then the calculation page.
        Form1->Onglet->ActivePage = Form1->Probleme0;
        Form1->Probleme->Visible = true;
        Form1->Couleurjoue->Caption = texte_deux_etats(PANNEAU_COULEUR_JOUE, 1, i);
        Form1->Bas_Haut->Caption = texte_deux_etats(PANNEAU_BAS_HAUT, 1, i);
        Form1->Couleurordi->Caption = texte_deux_etats(PANNEAU_COULEUR_ORDI, 0, i);
        afficher_evaluations(Form1);
        sauver(dossier + "/" + noms[i] + "-installation.png");
        Form1->Onglet->ActivePage = Form1->Calcul;
        sauver(dossier + "/" + noms[i] + "-calcul.png");
        Form1->Onglet->ActivePage = Form1->Liste;
    }
    return 0;
}
