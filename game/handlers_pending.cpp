// Handlers whose behaviour is not built yet, as empty bodies so that every binding of the window
// layouts compiles. Whoever builds a handler moves it out of this file into the folder that owns it.
#include "forms/unit1.h"

void TForm1::Imprimer1Click(TObject*) {}
void TForm1::Crerunfichiertexte1Click(TObject*) {}
void TForm1::Ouvrirunfichiertexte1Click(TObject*) {}
void TForm1::OuvrirunfichierVOG1Click(TObject*) {}
void TForm1::ListBox16Click(TObject*) {}
void TForm1::ListeCancelClick(TObject*) {}
