#include "engine/formations.h"
#include "engine/motifs.h"
#include "evaluation_aide.h"

#include <random>

namespace {

// Random middle-game boards: men of both colours and a few kings.
std::string position_au_hasard(std::mt19937& g) {
    std::string blancs, noirs;
    std::uniform_int_distribution<int> tirage(0, 99);
    for (int s = 1; s <= NB_CASES; ++s) {
        int x = tirage(g);
        std::string c = (x % 10 == 0 ? "K" : "") + std::to_string(s) + ",";
        if (x < 30)
            blancs += c;
        else if (x < 60)
            noirs += c;
    }
    if (!blancs.empty()) blancs.pop_back();
    if (!noirs.empty()) noirs.pop_back();
    return "W" + (blancs.empty() ? "" : ":W" + blancs) + (noirs.empty() ? "" : ":B" + noirs);
}

// Two formation rules hold for White only.
bool regles_blanches_seules() {
    auto n = [](int s) { return damier[s] == PION_NOIR; };
    auto b = [](int s) { return damier[s] == PION_BLANC; };
    return (n(6) && n(12) && n(18) && b(23) && b(30)) || (n(43) && n(44) && n(48) && n(50) && b(55));
}

// The rules written for White and their reflection for Black see the same thing from both sides.
TEST(ReflexionDesTermes, UnePositionEtSonRefletDonnentDesTermesOpposes) {
    std::mt19937 g(12345);
    for (int essai = 0; essai < 400; ++essai) {
        const std::string texte = position_au_hasard(g);
        poser(texte);
        for (uint8_t phase : {PHASE_DEBUT, PHASE_MILIEU, PHASE_PREFINALE}) {
            for (int8_t ply : {1, 2}) {
                phase_partie = phase;
                poser(texte);
                profondeur = ply;
                const int motifs = evaluer_motifs(BLANCS), structure = evaluer_structure(BLANCS);
                const int formations = evaluer_formations(BLANCS);
                bool regles_blanches = regles_blanches_seules();
                refleter();
                // The reflected board has the other side to move.
                profondeur = static_cast<int8_t>(3 - ply);
                regles_blanches = regles_blanches || regles_blanches_seules();
                EXPECT_EQ(evaluer_motifs(BLANCS), -motifs) << texte << " ply " << int(ply);
                EXPECT_EQ(evaluer_structure(BLANCS), -structure) << texte << " ply " << int(ply);
                if (phase == PHASE_PREFINALE || !regles_blanches) {
                    EXPECT_EQ(evaluer_formations(BLANCS), -formations) << texte << " phase " << int(phase);
                }
            }
        }
    }
}

} // namespace
