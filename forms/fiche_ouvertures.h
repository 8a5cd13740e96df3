// The layout shared by the two opening-library dialogs (White's Form2, Black's Form3).
#pragma once

#include <initializer_list>

#include "forms/liaison.h"

// Builds every control of one opening-library dialog and binds its handlers; F must declare each
// field assigned here and the five Click methods bound at the end, or the instantiation does not
// compile.
template <class F>
void construire_fiche_ouvertures(F* f, const char* titre_fenetre, const char* titre_fiche) {
    f->Caption = titre_fenetre;
    f->SetBounds(0, 0, 799, 567);
    f->ClientWidth = 791;
    // The client area is set after the outer bounds so that it is exactly the 791 by 540 the group
    // box is created with.
    f->ClientHeight = 540;
    // Maximized on show, so the OnResize below is what stretches the group box past 791 by 540.
    f->WindowState = wsMaximized;

    f->Fiche_Ouvertures = creer<TGroupBox>(f, f, "Fiche_Ouvertures", 0, 0, 791, 540);
    f->Fiche_Ouvertures->Caption = titre_fiche;
    f->Fiche_Ouvertures->Font->Style = TFontStyles() << fsBold;
    TGroupBox* g = f->Fiche_Ouvertures;

    f->Nouvelle_Ouverture = creer<TEdit>(f, g, "Nouvelle_Ouverture", 8, 40, 769, 24);
    f->Nouvelle_Ouverture->Font->Height = -13;
    // Style cleared so the typed opening is not drawn bold like the group box around it.
    f->Nouvelle_Ouverture->Font->Style = TFontStyles();
    f->Nouvelle_Ouverture->Text = "";

    f->Valide_Ouverture = creer<TButton>(f, g, "Valide_Ouverture", 304, 72, 105, 33);
    f->Valide_Ouverture->Caption = "Ajouter";
    f->Valide_Ouverture->Hint = "Ajouter l'ouverture ci-dessus dans la liste ci-dessous";
    f->Valide_Ouverture->ShowHint = true;
    f->Effacer = creer<TButton>(f, g, "Effacer", 416, 72, 105, 33);
    f->Effacer->Caption = "Effacer";
    f->Effacer->Hint = "Effacer l'ouverture ci-dessus (et la même dessous)";
    f->Effacer->ShowHint = true;

    f->Liste_Ouvertures = creer<TListBox>(f, g, "Liste_Ouvertures", 8, 112, 769, 289);
    // Sorted keeps entries in alphabetical order, so an index into the list is not the order of
    // adding.
    f->Liste_Ouvertures->Sorted = true;
    f->Liste_Ouvertures->Font->Height = -13;
    f->Liste_Ouvertures->Font->Style = TFontStyles();

    f->BitBtn2 = creer<TBitBtn>(f, g, "BitBtn2", 16, 488, 113, 33);
    f->BitBtn2->Kind = bkCancel;
    f->BitBtn3 = creer<TBitBtn>(f, g, "BitBtn3", 344, 440, 313, 33);
    f->BitBtn3->Caption = "Construire et enregistrer";
    // Created hidden and given no handler below, unlike the other four buttons.
    f->BitBtn3->Visible = false;
    f->BitBtn1 = creer<TBitBtn>(f, g, "BitBtn1", 344, 488, 313, 33);
    f->BitBtn1->Caption = "Enregistrer";
    f->BitBtn1->Default = true;

    // Each control keeps its own font: the buttons are bold like their group box.
    for (TControl* b : std::initializer_list<TControl*>{f->Valide_Ouverture, f->Effacer, f->BitBtn1,
                                                        f->BitBtn2, f->BitBtn3})
        b->Font->Style = TFontStyles() << fsBold;

    // The group box fills the window.
    f->OnResize = [f](TObject*) { f->Fiche_Ouvertures->SetBounds(0, 0, f->ClientWidth, f->ClientHeight); };

    // Each binding goes through lier, so a trace_liaison hook sees the handler's name before it
    // runs.
    f->Valide_Ouverture->OnClick = lier(f, &F::Valide_OuvertureClick, "Valide_OuvertureClick");
    f->Effacer->OnClick = lier(f, &F::EffacerClick, "EffacerClick");
    f->Liste_Ouvertures->OnClick = lier(f, &F::Liste_OuverturesClick, "Liste_OuverturesClick");
    f->BitBtn1->OnClick = lier(f, &F::BitBtn1Click, "BitBtn1Click");
    f->BitBtn2->OnClick = lier(f, &F::BitBtn2Click, "BitBtn2Click");
}
