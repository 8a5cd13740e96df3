// The board display: both boards drawn square by square, the 3D picture sets and backgrounds, the
// board styles. The 2D board is painted on the main window's canvas, the 3D board on the picture
// of Image5; every drawing updates both, and Panel10's visibility alone decides which one shows.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl.h"

class TForm1;

// Board styles, the values of style_damier.
constexpr int8_t STYLE_CLASSIQUE = 1;
constexpr int8_t STYLE_NUIT = 2;
constexpr int8_t STYLE_LUXE = 3;
constexpr int8_t STYLE_COPACABANA = 4;
constexpr int8_t STYLE_IPANEMA = 5;
constexpr int8_t STYLE_INFERNO = 6;
constexpr int8_t STYLE_GRAND_LUXE = 7;
constexpr int8_t STYLE_SALVADOR = 8;

// 1 = the board is shown turned: square s stands in the place of square 73 - s, in 2D and in 3D.
extern uint8_t damier_inverse;
// The 3D style shown last, 0 until the start-up's board button chooses one. The style handlers
// compare it with their own number to skip loading what is already loaded.
extern int8_t style_damier;
// 1 = the square names are drawn on the squares; owned by numerotation.
extern uint8_t numeros_visibles;
// The background whose two files were last drawn whole on Image5 (1 to 8); 0 when Image5 holds
// something else (nothing yet, or the 2D switch's bare "damier2s.bmp").
extern int8_t fond_image5;
// The picture set in images_3d (1, 3 to 8); 0 before the first load. A load replaces the whole
// set once all its pictures are read, those that cannot be read standing in plain.
extern int8_t jeu_images_3d;

// Tests learn here which loader runs ("charge3d", "charge_damier2", ...); the game leaves it empty.
extern std::function<void(const char* chargeur)> suivi_chargement;

// A picture of a 3D set or a background that cannot be read (missing, damaged, no regular file,
// too long; a set's folder that cannot be opened counts for its pictures) stands in plain, of its
// size, and the load goes on. The loaders report them in one box, as the outermost of these
// scopes ends: a few by name, then how many more, in the language of the checked language item.
// A picture is reported once, and again only after it has been read in between.
class TImagesIllisibles {
public:
    TImagesIllisibles();
    ~TImagesIllisibles();
    TImagesIllisibles(const TImagesIllisibles&) = delete;
    TImagesIllisibles& operator=(const TImagesIllisibles&) = delete;
    void noter(const std::string& message);

private:
    std::vector<std::string> lignes_;
    size_t nombre_ = 0;
    int exceptions_;
};
// The box of that report: the game's error box once the start-up has set it; while empty, a
// message box under the application's title, as for any error a command meets.
extern std::function<void(const char* texte)> boite_images_illisibles;

// Draws square s (1..72) holding `code` (0..4) on both boards, with its name when the names are
// shown; any other square or code draws nothing. The code need not be the one on the board.
void dessiner_case(uint8_t s, uint8_t code);
// Frames square s on the 2D board in `couleur` (0x00BBGGRR) and marks it on the 3D board, unless
// the computer is to move (ordinateur_au_trait) and the move indications are off.
void encadrer_case(uint8_t s, TColor couleur, bool ordinateur_au_trait);

// The menu item of 3D style n (1 to 8): Damier3D1 .. Damier3D8.
TMenuItem* article_style(TForm1* form, int n);
// Unchecks the nine board-view items Damier2D1, Damier3D1 .. Damier3D8.
void decocher_damiers();
// The checked style item among Damier3D1 .. Damier3D8 (its number), 0 when none is.
int style_coche(TForm1* form);

// Background N: damierNws.bmp into fond_damier, damierNs.bmp as Image5's picture, then fond_damier
// drawn over it. Wipes everything drawn on the 3D board. Leaves the program folder current.
void charge_damier1(TForm1* form);
void charge_damier2(TForm1* form);
void charge_damier3(TForm1* form);
void charge_damier4(TForm1* form);
void charge_damier5(TForm1* form);
void charge_damier6(TForm1* form);
void charge_damier7(TForm1* form);
void charge_damier8(TForm1* form);
void charge_damier(TForm1* form, int n);

// Blind play: loads the background of every checked style item, which shows the 3D board bare.
// The move input calls it at every click on the board while Jeuenaveugle1 is checked, before it
// reads the click.
void charger_fonds_coches(TForm1* form);

// The six 2D pictures from the folder Images1s (start-up). A picture that cannot be read is
// replaced by a plain one of its size and kind, so that the board can be played on all the same,
// and reported as the 3D pictures are.
void charger_images_2d(TForm1* form);
