/*
 * Tests the game-file module directly: loading, saving, reading the settings and the half-move
 * count, and refusing damaged or non-regular files. A file is always 65285 bytes. In these tests'
 * offsets it is made of 128-byte records, followed by the half-move on the board at 65280 and the
 * side to move at 65284. The settings and the count's high byte are stored inside record fields.
 * The helpers read and write whole files as bytes, poser stores an int32 in host byte order, and
 * entier reads one as little-endian. depart loads the shipped last72.dam as the base for each test
 * game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/damier.h"
#include "game/fichier_partie.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/fifo_gardee.h"

namespace fs = std::filesystem;

namespace {

// Returns an empty vector if the file cannot be read.
std::vector<uint8_t> octets(const fs::path& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ecrire_octets(const fs::path& chemin, const std::vector<uint8_t>& v) {
    std::ofstream out(chemin, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(v.size()));
}

void poser(std::vector<uint8_t>& v, size_t i, int32_t x) {
    std::memcpy(&v[i], &x, sizeof x);
}

// The bytes FE FF FF FF give -2.
int32_t entier(const std::vector<uint8_t>& v, size_t i) {
    return static_cast<int32_t>(v[i] | v[i + 1] << 8 | v[i + 2] << 16 |
                                static_cast<uint32_t>(v[i + 3]) << 24);
}

class FichierPartie : public ::testing::Test {
protected:
    // A test may leave the folder read-only.
    void TearDown() override { fs::permissions(dossier, fs::perms::owner_all, fs::perm_options::add); }
    // The start file the build writes, as the base of every test game.
    std::unique_ptr<TFichierPartie> depart() {
        auto f = std::make_unique<TFichierPartie>();
        EXPECT_TRUE(charger_fichier_partie(DALVOR_PROGRAM_DIR "/last72.dam", *f));
        return f;
    }
    DossierTemporaire temporaire{"dalvor_fichier_partie"};
    fs::path dossier = temporaire.path;
};

// Saving the start file unchanged must reproduce the shipped file byte for byte.
TEST_F(FichierPartie, StartFileReadsWithItsSettingsAndWritesBackByteForByte) {
    auto f = depart();
    EXPECT_EQ(f->demi_coup, 0);
    EXPECT_EQ(f->trait, BLANCS);
    EXPECT_EQ(nb_demi_coups_fichier(*f), 0);
    const TReglagesPartie r = lire_reglages(*f);
    EXPECT_EQ(r.cadence_temps, 160);
    EXPECT_EQ(r.cadence_limite, 178);
    EXPECT_EQ(r.nb_minutes, 3);
    EXPECT_EQ(r.niveau, 5);
    EXPECT_EQ(r.langue, 0);
    EXPECT_EQ(r.taille_hachage, 100);
    EXPECT_STREQ(f->instantanes[0].nom_joueur_noirs, "Dalvor");
    EXPECT_EQ(f->instantanes[0].cases[1], PION_NOIR);
    EXPECT_EQ(f->instantanes[0].cases[72], PION_BLANC);

    const fs::path copie = dossier / "copie.dam";
    ASSERT_TRUE(enregistrer_fichier_partie(copie.c_str(), *f));
    EXPECT_EQ(octets(copie), octets(DALVOR_PROGRAM_DIR "/last72.dam"));
}

TEST_F(FichierPartie, SettingsCountAndPositionSitAtTheirFileOffsets) {
    auto f = depart();
    f->demi_coup = 37;
    f->trait = NOIRS;
    // The order is time control, limit, minutes, level, language and table size. The checks below
    // show where each one lands: the minutes at 65100, the table size at 65104, the language at
    // 65226, the level at 65227, and the time control and limit at 65228 and 65232.
    poser_reglages(*f, {385, 418, 7, 18, 3, -2});
    poser_nb_demi_coups(*f, 300);
    // Each counted half-move gets a from square, because a count that runs past the last recorded
    // move is refused.
    for (int j = 1; j <= 300; ++j) f->instantanes[j].depart = static_cast<uint8_t>(1 + j % 72);
    // The board on show holds the pieces of a game.
    std::memcpy(f->instantanes[37].cases, f->instantanes[0].cases, sizeof f->instantanes[0].cases);
    const fs::path chemin = dossier / "reglages.dam";
    ASSERT_TRUE(enregistrer_fichier_partie(chemin.c_str(), *f));

    const auto v = octets(chemin);
    ASSERT_EQ(v.size(), 65285u);
    // 300 = 256 + 44: the low byte 44 is at offset 0 and the high byte 1 is at offset 125.
    EXPECT_EQ(v[0], 300 % 256);
    EXPECT_EQ(v[125], 1); // the count's high byte
    EXPECT_EQ(entier(v, 65100), 7);
    EXPECT_EQ(entier(v, 65104), -2); // sign-extended
    EXPECT_EQ(v[65226], 3);
    EXPECT_EQ(v[65227], 18);
    EXPECT_EQ(entier(v, 65228), 385);
    EXPECT_EQ(entier(v, 65232), 418);
    EXPECT_EQ(entier(v, 65280), 37);
    EXPECT_EQ(v[65284], NOIRS);

    auto relu = std::make_unique<TFichierPartie>();
    ASSERT_TRUE(charger_fichier_partie(chemin.c_str(), *relu));
    EXPECT_EQ(nb_demi_coups_fichier(*relu), 300);
    EXPECT_EQ(lire_reglages(*relu).taille_hachage, -2);
}

// Writing 44 into the first byte alone is read as a count of 44. A count above the maximum is
// capped.
TEST_F(FichierPartie, CountOfAnEarlierVersionIsItsLowByte) {
    auto f = depart();
    reinterpret_cast<uint8_t*>(&f->instantanes[0])[0] = 44;
    EXPECT_EQ(nb_demi_coups_fichier(*f), 44);
    poser_nb_demi_coups(*f, 5000);
    EXPECT_EQ(nb_demi_coups_fichier(*f), NB_DEMI_COUPS_FICHIER_MAX);
}

// Each case damages a copy of the shipped file. The case that sets half-move 510 shows that 510 is
// out of range, and the case that sets level 9 refuses level 9 here.
TEST_F(FichierPartie, DamagedFilesAreRefusedAndChangeNothing) {
    const auto bon = octets(DALVOR_PROGRAM_DIR "/last72.dam");
    const struct {
        const char* nom;
        std::function<void(std::vector<uint8_t>&)> abimer;
    } cas[] = {
        {"short", [](auto& v) { v.pop_back(); }},
        {"long", [](auto& v) { v.push_back(0); }},
        {"empty", [](auto& v) { v.clear(); }},
        {"half-move 510", [](auto& v) { v[65280] = 510 & 0xFF, v[65281] = 510 >> 8; }},
        {"half-move -1", [](auto& v) { v[65280] = v[65281] = v[65282] = v[65283] = 0xFF; }},
        {"side 2", [](auto& v) { v[65284] = 2; }},
        {"count 510", [](auto& v) { v[0] = 510 & 0xFF, v[125] = 510 >> 8; }},
        {"piece code 5", [](auto& v) { v[128 * 40 + 17] = 5; }},
        {"wall code on a square", [](auto& v) { v[72] = CASE_BORD; }},
        {"from square 73", [](auto& v) { v[128 * 3 + 74] = 73; }},
        {"to square 200", [](auto& v) { v[128 * 507 + 75] = 200; }},
        {"name without end", [](auto& v) { std::memset(&v[128 * 2 + 84], 'A', 20); }},
        {"level 9", [](auto& v) { v[65227] = 9; }},
        {"level 19", [](auto& v) { v[65227] = 19; }},
        {"count past the last recorded move", [](auto& v) { v[0] = 5; }},
        {"White's clock at 2^31 - 1", [](auto& v) { v[76] = v[77] = v[78] = 0xFF, v[79] = 0x7F; }},
        {"Black's clock at -2^31", [](auto& v) { v[80] = v[81] = v[82] = 0, v[83] = 0x80; }},
        // No command makes a clock below zero; shown, -751 s read "-12:-31".
        {"White's clock at -751", [](auto& v) { poser(v, 76, -751); }},
        {"White's clock at -10^8", [](auto& v) { poser(v, 76, -100000000); }},
        {"a clock below zero at the half-move on the board, past the count",
         [](auto& v) { poser(v, 65280, 3), poser(v, 128 * 3 + 80, -1); }},
        {"time control below zero", [](auto& v) { v[65228] = v[65229] = v[65230] = v[65231] = 0xFF; }},
        // What a lost write leaves: every field in range, yet no piece on the board.
        {"zero bytes", [](auto& v) { std::fill(v.begin(), v.end(), 0); }},
        {"no piece at the half-move on the board", [](auto& v) { std::fill(&v[1], &v[73], 0); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        auto v = bon;
        c.abimer(v);
        const fs::path chemin = dossier / "abime.dam";
        ecrire_octets(chemin, v);
        auto f = std::make_unique<TFichierPartie>();
        // The object is filled with 0x5A first, so the byte checked afterwards shows whether a
        // refused load wrote into it.
        std::memset(static_cast<void*>(f.get()), 0x5A, sizeof *f);
        EXPECT_FALSE(charger_fichier_partie(chemin.c_str(), *f));
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(f.get())[1000], 0x5A);
    }
    auto f = std::make_unique<TFichierPartie>();
    EXPECT_FALSE(charger_fichier_partie((dossier / "absent.dam").c_str(), *f));
}

// What is no file is refused at once: a FIFO would hold the reader until someone writes to it.
TEST_F(FichierPartie, FifoDeviceOrFolderIsRefusedWithoutWaiting) {
    // ouverte() reports whether the loader ever opened the FIFO.
    FifoGardee fifo((dossier / "fifo.dam").string());
    fs::create_symlink("/dev/zero", dossier / "zero.dam");
    fs::create_directories(dossier / "dossier.dam");
    for (const char* nom : {"fifo.dam", "zero.dam", "dossier.dam"}) {
        SCOPED_TRACE(nom);
        auto f = std::make_unique<TFichierPartie>();
        EXPECT_FALSE(charger_fichier_partie((dossier / nom).c_str(), *f));
    }
    EXPECT_FALSE(fifo.ouverte());
}

// What the program itself writes stays readable: "Autre" at its largest, a game of 37 half-moves
// whose count is 37, a long game's clocks.
TEST_F(FichierPartie, FilesThatTheProgramWritesAtTheLimitsReadBack) {
    auto f = depart();
    // (INT32_MAX - 2) / 60 = 35791394, so 60 × 35791394 − 2 = 2147483638 and 55 × 35791394 =
    // 1968526670 both fit in an int32.
    const int32_t minutes = (INT32_MAX - 2) / 60;
    poser_reglages(*f, {55 * minutes, 60 * minutes - 2, minutes, 18, 0, 100});
    for (int j = 1; j <= 37; ++j) {
        f->instantanes[j].depart = static_cast<uint8_t>(1 + j % 72);
        f->instantanes[j].temps_blancs = 5000000;
    }
    poser_nb_demi_coups(*f, 37);
    f->demi_coup = 37;
    std::memcpy(f->instantanes[37].cases, f->instantanes[0].cases, sizeof f->instantanes[0].cases);
    const fs::path chemin = dossier / "autre.dam";
    ASSERT_TRUE(enregistrer_fichier_partie(chemin.c_str(), *f));
    auto relu = std::make_unique<TFichierPartie>();
    EXPECT_TRUE(charger_fichier_partie(chemin.c_str(), *relu));
    EXPECT_EQ(lire_reglages(*relu).cadence_temps, 55 * minutes);

    // One recorded move fewer than the count says.
    relu->instantanes[37].depart = 0;
    ASSERT_TRUE(enregistrer_fichier_partie(chemin.c_str(), *relu));
    EXPECT_FALSE(charger_fichier_partie(chemin.c_str(), *f));
    // Unless the record says it holds none: a turn a set-up handed over.
    reinterpret_cast<uint8_t*>(&relu->instantanes[37])[OCTET_SANS_COUP] = 1;
    ASSERT_TRUE(enregistrer_fichier_partie(chemin.c_str(), *relu));
    EXPECT_TRUE(charger_fichier_partie(chemin.c_str(), *f));
}

// Saving over a read-only game is refused, whoever runs the program, and a file that is replaced
// keeps its permissions.
TEST_F(FichierPartie, ReadOnlyGameIsKeptAndModesStay) {
    auto f = depart();
    const fs::path garde = dossier / "garde.dam";
    ASSERT_TRUE(enregistrer_fichier_partie(garde.c_str(), *f));
    const auto avant = octets(garde);
    fs::permissions(garde, fs::perms::owner_read | fs::perms::group_read);
    f->demi_coup = 3;
    // The save fails and leaves both the contents and the mode as they were.
    EXPECT_FALSE(enregistrer_fichier_partie(garde.c_str(), *f));
    EXPECT_EQ(octets(garde), avant);
    EXPECT_EQ(fs::status(garde).permissions(), fs::perms::owner_read | fs::perms::group_read);

    const fs::path prive = dossier / "prive.dam";
    ASSERT_TRUE(enregistrer_fichier_partie(prive.c_str(), *f));
    fs::permissions(prive, fs::perms::owner_read | fs::perms::owner_write);
    // Replacing a file whose mode is 0600 keeps that mode.
    ASSERT_TRUE(enregistrer_fichier_partie(prive.c_str(), *f));
    EXPECT_EQ(fs::status(prive).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FichierPartie, LevelByteOfAFileWithoutSettingsDoesNotMatter) {
    auto v = octets(DALVOR_PROGRAM_DIR "/last72.dam");
    // Zeroes the time control and the limit, and then sets the level to 9, which the damaged-file
    // case refuses when the settings are present.
    std::memset(&v[65228], 0, 8);
    v[65227] = 9;
    ecrire_octets(dossier / "sans.dam", v);
    auto f = std::make_unique<TFichierPartie>();
    EXPECT_TRUE(charger_fichier_partie((dossier / "sans.dam").c_str(), *f));
}

TEST_F(FichierPartie, FailedSaveKeepsTheOldFileAndLeavesNoTemporary) {
    auto f = depart();
    const fs::path cible = dossier / "partie.dam";
    ASSERT_TRUE(enregistrer_fichier_partie(cible.c_str(), *f));
    const auto avant = octets(cible);

    // A folder that takes no new file: the temporary cannot be made, the target stays.
    fs::permissions(dossier, fs::perms::owner_read | fs::perms::owner_exec);
    f->demi_coup = 12;
    const bool ecrit = enregistrer_fichier_partie(cible.c_str(), *f);
    fs::permissions(dossier, fs::perms::owner_all);
    // A root user gets past permission checks, so the failure is only required for other users.
    if (::geteuid() != 0) {
        EXPECT_FALSE(ecrit);
    }
    // The old contents are compared only when the save really failed.
    if (!ecrit) {
        EXPECT_EQ(octets(cible), avant);
    }

    EXPECT_FALSE(enregistrer_fichier_partie((dossier / "absent" / "x.dam").c_str(), *f));
    // A folder in the target's place cannot be replaced by a file.
    fs::create_directories(dossier / "dossier.dam");
    EXPECT_FALSE(enregistrer_fichier_partie((dossier / "dossier.dam").c_str(), *f));
    // Only the earlier game and the folder may remain; no temporary file is left behind.
    for (const auto& e : fs::directory_iterator(dossier))
        EXPECT_TRUE(e.path().filename() == "partie.dam" || e.path().filename() == "dossier.dam") << e.path();
    if (::geteuid() != 0) {
        struct stat s;
        ASSERT_EQ(::stat(cible.c_str(), &s), 0);
        EXPECT_NE(s.st_mode & S_IRGRP, 0u) << "saved games keep the usual permissions";
    }
}

} // namespace
