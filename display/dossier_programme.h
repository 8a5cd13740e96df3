// The program folder: the folder every handler returns to after working in a sub-folder. The
// start-up notes it, and so does the first picture load when it comes before.
#pragma once
#include <string>

// Any length the system takes: a path is never cut. Empty until it is noted.
inline std::string dossier_programme;
