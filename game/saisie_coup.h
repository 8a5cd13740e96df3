// Move input by mouse: the click space shared by both boards, the queued clicks and the mouse
// presses on the window and on the 3D board. The move being entered is the floor's, in
// game/socle/saisie.h.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/damier.h"
#include "game/socle/saisie.h"
#include "platform/vcl.h"

class TForm1;

// Marks of the squares the user may click next.
constexpr uint8_t MARQUE_ETAPE = 1;
constexpr uint8_t MARQUE_ARRIVEE = 100;

// Frame colours.
constexpr TColor COULEUR_CHOIX = 255;
constexpr TColor COULEUR_ETAPE = 0xFF0000;
constexpr TColor COULEUR_ARRIVEE = 0xFF00FF;

// The queued board click, in the 2D board's click space; clic_en_attente 1 = a click waits.
extern int32_t clic_en_attente;
extern int32_t clic_x;
extern int32_t clic_y;
// Queues a board click. Clicks that come while one waits line up behind it, handled in their order
// one per pass, so that messages delivered at once (input waits while a move is shown) lose none;
// the line is dropped with the waiting click (clic_en_attente cleared).
// A second press of a double click is marked as one: on the piece its first press picked up, it
// keeps that pick.
void mettre_clic_en_attente(int32_t x, int32_t y, bool double_clic = false);
// Takes the waiting click for the move input; false when none waits.
bool prendre_clic_en_attente(int32_t& x, int32_t& y);

// Lets messages run while a finished move is shown (the repaints and the clock tick; input waits
// until the move is recorded) and says whether the display goes on.
using TLaisserPasser = std::function<bool()>;
// Waits from the tick t0 until ms have passed, letting messages run; false as soon as passer gives
// the display up.
bool attendre_affichage(unsigned t0, unsigned ms, const TLaisserPasser& passer);
// Shows a capture landing by landing: the piece on each step etapes[1 .. n - 1] for half a second,
// then on arrivee until a second after the last step began. False as soon as passer gives it up.
bool montrer_etapes_prise(const uint8_t* etapes, int n, uint8_t arrivee, uint8_t piece,
                          const TLaisserPasser& passer);

// A cell of the click space: column u counted from the board's right edge, row v from the top.
struct TCelluleClic {
    int32_t u, v;
    bool sur_damier; // u and v within 0..11
    bool jouable;    // on the board and a dark cell
    uint8_t s;       // the square shown in a playable cell (turned board included), else 0
};
TCelluleClic cellule_clic(int32_t x, int32_t y);
