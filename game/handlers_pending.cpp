// Handlers whose behaviour is not built yet, as empty bodies so that every binding of the window
// layouts compiles. Whoever builds a handler moves it out of this file into the folder that owns it.
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "forms/unit3.h"

void TForm1::Imprimer1Click(TObject*) {}
void TForm1::Crerunfichiertexte1Click(TObject*) {}
void TForm1::Ouvrirunfichiertexte1Click(TObject*) {}
void TForm1::OuvrirunfichierVOG1Click(TObject*) {}
void TForm1::Bibliothquesactives1Click(TObject*) {}
void TForm1::Changerbibliothqueouvertures1Click(TObject*) {}
void TForm1::Ouverturespourlesblancs1Click(TObject*) {}
void TForm1::Ouverturespourlesnoirs1Click(TObject*) {}
void TForm1::ListBox16Click(TObject*) {}
void TForm1::ListeCancelClick(TObject*) {}

void TForm2::Valide_OuvertureClick(TObject*) {}
void TForm2::EffacerClick(TObject*) {}
void TForm2::Liste_OuverturesClick(TObject*) {}
void TForm2::BitBtn1Click(TObject*) {}
void TForm2::BitBtn2Click(TObject*) {}

void TForm3::Valide_OuvertureClick(TObject*) {}
void TForm3::EffacerClick(TObject*) {}
void TForm3::Liste_OuverturesClick(TObject*) {}
void TForm3::BitBtn1Click(TObject*) {}
void TForm3::BitBtn2Click(TObject*) {}
