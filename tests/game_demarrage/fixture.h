// The program as its entry starts it, in a copy of the program folder: the seven windows, the
// main window's activation, an intro board button, then a few passes of the game loop.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/damier.h"
#include "forms/unit1.h"
#include "tests/game_frame/cadre.h"

// A game as a file remembers it: the position and clocks at its last half-move, its names.
struct TPartieJouee {
    int32_t demi_coups = 0;
    TDamier position{};
    int32_t temps_blancs = 0, temps_noirs = 0;
};

class Demarrage : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The seven windows, then the main window's activation (it reads last72.dam).
    void ouvrir();
    // Deletes the windows as the program's end would leave them.
    void fermer();
    // Clicks an intro board button and runs the game loop for a few passes.
    void demarrer(TSpeedButton* TForm1::*bouton);
    // Plays n legal half-moves from the initial position into the record, as the move input
    // stores them, with the clocks running and the players' names set.
    TPartieJouee jouer(int n);

    DossierProgramme dossier;
    TTestServices services;
};
