/*
 * Builds the White side's openings form through the shared builder.
 */
#include "forms/unit2.h"

#include "forms/fiche_ouvertures.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* Owner) : TForm(Owner) {
    Name = "Form2";
    construire_fiche_ouvertures(this, "White", "Ouvertures (Blancs)");
}
