#include "forms/unit4.h"

#include "forms/liaison.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(TComponent* Owner) : TForm(Owner) {
    Name = "Form4";
    Caption = "Analyse";
    FormStyle = fsStayOnTop;
    SetBounds(120, 160, 593, 282);
    ClientWidth = 585;
    ClientHeight = 248;

    ListBox1 = creer<TListBox>(this, this, "ListBox1", 8, 0, 569, 209);
    // The header's long lines are read whole, whatever the language and the font.
    ListBox1->WordWrap = true;
    struct Bouton {
        TBitBtn** b;
        const char* nom;
        const char* titre;
        int gauche;
    };
    // The row spans the list; each button holds the longest of its captions in the six languages
    // ("Afdrukken analyse", "Modifica l'analisi", "Final de analisis").
    constexpr int LARGEUR_BOUTON = 131;
    for (const Bouton& x :
         {Bouton{&BitBtn1, "BitBtn1", "Suivant", 8}, Bouton{&BitBtn2, "BitBtn2", "Editer analyse", 154},
          Bouton{&BitBtn3, "BitBtn3", "Imprimer analyse", 300},
          Bouton{&BitBtn4, "BitBtn4", "Fin analyse", 446}}) {
        *x.b = creer<TBitBtn>(this, this, x.nom, x.gauche, 216, LARGEUR_BOUTON, 25);
        (*x.b)->Caption = x.titre;
    }

    // Esc ends the analysis and closes the window, as "Fin analyse" does.
    BitBtn4->Cancel = true;

    BitBtn1->OnClick = lier(this, &TForm4::BitBtn1Click, "BitBtn1Click");
    BitBtn2->OnClick = lier(this, &TForm4::BitBtn2Click, "BitBtn2Click");
    BitBtn3->OnClick = lier(this, &TForm4::BitBtn3Click, "BitBtn3Click");
    BitBtn4->OnClick = lier(this, &TForm4::BitBtn4Click, "BitBtn4Click");
}
