// Seeds of the game-file target that the program could save but the fuzzer would hardly reach
// from last72.dam: boards crowded with kings, at the longest time control, where the clock leaves
// the short search to its own bound. Written by the program's own writer.
#include <cstdio>
#include <string>

#include "engine/damier.h"
#include "game/fichier_partie.h"

// graines_partie LAST72.DAM FOLDER
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: graines_partie LAST72.DAM FOLDER\n");
        return 2;
    }
    static TFichierPartie f;
    if (!charger_fichier_partie(argv[1], f)) return 1;
    // The "long long" time control of the level menu.
    poser_reglages(f, {320000, 319998, 500, 17, 0, lire_reglages(f).taille_hachage});
    poser_nb_demi_coups(f, 0);
    f.demi_coup = 0;
    f.trait = BLANCS;
    // Square by square: '.' empty, 'w'/'b' men, 'W'/'B' kings.
    const char* const plateaux[] = {
        "WWWWWWBBBBBB......WWWWWWBBBBBB......WWWWWWBBBBBB......WWWW..BBBB..........",
        "W.B.W.B.W.B..W.B.W.B.W.B.W.B..W.B.W.B.W.B.W.B..W.B.W.B.W.B.W.B..W.B.W.B..",
    };
    int n = 0;
    for (const char* p : plateaux) {
        TInstantane& r = f.instantanes[0];
        for (int s = 1; s <= NB_CASES; ++s) {
            switch (p[s - 1]) {
            case 'w': r.cases[s] = PION_BLANC; break;
            case 'W': r.cases[s] = DAME_BLANCHE; break;
            case 'b': r.cases[s] = PION_NOIR; break;
            case 'B': r.cases[s] = DAME_NOIRE; break;
            default: r.cases[s] = VIDE;
            }
        }
        const std::string chemin = std::string(argv[2]) + "/rois" + std::to_string(++n) + ".dam";
        if (!enregistrer_fichier_partie(chemin.c_str(), f)) return 1;
    }
    return 0;
}
