// What every reader's fuzz target shares: the entry libFuzzer calls, a scratch file to hand the
// reader, a short search on what was read, and the bounds of the readers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille);

namespace fuzz {

// A file of this process's own under the temporary folder, holding the bytes given.
std::string ecrire_temporaire(const char* nom, const uint8_t* donnees, size_t taille);
// The program folder's keys, a small table, a clock that runs 1 s a reading, no window.
void preparer_moteur();
// A search of damier for `camp`, stopped by depth 2, the clock or a node budget (whatever time
// control the input sets); its result must be a move of the root list or a code, and it must stay
// short.
void chercher_court(uint8_t camp);

// The bounds of what a target's readers take, declared by a target that has any (one object at
// namespace scope). The driver runs a seed grown to each bound and one byte past it, and
// mutations of the former; under libFuzzer the inputs may grow past the largest unless -max_len
// says otherwise.
struct TBornes {
    TBornes(std::initializer_list<size_t> bornes);
};
const std::vector<size_t>& bornes();
// How far past the largest bound an input may grow.
constexpr size_t MARGE_BORNES = 64 << 10;

} // namespace fuzz
