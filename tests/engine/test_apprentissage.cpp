/*
 * Tests the lesson store: `sauver_lecon` puts a score in `positions_apprises` at the slot of
 * `cle_index` and writes the whole table to a file. `charger_lecons` and
 * `charger_positions_apprises` read a table back, and `consulter_positions_apprises` finds the
 * entry for the current keys. An entry counts only while its lock equals `cle_verrou`. The cases
 * show the slot is `cle_index` modulo 64000. `SetUp` clears the table and installs a host whose
 * error hook records each message, so a test can count the boxes its calls raised.
 */
#include "engine/apprentissage.h"
#include "engine/cles.h"
#include "engine/host.h"
#include "tests/commun/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Filled by the host's error hook and cleared in `SetUp`, so each test sees only its own messages.
std::vector<std::string> erreurs;
void noter_erreur(const char* message) {
    erreurs.push_back(message);
}

class Apprentissage : public ::testing::Test {
protected:
    // Declared before `dossier`, which is built from its path; swapping the two would read an
    // unbuilt member.
    DossierTemporaire temporaire{"dalvor_apprentissage"};
    fs::path dossier = temporaire.path;

    void SetUp() override {
        // The table is global and would otherwise carry entries over from the previous test.
        std::memset(positions_apprises, 0, sizeof positions_apprises);
        erreurs.clear();
        THoteMoteur h{};
        h.signaler_erreur = noter_erreur;
        installer_hote(h);
    }
    // Puts back the windowless host so later suites no longer push into `erreurs`.
    void TearDown() override { installer_hote(hote_sans_fenetre()); }
    std::string chemin(const char* nom) const { return (dossier / nom).string(); }
    static void ecrire(const fs::path& p, const std::vector<uint8_t>& octets) {
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(octets.data()), octets.size());
    }
    static std::vector<uint8_t> lire(const std::string& p) {
        std::ifstream f(p, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
    }
    static void placer(uint32_t index, uint32_t verrou) {
        cle_index = index;
        cle_verrou = verrou;
    }
};

TEST_F(Apprentissage, WhiteToMoveUsesTheNextSlotUnderTheSameLock) {
    struct Cas {
        uint32_t index;
        uint32_t case_noirs, case_blancs;
    } cas[] = {{64000u * 7 + 12, 12, 13}, {63999, 63999, 0}, {0xFFFFFFFFu, 0xFFFFFFFFu % 64000, 0}};
    for (const Cas& c : cas) {
        std::memset(positions_apprises, 0, sizeof positions_apprises);
        placer(c.index, 0xABCD1234);
        ASSERT_TRUE(sauver_lecon(chemin("noirs.dal").c_str(), -400));
        cle_index = c.index + 1; // the caller's adjustment for White to move, 32-bit
        ASSERT_TRUE(sauver_lecon(chemin("blancs.dal").c_str(), 900));
        cle_index = c.index;
        // Both entries sit under the same lock 0xABCD1234, one slot apart.
        EXPECT_EQ(positions_apprises[c.case_noirs].score, -400) << c.index;
        EXPECT_EQ(positions_apprises[c.case_blancs].score, 900) << c.index;
        ASSERT_NE(consulter_positions_apprises(), nullptr);
        EXPECT_EQ(consulter_positions_apprises()->score, -400);
        cle_index = c.index + 1;
        ASSERT_NE(consulter_positions_apprises(), nullptr);
        EXPECT_EQ(consulter_positions_apprises()->score, 900);
    }
}

TEST_F(Apprentissage, AnotherPositionsEntryIsNotFoundAndIsTakenOver) {
    placer(500, 111);
    ASSERT_TRUE(sauver_lecon(chemin("a.dal").c_str(), 1200));
    // 64500 modulo 64000 is 500. The lock mismatch makes the lookup miss, then the save replaces
    // the entry, so the first key misses afterwards.
    placer(64500, 222); // same slot, other lock
    EXPECT_EQ(consulter_positions_apprises(), nullptr);
    ASSERT_TRUE(sauver_lecon(chemin("b.dal").c_str(), -50));
    ASSERT_NE(consulter_positions_apprises(), nullptr);
    EXPECT_EQ(consulter_positions_apprises()->score, -50);
    placer(500, 111);
    EXPECT_EQ(consulter_positions_apprises(), nullptr);
}

