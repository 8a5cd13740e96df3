// The program folder: the folder every handler returns to after working in a sub-folder. The
// start-up notes it, and so does the first picture load when it comes before.
#pragma once

constexpr int TAILLE_CHEMIN = 260;
inline char dossier_programme[TAILLE_CHEMIN] = {};
