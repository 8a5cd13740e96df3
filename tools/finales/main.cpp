// Writes the sixteen endgame tables into the folder given, after checking every entry against its
// successors.
#include "engine/finales.h"
#include "engine/retrograde.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    char erreur[256] = "";
    if (!resoudre_bases_finales(erreur, sizeof erreur)) {
        std::fprintf(stderr, "finales: %s\n", erreur);
        return 1;
    }
    if (uint64_t fautes = verifier_bases_finales(erreur, sizeof erreur)) {
        std::fprintf(stderr, "finales: %llu entries disagree with their successors; %s\n",
                     static_cast<unsigned long long>(fautes), erreur);
        return 1;
    }
    for (uint8_t b = 0; b < NB_BASES_FINALES; b++) {
        std::string chemin = std::string(argv[1]) + "/" + noms_bases_finales[b] + ".bic";
        std::FILE* f = std::fopen(chemin.c_str(), "wb");
        bool ecrit =
            f && std::fwrite(bases_finales[b], 1, tailles_bases_finales[b], f) == tailles_bases_finales[b];
        if (f) ecrit = std::fclose(f) == 0 && ecrit;
        if (!ecrit) {
            std::fprintf(stderr, "finales: cannot write %s\n", chemin.c_str());
            std::remove(chemin.c_str());
            return 1;
        }
    }
    return 0;
}
