// List files: the players' pair (joueurs.dat, points.dat: the input cut at its first 0xFE) and an
// opening library, read as a file and looked up against a game record drawn from the input's
// first bytes.
#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/damier.h"
#include "engine/partie.h"
#include "game/bibliotheque.h"
#include "game/fichiers_refuses.h"
#include "game/joueurs.h"
#include "platform/vcl.h"
#include "tests/fuzz/pilote.h"

namespace {
const fuzz::TBornes bornes{BORNES_JOUEURS.octets, BORNES_BIBLIOTHEQUE.octets};

void initialiser() {
    static bool fait = false;
    if (fait) return;
    fait = true;
    static int argc = 1;
    static char nom[] = "fuzz_listes";
    static char* argv[] = {nom, nullptr};
    InitializeApplication(argc, argv);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    initialiser();
    TTestServices services; // error boxes answered, never shown
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    const size_t coupure = texte.find('\xFE');
    const std::string noms = texte.substr(0, coupure);
    const std::string points = coupure == std::string::npos ? std::string() : texte.substr(coupure + 1);
    const std::string chemin =
        fuzz::ecrire_temporaire("joueurs.dat", reinterpret_cast<const uint8_t*>(noms.data()), noms.size());
    fuzz::ecrire_temporaire("points.dat", reinterpret_cast<const uint8_t*>(points.data()), points.size());
    const auto avant = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(chemin).parent_path());
    TStringList n, p;
    if (lire_table_joueurs(n, p))
        for (int i = 0; i < p.Count; ++i) {
            int32_t v = 0;
            lire_points(p[i], v);
            nom_pour_fichier(n[i]);
        }
    std::filesystem::current_path(avant);

    // The whole input as a library file, read as the program reads one, and as lines.
    const std::string bibliotheque = fuzz::ecrire_temporaire("Ouvert_b.ouv", donnees, taille);
    TStringList lue;
    TRefus refus = TRefus::Aucun;
    const bool lu = lire_liste_bornee(AnsiString(bibliotheque), BORNES_BIBLIOTHEQUE, lue, refus);
    // Up to its bound a library of text is read, past it refused with its lines left empty.
    const bool texte_court =
        texte.find('\0') == std::string::npos &&
        std::count(texte.begin(), texte.end(), '\n') + std::count(texte.begin(), texte.end(), '\r') <
            BORNES_BIBLIOTHEQUE.lignes;
    if (lu ? taille > BORNES_BIBLIOTHEQUE.octets : taille <= BORNES_BIBLIOTHEQUE.octets && texte_court)
        std::abort();
    if (!lu && lue.Count != 0) std::abort();
    TStringList lignes;
    lignes.SetText(AnsiString(Cp1252ToUtf8(texte)));
    demi_coup = taille ? donnees[0] % 40 : 0;
    trait = demi_coup % 2 ? NOIRS : BLANCS;
    for (int32_t j = 1; j <= demi_coup; ++j) {
        historique[j].depart = taille > static_cast<size_t>(2 * j) ? donnees[2 * j] % 80 : 0;
        historique[j].arrivee = taille > static_cast<size_t>(2 * j + 1) ? donnees[2 * j + 1] % 80 : 0;
    }
    chercher_coups_dans(lignes);
    demi_coup = 0;
    return 0;
}
