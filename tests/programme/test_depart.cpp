// The starting files and sounds that the build writes into the program folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path DOSSIER = DALVOR_PROGRAM_DIR;

// Reads the whole file as raw bytes, so CR LF pairs and zero bytes stay exactly as written; a file
// that cannot be opened reads as an empty string, and the size checks below then fail.
std::string lire(const fs::path& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads `taille` bytes from `position` as a little-endian unsigned number, from the highest byte
// down, shifting each earlier result left by 8. For example, bytes 0xA0 0x00 give 160. `taille` is
// at most 4, and the caller must keep `position + taille` within the string.
uint32_t entier(const std::string& o, size_t position, int taille) {
    uint32_t v = 0;
    for (int i = taille - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(o[position + i]);
    return v;
}

TEST(Depart, SubFoldersExist) {
    for (const char* sous : {"Sauve", "Problemes", "Parametres"})
        EXPECT_TRUE(fs::is_directory(DOSSIER / sous)) << sous;
}

TEST(Depart, PlayersStartWithTheComputer) {
    // Exact content, CR LF included, with nothing after it.
    EXPECT_EQ(lire(DOSSIER / "joueurs.dat"), "Dalvor\r\n");
    EXPECT_EQ(lire(DOSSIER / "points.dat"), "2050\r\n");
}

TEST(Depart, LastGameHoldsTheStartPositionAndDefaultSettings) {
    const std::string f = lire(DOSSIER / "last72.dam");
    // Checked first and as an assertion, so every offset read below lies inside the file.
    ASSERT_EQ(f.size(), 65285u);
    struct Champ {
        size_t position;
        int taille;
        uint32_t valeur;
        const char* nom;
    };
    // Each field is an offset, a width in bytes and the value expected; widths of 4 are read
    // little-endian through `entier`.
    const Champ champs[] = {
        {0, 1, 0, "half-moves played"},
        {73, 1, 0, "captures of record 0"},
        {74, 1, 0, "from square"},
        {75, 1, 0, "to square"},
        {76, 4, 0, "white clock"},
        {80, 4, 0, "black clock"},
        {124, 1, 1, "computer plays black"},
        {65100, 4, 3, "minutes"},
        {65104, 4, 100, "table size"},
        {65226, 1, 0, "language French"},
        {65227, 1, 5, "level"},
        {65228, 4, 160, "time control"},
        {65232, 4, 178, "time limit"},
        {65280, 4, 0, "half-move on the board"},
        {65284, 1, 0, "White to move"},
    };
    for (const auto& c : champs) EXPECT_EQ(entier(f, c.position, c.taille), c.valeur) << c.nom;
    for (int s = 1; s <= 72; ++s) {
        // The expected byte is 3 for squares 1 to 30, 0 for squares 31 to 42, and 1 for squares 43
        // to 72. For example, square 30 gives 3, square 31 gives 0 and square 43 gives 1.
        const int attendu = s <= 30 ? 3 : (s >= 43 ? 1 : 0);
        EXPECT_EQ(static_cast<uint8_t>(f[s]), attendu) << "square " << s;
    }
    // The string stops at the first zero byte, so the name must be followed by one.
    EXPECT_EQ(std::string(&f[84]), "Inconnu");
    EXPECT_EQ(std::string(&f[104]), "Dalvor");
    // Records after the start hold nothing.
    for (size_t i = 128; i < 65024; ++i) ASSERT_EQ(f[i], 0) << "byte " << i;
}

struct Son {
    const char* nom;
    double duree_min, duree_max;
};

void PrintTo(const Son& son, std::ostream* os) {
    *os << son.nom;
}

class Sons : public testing::TestWithParam<Son> {};

TEST_P(Sons, ArePcmWavFilesOfAFittingLength) {
    const std::string f = lire(DOSSIER / GetParam().nom);
    // A 44-byte header holds RIFF, a 16-byte fmt chunk and the data chunk header; asserting it
    // keeps every fixed offset below inside the file.
    ASSERT_GE(f.size(), 44u);
    EXPECT_EQ(f.substr(0, 4), "RIFF");
    // The RIFF size counts everything after its own 8-byte tag and size.
    EXPECT_EQ(entier(f, 4, 4), f.size() - 8);
    EXPECT_EQ(f.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(entier(f, 16, 4), 16u);
    EXPECT_EQ(entier(f, 20, 2), 1u) << "PCM";
    const uint32_t canaux = entier(f, 22, 2), frequence = entier(f, 24, 4), bits = entier(f, 34, 2);
    EXPECT_EQ(bits, 16u);
    // The byte rate must agree with the format: 22050 Hz, 1 channel and 16 bits give 44100.
    EXPECT_EQ(entier(f, 28, 4), frequence * canaux * bits / 8);
    EXPECT_EQ(f.substr(36, 4), "data");
    const uint32_t donnees = entier(f, 40, 4);
    // The data chunk must fill the rest of the file, which allows no further chunk after it.
    ASSERT_EQ(donnees, f.size() - 44);
    // Duration is data bytes over byte rate: 44100 bytes at 44100 bytes per second is 1.0 s.
    const double duree = static_cast<double>(donnees) / (frequence * canaux * bits / 8);
    EXPECT_GE(duree, GetParam().duree_min);
    EXPECT_LE(duree, GetParam().duree_max);
    int crete = 0;
    // Samples are read as little-endian 16-bit values and cast through `int16_t` so negative ones
    // keep their sign. `i + 1 < size` stops before an odd trailing byte. A peak above 16000 is
    // about half of full scale.
    for (size_t i = 44; i + 1 < f.size(); i += 2)
        crete = std::max(crete, std::abs(static_cast<int>(static_cast<int16_t>(entier(f, i, 2)))));
    EXPECT_GT(crete, 16000) << "audible";
}

INSTANTIATE_TEST_SUITE_P(Programme, Sons,
                         testing::Values(Son{"son.wav", 0.02, 0.3}, Son{"gagne.wav", 0.5, 3.0},
                                         Son{"Perdu.wav", 0.5, 3.0}),
                         [](const auto& info) {
                             // The test is named after the file up to its first dot, so "son.wav"
                             // gives "son".
                             std::string n = info.param.nom;
                             return n.substr(0, n.find('.'));
                         });

} // namespace
