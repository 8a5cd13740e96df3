// The analysis tests' fixture: the windows and the loop of the game's frame, the menus shown,
// a tiny allotment, a count of the root searches started, a scratch folder.
#pragma once
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "engine/damier.h"
#include "engine/host.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/unit4.h"
#include "game/analyse.h"
#include "game/boucle_jeu.h"
#include "game/fichiers_partie.h"
#include "game/socle/noms_joueurs.h"
#include "game/historique.h"
#include "game/horloges.h"
#include "game/installation.h"
#include "game/ordinateur.h"
#include "game/saisie_coup.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/game_frame/cadre.h"

// Root searches started (the engine clears its root-move lines at each).
inline int recherches = 0;
inline void (*effacer_fenetre)() = nullptr;
inline void compter_recherche() {
    ++recherches;
    effacer_fenetre();
}

inline std::string lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline std::vector<std::string> lignes(TStrings* t) {
    std::vector<std::string> v;
    for (int i = 0; i < t->Count; ++i) v.push_back(t->Strings[i].str());
    return v;
}

class Analyse : public Cadre {
protected:
    void SetUp() override {
        Cadre::SetUp();
        for (TMenuItem* m : {Form1->Dbutant1, Form1->Dcomposerlesprises1, Form1->Bipchaquecoup2,
                             Form1->Ordinateurcontreordinateur1, Form1->Rflexionsurtempsadverse1})
            m->Checked = false;
        Form1->Damier2D1->Checked = true;
        // The menus as the start-up shows them.
        for (TMenuItem* m :
             {Form1->Fichier1, Form1->Edition1, Form1->Affichage1, Form1->Joueurs1, Form1->Niveau1,
              Form1->Ouvertures1, Form1->Analyse2, Form1->Apprentissage1, Form1->Options1})
            m->Visible = true;
        cadence_temps = 2;
        cadence_limite = 1000000;
        session_apprentissage = 0;
        THoteMoteur h = hote_moteur;
        effacer_fenetre = h.effacer_coups_racine;
        h.effacer_coups_racine = compter_recherche;
        installer_hote(h);
        recherches = 0;
    }
    // n half-moves of the computer against itself, as the loop plays them.
    static void jouer(int n) {
        for (int k = 0; k < n; ++k) {
            damier = damier_affiche;
            jouer_ordinateur(Form1);
        }
    }
    // Starts the analysis from the menu at the loop's first dispatch, then lets the loop run;
    // `pendant` sees every later dispatch.
    void analyser(std::function<void(long)> pendant = nullptr, long passes = 3) {
        bool lance = false;
        courir(passes, [&](long n) {
            if (!lance) {
                lance = true;
                Form1->Dbuteruneanalyse1->Click();
                return;
            }
            if (pendant) pendant(n);
        });
    }
    std::string sauver() {
        const std::string f = dossier + "/rapport.txt";
        services.file_answers.push_back(f);
        Form4->BitBtn2->Click();
        return lire(f);
    }
    DossierTemporaire temporaire{"dalvor_analyse"};
    std::string dossier = temporaire.path.string();
};
