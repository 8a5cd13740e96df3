// The main window on the offscreen platform with the services' doubles and a clock that the test
// sets by hand.
#pragma once
#include <gtest/gtest.h>

#include "engine/host.h"
#include "forms/unit1.h"
#include "game/fin_partie.h"
#include "platform/vcl.h"

namespace essai {
inline int32_t heure = 1000;
inline int32_t lire_heure_essai() {
    return heure;
}
} // namespace essai

class Fenetre : public ::testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(Form1);
        f = Form1;
        // The menus as the start-up shows them.
        for (TMenuItem* m : {f->Fichier1, f->Edition1, f->Affichage1, f->Joueurs1, f->Niveau1, f->Ouvertures1,
                             f->Analyse2, f->Apprentissage1, f->Options1})
            m->Visible = true;
        // After the start-up, in a game in progress: the clocks run.
        f->Tag = 1;
        etat_partie = EN_COURS;
        THoteMoteur h;
        h.lire_heure = essai::lire_heure_essai;
        installer_hote(h);
        essai::heure = 1000;
    }
    void TearDown() override {
        installer_hote(hote_sans_fenetre());
        delete Form1;
        Form1 = nullptr;
        Application->MainForm = nullptr;
    }
    TTestServices services;
    TForm1* f = nullptr;
};
