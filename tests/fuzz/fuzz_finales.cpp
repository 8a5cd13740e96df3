// Endgame tables: the input stands for a table of its size (the first byte choosing among tables
// of one size; any table when none has it); a table that reads is looked up by a search of a
// position of its material.
#include <filesystem>
#include <vector>

#include "engine/damier.h"
#include "engine/finales.h"
#include "engine/partie.h"
#include "tests/fuzz/pilote.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    if (taille == 0) return 0;
    fuzz::preparer_moteur();
    std::vector<uint8_t> meme_taille;
    for (uint8_t b = 0; b < NB_BASES_FINALES; ++b)
        if (tailles_bases_finales[b] == taille) meme_taille.push_back(b);
    const uint8_t base =
        meme_taille.empty() ? donnees[0] % NB_BASES_FINALES : meme_taille[donnees[0] % meme_taille.size()];
    const std::string chemin = fuzz::ecrire_temporaire(noms_bases_finales[base], donnees, taille);
    charger_bases_finales_depuis(std::filesystem::path(chemin).parent_path().c_str());
    std::filesystem::remove(chemin);
    // The table's pieces on free squares, White to move.
    const uint8_t* pieces = pieces_base_finale(base);
    const uint8_t codes[NB_ROLES] = {PION_BLANC, DAME_BLANCHE, PION_NOIR, DAME_NOIRE};
    for (int s = 1; s <= NB_CASES; ++s) damier[s] = VIDE;
    int s = 20;
    for (int role = 0; role < NB_ROLES; ++role)
        for (int k = 0; k < pieces[role]; ++k, s += 7) damier[s] = codes[role];
    demi_coup = 0;
    fuzz::chercher_court(BLANCS);
    return 0;
}