TEST_F(Apprentissage, DecidedEntriesAreNeverOverwritten) {
    struct Cas {
        int16_t present;
        bool remplace;
    } cas[] = {{0, true},       {29999, true},  {-29999, true}, {30000, false},
               {-30000, false}, {31990, false}, {-32000, false}};
    for (const Cas& c : cas) {
        positions_apprises[77] = {999, c.present, {0, 0}};
        placer(77, c.present == 0 ? 999 : 555);
        ASSERT_TRUE(sauver_lecon(chemin("l.dal").c_str(), 321));
        EXPECT_EQ(positions_apprises[77].score, c.remplace ? 321 : c.present) << c.present;
        EXPECT_EQ(positions_apprises[77].verrou, c.remplace ? cle_verrou : 999u) << c.present;
        // The file holds the table as it stands.
        std::vector<uint8_t> fichier = lire(chemin("l.dal"));
        // The file is the whole table, not only the changed entry.
        ASSERT_EQ(fichier.size(), TAILLE_FICHIER_APPRIS);
        EXPECT_EQ(std::memcmp(fichier.data(), positions_apprises, TAILLE_FICHIER_APPRIS), 0);
    }
}

TEST_F(Apprentissage, ALoadedLessonAndANewOneAreSavedTogether) {
    placer(10, 1010);
    positions_apprises[10].libre[0] = 0x5A; // unused bytes travel as they are
    ASSERT_TRUE(sauver_lecon(chemin("premiere.dal").c_str(), 700));
    // Emptied so that entry 10 can only come back through the loaded file.
    std::memset(positions_apprises, 0, sizeof positions_apprises);

    ASSERT_TRUE(charger_lecons(chemin("premiere.dal").c_str()));
    placer(20, 2020);
    ASSERT_TRUE(sauver_lecon(chemin("seconde.dal").c_str(), -300));

    std::memset(positions_apprises, 0, sizeof positions_apprises);
    ASSERT_TRUE(charger_lecons(chemin("seconde.dal").c_str()));
    EXPECT_EQ(positions_apprises[10].verrou, 1010u);
    EXPECT_EQ(positions_apprises[10].score, 700);
    EXPECT_EQ(positions_apprises[10].libre[0], 0x5A);
    EXPECT_EQ(positions_apprises[20].verrou, 2020u);
    EXPECT_EQ(positions_apprises[20].score, -300);
    // Little-endian entry layout: lock, score, two unused bytes.
    std::vector<uint8_t> f = lire(chemin("seconde.dal"));
    // Entries are 8 bytes, so entry 20 starts at byte 160. Lock 2020 is 0x07E4, and score -300 as
    // int16 is 0xFED4.
    const uint8_t attendu[8] = {0xE4, 0x07, 0, 0, 0xD4, 0xFE, 0, 0};
    EXPECT_EQ(std::memcmp(&f[8 * 20], attendu, 8), 0);
}

TEST_F(Apprentissage, LessonFilesThatCannotBeOpenedAreReportedAndChangeNothing) {
    positions_apprises[3] = {33, 44, {0, 0}};
    EXPECT_FALSE(charger_lecons(chemin("absente.dal").c_str()));
    placer(3, 33);
    // The missing folder makes the open fail before anything is written.
    EXPECT_FALSE(sauver_lecon((dossier / "pas_de_dossier" / "x.dal").string().c_str(), 55));
    ASSERT_EQ(erreurs.size(), 2u);
    EXPECT_EQ(erreurs[0], "Impossible d'ouvrir ce fichier : " + chemin("absente.dal"));
    EXPECT_EQ(erreurs[1],
              "Impossible d'ouvrir ce fichier : " + (dossier / "pas_de_dossier" / "x.dal").string());
    // The failed write keeps the new entry in memory.
    EXPECT_EQ(positions_apprises[3].score, 55);
}

