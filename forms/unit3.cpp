/*
 * Builds the Black side's openings form through the shared builder.
 */
#include "forms/unit3.h"

#include "forms/fiche_ouvertures.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(TComponent* Owner) : TForm(Owner) {
    Name = "Form3";
    construire_fiche_ouvertures(this, "Black", "Ouvertures (Noirs)");
}
