// The evaluation parameter file (*.par): a header-less image of 1,166 bytes.
//   0..543    tables 0 to 6 whole (table k, entry i at 73k + i), table 7 entries 0 to 32
//   544..582  seuils_phase, the variant squares (white type 1, 2, black type 1, 2), temps_avance
//   583       table 7, square 72
//   584..622  table 7, squares 33 to 71 (the places the single values took over)
//   623..1165 not read; written back as the last read left them
#pragma once
#include <cstdint>

constexpr int TAILLE_FICHIER_PARAMETRES = 1166;
using TFichierParametres = uint8_t[TAILLE_FICHIER_PARAMETRES];

// The file image: holds for the whole run what the last read and write put there.
extern TFichierParametres tampon_parametres;

// Reads a parameter file into the image and parametres_evaluation. A file that cannot be opened,
// that is no regular file or whose size is not the image's is reported through signaler_erreur,
// with the reason when there is one, and changes nothing.
bool lire_parametres(const char* chemin);
// Copies parametres_evaluation into the image and writes the image. Any failure is reported and
// leaves whatever file stood at the path as it was.
bool ecrire_parametres(const char* chemin);
