// Saving and loading the evaluation parameters through the file dialogs, in the program folder's
// Parametres sub-folder.
#include <cstdio>

#include "forms/messages.h"
#include "forms/unit1.h"
#include "game/socle/dossiers.h"
#include "parameters/fichier_parametres.h"
#include "platform/vcl.h"

namespace {

// Sets the start folder, the filter from the message table, ".par" as the added extension, and
// "*.par" as the proposed name.
void preparer(TOpenDialog* d, const AnsiString& dossier) {
    d->InitialDir = dossier;
    d->Filter = texte_message(MESSAGE_FILTRE_PARAMETRES);
    d->DefaultExt = "par";
    d->FileName = "*.par";
}

} // namespace

void TForm1::Sauverlesparamtres1Click(TObject*) {
    TCurrentDirScope dossier;
    preparer(SaveDialog1, entrer_sous_dossier(dossier, "Parametres"));
    if (SaveDialog1->Execute()) ecrire_parametres(SaveDialog1->FileName.c_str());
    // The dialog's next start folder is whatever ReturnDir gives, whether or not the user
    // confirmed.
    SaveDialog1->InitialDir = dossier.ReturnDir();
}

void TForm1::Chargerdesparamtres1Click(TObject*) {
    TCurrentDirScope dossier;
    preparer(OpenDialog1, entrer_sous_dossier(dossier, "Parametres"));
    if (OpenDialog1->Execute()) lire_parametres(OpenDialog1->FileName.c_str());
    OpenDialog1->InitialDir = dossier.ReturnDir();
}
