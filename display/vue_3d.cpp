// Commands on the 3D board image: the mouse press, blind play and saving the picture.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "display/affichage.h"
#include "display/coordonnees_3d.h"
#include "display/dessin_interne.h"
#include "display/etat_jeu.h"
#include "engine/recherche.h"
#include "forms/unit1.h"

namespace {

// The bitmap format whatever the name's extension: the class library picks the format by the
// extension, so a name it would not write as a bitmap goes through a ".bmp" twin.
void enregistrer_bmp(const TBitmap* image, const AnsiString& nom) {
    const AnsiString ext = ExtractFileExt(nom).LowerCase();
    if (ext != ".png" && ext != ".jpg" && ext != ".jpeg") {
        image->SaveToFile(nom);
        return;
    }
    const std::string cible = ResolveFileName(nom);
    const std::string jumeau = cible + ".bmp";
    image->SaveToFile(AnsiString(jumeau));
    std::error_code erreur;
    std::filesystem::rename(jumeau, cible, erreur);
    if (erreur) {
        std::filesystem::remove(jumeau, erreur);
        throw EFCreateError("Impossible de créer le fichier \"" + nom + "\"");
    }
}

} // namespace

void TForm1::DamierImage1Click(TObject*, TMouseButton, TShiftState, int X, int Y) {
    if (tour_ordinateur && (mode_partie != 0 || !Arretrflexionparclicsouris1->Checked)) return;
    arret_recherche = 1;
    const int h = position_3d_touchee(coord_cases_3d, X, Y);
    // A press between the boxes names no square: nothing is queued for the move input.
    if (h == 0) return;
    // A point inside the cell of place h in the 2D click space, which the move input decodes to h.
    const int r = (h - 1) / 6;
    const int k = (h - 1) % 6 + 1;
    clic_x = 80 * k - 40 * (r % 2);
    clic_y = 38 * r + 38;
    clic_en_attente = 1;
}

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
    SaveDialog1->Filter = "Picture (*.bmp)|*.BMP| ";
    SaveDialog1->DefaultExt = "bmp";
    SaveDialog1->FileName = "*.bmp";
    // A confirmed dialog leaves the current folder at the chosen file's folder.
    TRetourDossierProgramme retour;
    if (!SaveDialog1->Execute()) return;
    enregistrer_bmp(Image5->Picture->Bitmap, SaveDialog1->FileName);
}
