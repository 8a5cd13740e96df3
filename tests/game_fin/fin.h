// The main window at the end of a game: positions with a side blocked, the panels reset, and a
// folder of its own as the current folder (the ratings file is written there).
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/damier.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/unit1.h"
#include "game/fin_partie.h"
#include "game/installation.h"
#include "game/saisie_coup.h"
#include "game/session_apprentissage.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/pieces.h"

namespace essai_fin {

inline TDamier depart() {
    TDamier d = position({});
    for (int s = 1; s <= NB_CASES; ++s) d[s] = s <= 30 ? PION_NOIR : s >= 43 ? PION_BLANC : VIDE;
    return d;
}
// A white man on the far row cannot move; a black man on White's back row neither.
inline TDamier blancs_bloques() {
    return position({{5, 0, PION_BLANC}, {2, 3, PION_NOIR}});
}
inline TDamier noirs_bloques() {
    return position({{6, 11, PION_NOIR}, {3, 8, PION_BLANC}});
}
inline TDamier tous_bloques() {
    return position({{5, 0, PION_BLANC}, {6, 11, PION_NOIR}});
}

inline std::string lire(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace essai_fin

class Fin : public ::testing::Test {
protected:
    void SetUp() override {
        f = Form1;
        if (!bloc_coups) allouer_listes_coups();
        dossier.rendre_courant();
        placer(essai_fin::depart());
        trait = BLANCS;
        mode_partie = MODE_ENTRAINEMENT;
        etat_partie = EN_COURS;
        session_apprentissage = 0;
        couleur_ordinateur = 1;
        coup_en_affichage = 0;
        reflexion_adverse = 0;
        score_racine = 0;
        arret_recherche = 0;
        points_blancs = points_noirs = 1700;
        rang_blancs = 1;
        rang_noirs = 0;
        f->ListBox14->Items->Clear();
        for (const char* l : {"2050", "1700"}) f->ListBox14->Items->Add(l);
        f->Humaincontrehumain1->Checked = false;
        f->Ordinateurcontreordinateur1->Checked = false;
        f->Commentaires1->Checked = true;
        f->fin_de_parties->Visible = false;
        f->Match_nul->Visible = false;
        f->Nulrefus->Visible = false;
        f->qui_gagne->Caption = "";
        f->Nom_blanc->Caption = "Inconnu";
        f->Nom_noir->Caption = "Dalvor";
    }
    void TearDown() override {
        coup_en_affichage = 0;
        mode_partie = MODE_ENTRAINEMENT;
    }
    static void placer(const TDamier& d) {
        damier = d;
        damier_affiche = d;
    }
    std::string points_dat() const { return essai_fin::lire(dossier / "points.dat"); }

    TTestServices services;
    TForm1* f = nullptr;
    DossierTemporaire dossier{"dalvor_fin"};
};
