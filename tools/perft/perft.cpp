// perft [--divide] DEPTH [POSITION]: counts the move generator's lists from a position.
#include "engine/damier.h"
#include "engine/generation.h"
#include "engine/perft.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr, "usage: perft [--divide] DEPTH [POSITION]\n"
                         "  POSITION: side to move, then each side's squares, e.g. W:W43-72:B1-30 "
                         "(K before a square for a king)\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    bool divise = false;
    int a = 1;
    if (a < argc && std::strcmp(argv[a], "--divide") == 0) {
        divise = true;
        a++;
    }
    // Past the optional --divide flag, only DEPTH and an optional POSITION may follow.
    if (a >= argc || argc - a > 2) return usage();
    char* fin = nullptr;
    long longueur = std::strtol(argv[a], &fin, 10);
    // Rejects an empty depth, trailing characters after the digits, and depths outside 1 to
    // PLIS_MAX.
    if (*argv[a] == 0 || *fin != 0 || longueur < 1 || longueur > PLIS_MAX) return usage();
    // White moves by default; lire_position overwrites camp with the side the position names.
    int8_t camp = BLANCS;
    if (a + 1 < argc) {
        if (!lire_position(argv[a + 1], camp)) {
            std::fprintf(stderr, "perft: not a position: %s\n", argv[a + 1]);
            return usage();
        }
    } else {
        placer_position_initiale();
    }
    allouer_listes_coups();
    profondeur = 1;

    if (divise) {
        const uint16_t n = generer_coups(camp);
        // Each root move is undone by restoring this copy of the board.
        const TDamier avant = damier;
        const int8_t suivant = camp == NOIRS ? BLANCS : NOIRS;
        for (uint16_t i = 0; i < n; i++) {
            const TCoup c = listes_coups[1][i];
            jouer_coup_simple(i);
            // The subtree works from list 2 on, while the next pass still reads this move list at
            // index 1.
            profondeur = 2;
            const uint64_t compte = perft(static_cast<int>(longueur) - 1, suivant);
            profondeur = 1;
            damier = avant;
            // One line per root move, e.g. "32-28 N", with 'x' for a capture.
            std::printf("%s%c%s %llu\n", noms_cases[c.depart], c.nb_prises ? 'x' : '-', noms_cases[c.arrivee],
                        static_cast<unsigned long long>(compte));
        }
    }
    // Counts every depth from 1 up to DEPTH, each from the root at list 1.
    for (int d = 1; d <= longueur; d++) {
        profondeur = 1;
        std::printf("perft(%d) = %llu\n", d, static_cast<unsigned long long>(perft(d, camp)));
        std::fflush(stdout);
    }
    return 0;
}
