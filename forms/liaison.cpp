/*
 * Holds the trace hook, empty until a test sets it, and builds menu items and fonts for the
 * layouts.
 */
#include "forms/liaison.h"

TTraceLiaison trace_liaison;

TMenuItem* article(TComponent* proprietaire, TMenuItem* parent, const char* nom, const char* titre,
                   const char* touche) {
    auto* m = new TMenuItem(proprietaire);
    m->Name = nom;
    m->Caption = titre;
    // A null key text leaves no shortcut.
    if (touche) m->ShortCut = TextToShortCut(touche);
    parent->Add(m);
    return m;
}

void police(TFont* f, int taille, bool gras, TColor couleur) {
    f->Size = taille;
    f->Style = gras ? TFontStyles() << fsBold : TFontStyles();
    f->Color = couleur;
}