TEST_F(Apprentissage, AShortOrLongLessonIsRefusedAndTeachesNothing) {
    positions_apprises[0] = {1, 1, {0, 0}};
    positions_apprises[1] = {2, 2, {0, 0}};
    // One whole entry and half of the next; a whole table and one byte more.
    ecrire(dossier / "courte.dal", {9, 0, 0, 0, 9, 0, 0, 0, 8, 0, 0, 0});
    std::vector<uint8_t> longue(TAILLE_FICHIER_APPRIS + 1, 9);
    ecrire(dossier / "longue.dal", longue);
    for (const char* nom : {"courte.dal", "longue.dal"}) {
        erreurs.clear();
        EXPECT_FALSE(charger_lecons(chemin(nom).c_str())) << nom;
        ASSERT_EQ(erreurs.size(), 1u);
        EXPECT_EQ(erreurs[0], "Impossible d'ouvrir ce fichier : " + chemin(nom));
        // A refused file leaves the entries in memory as they were.
        EXPECT_EQ(positions_apprises[0].verrou, 1u);
        EXPECT_EQ(positions_apprises[1].verrou, 2u);
    }
}

// A write that fails partway (here: a file size limit, which holds for root too) keeps the old
// lesson file whole.
TEST_F(Apprentissage, FailedLessonWriteKeepsTheOldFile) {
    const std::string nom = chemin("garde.dal");
    std::memset(positions_apprises, 0, TAILLE_FICHIER_APPRIS);
    ASSERT_TRUE(sauver_lecon(nom.c_str(), 11));
    std::ifstream lu(nom, std::ios::binary);
    const std::string ancien((std::istreambuf_iterator<char>(lu)), {});
    ASSERT_EQ(ancien.size(), static_cast<size_t>(TAILLE_FICHIER_APPRIS));

    std::memset(positions_apprises, 0x33, TAILLE_FICHIER_APPRIS);
    erreurs.clear();
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit avant{};
    ::getrlimit(RLIMIT_FSIZE, &avant);
    rlimit petite = avant;
    // 30000 bytes, so writing the full table stops partway.
    petite.rlim_cur = 30000;
    ::setrlimit(RLIMIT_FSIZE, &petite);
    const bool ecrit = sauver_lecon(nom.c_str(), 12);
    ::setrlimit(RLIMIT_FSIZE, &avant);
    EXPECT_FALSE(ecrit);
    ASSERT_EQ(erreurs.size(), 1u);
    std::ifstream relu(nom, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(relu)), {}), ancien);
    // No temporary or partial file is left in the folder beside the kept one.
    for (const auto& e : fs::directory_iterator(dossier)) EXPECT_EQ(e.path().filename(), "garde.dal");
}

TEST_F(Apprentissage, OnlyAWholeCanDatTeachesAnything) {
    // `charger_positions_apprises` takes no path and reads `can.dat` from the current folder.
    fs::current_path(dossier);
    std::vector<uint8_t> entier(TAILLE_FICHIER_APPRIS, 0);
    entier[8 * 5] = 42;    // verrou of entry 5
    entier[8 * 5 + 4] = 7; // score
    struct Cas {
        const char* nom;
        size_t taille; // 0: no file
        int16_t score;
    } cas[] = {
        {"missing", 0, 0}, {"short", TAILLE_FICHIER_APPRIS - 1, 0}, {"whole", TAILLE_FICHIER_APPRIS, 7}};
    for (const Cas& c : cas) {
        fs::remove(dossier / "can.dat");
        if (c.taille)
            ecrire(dossier / "can.dat", std::vector<uint8_t>(entier.begin(), entier.begin() + c.taille));
        // Score 99 sets apart a table left alone. A missing or short file leaves score 0, and only
        // the whole file gives the 7 written at byte 8*5+4.
        positions_apprises[5] = {42, 99, {0, 0}};
        charger_positions_apprises();
        EXPECT_EQ(positions_apprises[5].score, c.score) << c.nom;
    }
    // Unlike `charger_lecons`, a missing or short `can.dat` raises no error.
    EXPECT_TRUE(erreurs.empty());
}

} // namespace
