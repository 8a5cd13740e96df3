// The current folder as the file commands use it: read whole, and the program folder's
// sub-folders (Sauve, Problemes, Parametres) entered for one scope, every change undone by the
// scope that made it (TCurrentDirScope).
#pragma once
#include <string>

#include "platform/vcl.h"

// The current folder into tampon, whatever its length; returns tampon.
const std::string& lire_dossier_courant(std::string& tampon);

// Notes the current folder as the program folder and makes its sub-folder `nom` current for the
// scope when it exists (a missing one is not entered); returns the sub-folder's path. The scope
// goes back to the program folder, whatever a dialog did to the current folder meanwhile.
AnsiString entrer_sous_dossier(TCurrentDirScope& portee, const char* nom);
