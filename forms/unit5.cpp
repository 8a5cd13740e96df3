/*
 * Sets up a maximized parameters form and fills it through the shared older-dialog builder.
 */
#include "forms/unit5.h"

#include "forms/ancien_dialogue.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(TComponent* Owner) : TForm(Owner) {
    Name = "Form5";
    Caption = "Parameters";
    SetBounds(0, 0, 812, 567);
    WindowState = wsMaximized;
    construire_ancien_dialogue(this, 145, 4, 8, 43);
}
