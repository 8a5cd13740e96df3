// Replacing a file whole or not at all: every writer of a file that may stand already goes through
// here, so that a full disk, a crash or a refused write never leaves a broken file in its place.
#pragma once
#include <cstddef>

// Writes the bytes beside chemin under a temporary name and puts them in chemin's place only once
// all of them are written, synced and closed. A file that stands read-only is kept, whoever runs
// the program. False, and chemin untouched, when any step fails.
bool remplacer_fichier(const char* chemin, const void* octets, size_t taille);
