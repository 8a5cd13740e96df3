// Commands on the 3D board image: blind play and saving the picture.
#include <cstdio>

#include "display/affichage.h"
#include "display/dessin_interne.h"
#include "forms/messages.h"
#include "forms/unit1.h"

namespace {

// The bitmap format whatever the name's extension, written whole or not at all.
void enregistrer_bmp(const TBitmap* image, const AnsiString& nom) {
    image->SaveToFile(nom, "BMP");
}

} // namespace

void TForm1::Jeuenaveugle1Click(TObject* Sender) {
    if (Jeuenaveugle1->Checked) {
        // Unchecked first: the full redraw keeps the 3D board bare while blind play is on.
        Jeuenaveugle1->Checked = false;
        placer_pions(Sender);
        return;
    }
    charger_fonds_coches(this);
    Jeuenaveugle1->Checked = true;
    Arretrflexionparclicsouris1->Checked = false;
}

void TForm1::Editerlimagefichierbmp1Click(TObject*) {
    SaveDialog1->Filter = texte_message(MESSAGE_FILTRE_IMAGE);
    SaveDialog1->DefaultExt = "bmp";
    SaveDialog1->FileName = "*.bmp";
    // A confirmed dialog leaves the current folder at the chosen file's folder.
    TCurrentDirScope retour;
    finir_au_programme(retour);
    if (!SaveDialog1->Execute()) return;
    enregistrer_bmp(Image5->Picture->Bitmap, SaveDialog1->FileName);
}
