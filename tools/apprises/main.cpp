// Writes can.dat: the learned-position table with nothing learned yet.
#include "engine/apprentissage.h"

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <can.dat>\n", argv[0]);
        // Usage errors exit with 2, unlike write failures, which exit with 1.
        return 2;
    }
    std::vector<unsigned char> zeros(TAILLE_FICHIER_APPRIS, 0);
    std::FILE* f = std::fopen(argv[1], "wb");
    bool ecrit = f && std::fwrite(zeros.data(), 1, zeros.size(), f) == zeros.size();
    // Closing always runs when the file opened, and a failed close also counts as failure, since
    // buffered bytes are only flushed there.
    if (f) ecrit = std::fclose(f) == 0 && ecrit;
    if (!ecrit) {
        std::fprintf(stderr, "apprises: cannot write %s\n", argv[1]);
        // Deletes the partly written file so no short table is left behind.
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
