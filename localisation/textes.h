// The rows of the text setters, open to the tests that check them against the window layouts.
#pragma once
#include <span>

#include "localisation/langues.h"

class TComponent;

struct TLigneTexte {
    const char* nom;                    // the component's name on its window
    const char* textes[NOMBRE_LANGUES]; // by language code; null leaves the caption alone
};

// The rows of Form1 (1), of both opening-library dialogs (2, their title aside) and of Form4 (4).
std::span<const TLigneTexte> lignes_textes(int fiche);
// The tooltips written with them, of Form1 (1) and of both opening-library dialogs (2).
std::span<const TLigneTexte> bulles_textes(int fiche);
// Writes the caption of a menu item or of a control.
void ecrire_titre(TComponent* composant, const char* texte);
// The text, in the language of that code, of the main window's row named nom (null when none):
// for a caption the game replaces for a while and writes back on every pass of its loop, so
// without a search of the window's components by name.
const char* texte_ligne_form1(const char* nom, int code);
