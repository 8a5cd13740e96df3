// The main window in a copy of the program folder whose players' table is Dalvor, Alice and
// Bruno, with a recorded game on the board that a refused command must leave as it is.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/partie.h"
#include "game/fin_partie.h"
#include "game/installation.h"
#include "game/joueurs.h"
#include "tests/game_frame/cadre.h"

inline const char* const JOUEURS_DAT = "Dalvor\r\nAlice\r\nBruno\r\n";
inline const char* const POINTS_DAT = "1600\r\n1800\r\n1700\r\n";

class Table : public Cadre {
protected:
    void SetUp() override {
        Cadre::SetUp();
        ecrire("joueurs.dat", JOUEURS_DAT);
        ecrire("points.dat", POINTS_DAT);
        rang_blancs = rang_noirs = 0;
        points_blancs = points_noirs = 0;
        mode_partie = MODE_ENTRAINEMENT;
        for (TMenuItem* m : {Form1->Fichier1, Form1->Joueurs1}) m->Visible = true;
        Form1->Rflexionsurtempsadverse1->Checked = false;
        Form1->Pradovel_noir->Checked = true;
        Form1->Pradovel_noir1->Checked = true;
        jouer_record(5);
    }
    void TearDown() override {
        std::filesystem::permissions(dossier.chemin(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        Cadre::TearDown();
    }

    void ecrire(const std::string& nom, const std::string& octets) {
        std::filesystem::remove_all(dossier.fichier(nom));
        std::ofstream(dossier.fichier(nom), std::ios::binary) << octets;
    }
    std::string lire(const std::string& nom) const {
        // What is no file stands for itself: reading it could wait or never end.
        if (!std::filesystem::is_regular_file(dossier.fichier(nom))) return "(" + nom + ": no file)";
        std::ifstream in(dossier.fichier(nom), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::set<std::string> noms_du_dossier() const {
        std::set<std::string> noms;
        for (const auto& e : std::filesystem::directory_iterator(dossier.chemin()))
            noms.insert(e.path().filename().string());
        return noms;
    }
    // A click on a list line, as the user makes it.
    static void choisir(TListBox* liste, int ligne) {
        liste->ItemIndex = ligne;
        liste->DoClick();
    }
    // The game on the board is still the recorded one.
    static bool partie_intacte() {
        return demi_coup == 5 && nb_demi_coups == 5 && mode_partie == MODE_ENTRAINEMENT;
    }
    static std::string texte(const Property<AnsiString>& p) { return p.get().str(); }
    static std::string texte(const AnsiString& s) { return s.str(); }

    DossierProgramme dossier;
};
