// The current folder as the file commands read it.
#pragma once
#include <string>

// The current folder into tampon, whatever its length; returns tampon.
const std::string& lire_dossier_courant(std::string& tampon);
