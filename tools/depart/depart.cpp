// Writes the starting files of the program folder: players and ratings, the last game (the start
// position with the default settings) and the empty sub-folders the dialogs open.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Game file: 510 snapshots of 128 bytes, then the half-move on the board and the side to move.
constexpr int TAILLE_INSTANTANE = 128;
constexpr int NB_INSTANTANES = 510;
constexpr int TAILLE_FICHIER_PARTIE = TAILLE_INSTANTANE * NB_INSTANTANES + 5;

// Offsets inside a snapshot.
constexpr int INST_CASES = 1; // squares 1..72
constexpr int INST_NOM_BLANCS = 84;
constexpr int INST_NOM_NOIRS = 104;
constexpr int INST_COULEUR_ORDINATEUR = 124;

// Settings carried by records 508 and 509.
constexpr int REC_508 = 508 * TAILLE_INSTANTANE;
constexpr int REC_509 = 509 * TAILLE_INSTANTANE;
constexpr int FIC_NB_MINUTES = REC_508 + 76;
constexpr int FIC_TAILLE_HACHAGE = REC_508 + 80;
constexpr int FIC_LANGUE = REC_509 + 74;
constexpr int FIC_NIVEAU = REC_509 + 75;
constexpr int FIC_CADENCE_TEMPS = REC_509 + 76;
constexpr int FIC_CADENCE_LIMITE = REC_509 + 80;
constexpr int FIC_DEMI_COUP = NB_INSTANTANES * TAILLE_INSTANTANE;
constexpr int FIC_TRAIT = FIC_DEMI_COUP + 4;

constexpr uint8_t PION_BLANC = 1, PION_NOIR = 3;

void poser_entier(std::vector<uint8_t>& octets, int position, int32_t valeur) {
    const auto v = static_cast<uint32_t>(valeur);
    for (int i = 0; i < 4; ++i) octets[position + i] = static_cast<uint8_t>(v >> (8 * i));
}

void poser_texte(std::vector<uint8_t>& octets, int position, const char* texte) {
    std::memcpy(&octets[position], texte, std::strlen(texte) + 1);
}

// The start position as the start-up sets it: White to move, no half-move played, the computer
// playing Black as "Dalvor" against "Inconnu", level 5 (3 minutes), table size 100, French.
std::vector<uint8_t> partie_initiale() {
    std::vector<uint8_t> f(TAILLE_FICHIER_PARTIE, 0);
    f[0] = 0; // half-moves played
    for (int s = 1; s <= 72; ++s) f[INST_CASES + s - 1] = s <= 30 ? PION_NOIR : (s >= 43 ? PION_BLANC : 0);
    poser_texte(f, INST_NOM_BLANCS, "Inconnu");
    poser_texte(f, INST_NOM_NOIRS, "Dalvor");
    f[INST_COULEUR_ORDINATEUR] = 1;
    poser_entier(f, FIC_NB_MINUTES, 3);
    poser_entier(f, FIC_TAILLE_HACHAGE, 100);
    f[FIC_LANGUE] = 0;
    f[FIC_NIVEAU] = 5;
    poser_entier(f, FIC_CADENCE_TEMPS, 160);
    poser_entier(f, FIC_CADENCE_LIMITE, 178);
    poser_entier(f, FIC_DEMI_COUP, 0);
    f[FIC_TRAIT] = 0;
    return f;
}

bool ecrire(const fs::path& chemin, const std::string& contenu) {
    std::ofstream out(chemin, std::ios::binary | std::ios::trunc);
    out.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    out.close();
    if (!out) std::fprintf(stderr, "cannot write %s\n", chemin.c_str());
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path dossier = argv[1];
    std::error_code erreur;
    for (const char* sous : {"Sauve", "Problemes", "Parametres"}) {
        fs::create_directories(dossier / sous, erreur);
        if (erreur) {
            std::fprintf(stderr, "cannot create %s: %s\n", (dossier / sous).c_str(),
                         erreur.message().c_str());
            return 1;
        }
    }
    const auto partie = partie_initiale();
    const bool ok = ecrire(dossier / "joueurs.dat", "Dalvor\r\n") &&
                    ecrire(dossier / "points.dat", "2050\r\n") &&
                    ecrire(dossier / "last72.dam", std::string(partie.begin(), partie.end()));
    return ok ? 0 : 1;
}
