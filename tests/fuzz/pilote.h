// What every reader's fuzz target shares: the entry libFuzzer calls, a scratch file to hand the
// reader, and a short search on what was read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille);

namespace fuzz {

// A file of this process's own under the temporary folder, holding the bytes given.
std::string ecrire_temporaire(const char* nom, const uint8_t* donnees, size_t taille);
// The program folder's keys, a small table, a clock that runs 1 s a reading, no window.
void preparer_moteur();
// A search of damier for `camp`, stopped by depth 2 or the clock; its result must be a move of the
// root list or a code.
void chercher_court(uint8_t camp);

} // namespace fuzz
