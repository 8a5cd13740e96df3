/*
 * Sets up a maximized Paramètres form and fills it through the shared older-dialog builder.
 */
#include "forms/unit7.h"

#include "forms/ancien_dialogue.h"

TForm7* Form7 = nullptr;

TForm7::TForm7(TComponent* Owner) : TForm(Owner) {
    Name = "Form7";
    Caption = "Paramètres";
    SetBounds(0, 0, 798, 566);
    WindowState = wsMaximized;
    construire_ancien_dialogue(this, 177, 5, 10, 39);
}
