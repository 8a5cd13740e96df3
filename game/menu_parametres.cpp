// Saving and loading the evaluation parameters through the file dialogs, in the program folder's
// Parametres sub-folder.
#include <cstdio>

#include "forms/unit1.h"
#include "game/sous_dossier.h"
#include "parameters/fichier_parametres.h"
#include "platform/vcl.h"

namespace {

void preparer(TOpenDialog* d, const TDansSousDossier& ou) {
    d->InitialDir = ou.sous_dossier();
    d->Filter = "parameters (*.par)|*.PAR| ";
    d->DefaultExt = "par";
    d->FileName = "*.par";
}

} // namespace

void TForm1::Sauverlesparamtres1Click(TObject*) {
    TDansSousDossier parametres("Parametres");
    preparer(SaveDialog1, parametres);
    if (SaveDialog1->Execute()) ecrire_parametres(SaveDialog1->FileName.c_str());
    SaveDialog1->InitialDir = parametres.programme();
}

void TForm1::Chargerdesparamtres1Click(TObject*) {
    TDansSousDossier parametres("Parametres");
    preparer(OpenDialog1, parametres);
    if (OpenDialog1->Execute()) lire_parametres(OpenDialog1->FileName.c_str());
    OpenDialog1->InitialDir = parametres.programme();
}
