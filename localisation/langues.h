// The interface language: the text setters, the board-style names, the help pages and the texts of
// the three two-state panels of the set-up page (the codes and the checked item: forms/messages.h).
#pragma once
#include <cstdint>
#include <string>

#include "forms/messages.h"

class TMenuItem;
class TPanel;

// Mirrors the checked item of the language menu so that the choice travels in game files.
extern uint8_t langue;

// The language a game file written now takes: the checked item's, or `langue` while none is
// checked.
uint8_t langue_en_vigueur();
// The code of the last checked language item, French when none is: a caption chosen so always
// follows a checked language.
int derniere_langue_cochee();
// The one of six literals, by language code, that the checked language item names; French while
// none is checked. For the messages built at run time.
const char* texte_selon_langue(const char* const (&textes)[NOMBRE_LANGUES]);
// Checks the item of that code alone and puts the interface in its language, as a click on the
// item does; another code changes nothing.
void choisir_article_langue(int code);
// Set by the game: writes again, in the language just chosen, the texts it built while it ran.
extern void (*apres_changement_de_langue)();
// Unchecks the six language items.
void decocher_langues();

void traduire_en_francais();
void traduire_en_anglais();
void traduire_en_neerlandais();
void traduire_en_portugais();
void traduire_en_espagnol();
void traduire_en_italien();

// Board-style names on the view menu and the intro screen; intro pictures at first start. A
// picture that cannot be read leaves its button blank: the result tells them, one a line (empty
// when all were read), for the caller to report once its texts are set.
std::string nommer_themes();

// Opens the documentation page of the language in force.
void ouvrir_aide();

// The two-state panels: each has one text per language and state, all twelve different.
enum TPanneauDeuxEtats { PANNEAU_BAS_HAUT, PANNEAU_COULEUR_JOUE, PANNEAU_COULEUR_ORDI };
// etat: Bas_Haut 1 = board turned (damier_inverse); Couleurjoue 1 = the computer is to move;
// Couleurordi 1 = the computer plays Black (couleur_ordinateur).
const char* texte_deux_etats(TPanneauDeuxEtats panneau, int etat, int code_langue);
// Rewrites the panel's caption in the given language when it shows a text of another language;
// any other caption is left alone.
void traduire_deux_etats(TPanel* panneau, TPanneauDeuxEtats quel, int code_langue);
