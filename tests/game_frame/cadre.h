// The seven windows as the program entry creates them, the loop driver in test mode, and the game
// state of a fresh start position, for every test of the game's frame.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "forms/fenetres.h"
#include "forms/unit1.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/pieces.h"

class Cadre : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the game loop for `passes` passes; `a_chaque_appel` runs at each message dispatch with
    // its number (1, 2, ...), the engine's dispatches included.
    void courir(long passes, std::function<void(long)> a_chaque_appel = nullptr);
    // Records n half-moves after the start position as the move input does: stored, listed, the
    // side to move passed on. Half-move k goes from square depart(k) to arrivee(k) on an unchanged
    // board with White's clock at 10 k seconds: the list and the navigation read nothing else.
    void jouer_record(int n);
    // A position with camp to move, recorded as the game's start.
    void poser(std::initializer_list<Piece> pieces, int8_t camp);
    static int depart(int k) { return 1 + (k * 7) % 72; }
    static int arrivee(int k) { return 1 + (k * 11) % 72; }

    TTestServices services;
};

// A copy of the program folder in a fresh temporary folder, made current; removed afterwards.
class DossierProgramme {
public:
    DossierProgramme();
    const std::string& chemin() const { return chemin_; }
    std::string fichier(const std::string& nom) const { return chemin_ + "/" + nom; }

private:
    DossierTemporaire dossier_{"dalvor_cadre"};
    std::string chemin_ = dossier_.path.string();
};
