// White's opening library: the editing dialog and its sorted list of opening lines.
#pragma once

#include "platform/vcl.h"

class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* Owner);

    TGroupBox* Fiche_Ouvertures;
    TEdit* Nouvelle_Ouverture;
    TButton* Valide_Ouverture;
    TButton* Effacer;
    TListBox* Liste_Ouvertures;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    TBitBtn* BitBtn3;

    void Valide_OuvertureClick(TObject* Sender);
    void EffacerClick(TObject* Sender);
    void Liste_OuverturesClick(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
};

extern TForm2* Form2;
