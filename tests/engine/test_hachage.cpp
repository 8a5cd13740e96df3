/*
 * Tests for the position table: which offers stocker_hachage writes over an occupied slot, when
 * consulter_hachage finds a stored entry again, how lire_entree_hachage turns an entry into a
 * score or a narrower window, how the table is sized, and how a key file is read or refused. Every
 * test works on shared globals: the table and its entry count, the index and lock keys, demi_coup
 * and profondeur_iteration. The fixture sets them in a fixed order (keys, then table, then a
 * position and its keys), so each test starts from one known slot.
 */
#include "engine/hachage.h"

#include "engine/host.h"
#include "engine/partie.h"
#include "outils_recherche.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
class Hachage : public ::testing::Test {
protected:
    void SetUp() override {
        charger_cles_programme();
        taille_hachage = 100;
        redimensionner_hachage();
        charger_cles_programme(); // the file's index keys again
        // Setting the position and then calling calculer_cles gives cle_index and cle_verrou for
        // this position, which fixes the slot that case_position returns.
        poser_position("W:W40-45:B20-25");
        calculer_cles();
        demi_coup = 0;
    }
    // Some tests move demi_coup as far as 250, and later tests share it, so it goes back to 0.
    void TearDown() override { demi_coup = 0; }
    // The slot used for the current position: cle_index modulo the entry count.
    TEntreeHachage& case_position() { return table_hachage[cle_index % nb_entrees_hachage]; }
};

// Describes one offer made to a slot that already holds a genre, a horizon and a position byte,
// and pris says whether the offer must overwrite it. In the table, the genre-100 entry holds
// against equal or shallower offers. An offer whose horizon is 17 or more away from the slot's,
// above or below, still replaces it, while a gap of 16 does not.
struct CasRemplacement {
    const char* raison;
    uint8_t genre, horizon, position; // in the slot (genre 0: empty)
    uint8_t nouveau;
    int h, p; // profondeur_iteration and ply of the offer, demi_coup 0
    bool pris;
};

const CasRemplacement cas_remplacement[] = {
    {"case vide", 0, 0, 0, 5, 1, 4, true},
    {"decide sur non decide", 1, 10, 5, 100, 5, 5, true},
    {"decide sur decide", 100, 10, 5, 100, 10, 5, false},
    {"meme genre plus pres de la racine", 3, 10, 8, 3, 9, 6, true},
    {"meme genre meme demi-coup", 3, 10, 8, 3, 9, 8, false},
    {"horizon plus lointain", 1, 10, 5, 5, 11, 5, true},
    {"horizon plus lointain sur decide", 100, 10, 5, 1, 11, 5, false},
    {"borne de meme horizon", 3, 10, 5, 5, 10, 5, true},
    {"exact de meme horizon", 1, 10, 5, 5, 10, 5, false},
    {"exact d'un horizon de moins sur borne", 5, 10, 5, 1, 9, 5, true},
    {"borne d'un horizon de moins sur borne", 5, 10, 5, 3, 9, 5, false},
    {"17 en dessous", 100, 40, 5, 1, 23, 5, true},
    {"16 en dessous", 100, 40, 5, 1, 24, 5, false},
    {"17 au dessus", 100, 10, 5, 1, 27, 5, true},
};

TEST_F(Hachage, RegleDeRemplacement) {
    for (const CasRemplacement& c : cas_remplacement) {
        SCOPED_TRACE(c.raison);
        TEntreeHachage& e = case_position();
        // The slot's lock differs from the position's by one bit, so it belongs to another
        // position and only the replacement rule decides. Its score of -7 cannot be mistaken for
        // the offer's 123.
        e = TEntreeHachage{cle_verrou ^ 1u, -7, 0, 0, c.genre, c.position, c.horizon};
        profondeur_iteration = c.h;
        stocker_hachage(123, static_cast<uint8_t>(c.p), c.nouveau, 40, 34);
        // A write is detected by the new genre together with score 123. A genre check alone would
        // pass in the "decide sur decide" row, where the slot already holds genre 100.
        EXPECT_EQ(e.genre == c.nouveau && e.score == 123, c.pris);
        if (c.pris) {
            EXPECT_EQ(e.verrou, cle_verrou);
            EXPECT_EQ(e.depart, 40);
            EXPECT_EQ(e.arrivee, 34);
            // With demi_coup at 0, the stored position byte is the ply and the horizon byte is
            // profondeur_iteration.
            EXPECT_EQ(e.demi_coup_position, c.p);
            EXPECT_EQ(e.demi_coup_horizon, c.h);
        }
    }
}

TEST_F(Hachage, RefuseLesFinalesEtLesHorizonsTropLoin) {
    profondeur_iteration = 5;
    // Only three pieces are on the board here, so the store is refused and the slot stays at genre
    // 0.
    poser_position("W:W40,41:B20");
    calculer_cles();
    stocker_hachage(10, 4, HACHAGE_EXACT, 0, 0);
    EXPECT_EQ(case_position().genre, 0);

    poser_position("W:W40-45:B20-25");
    calculer_cles();
    // With profondeur_iteration 5 and ply 4, a demi_coup of 250 is refused and 249 is accepted.
    demi_coup = 250;
    stocker_hachage(10, 4, HACHAGE_EXACT, 0, 0);
    EXPECT_EQ(case_position().genre, 0);
    demi_coup = 249;
    stocker_hachage(10, 4, HACHAGE_EXACT, 0, 0);
    EXPECT_EQ(case_position().genre, HACHAGE_EXACT);
}

TEST_F(Hachage, ConsultationMemePositionMemeDemiCoupHorizonSuffisant) {
    demi_coup = 4;
    profondeur_iteration = 6;
    stocker_hachage(55, 5, HACHAGE_EXACT, 0, 0); // half-move 9, horizon 10
    // A lookup matches the absolute half-move: 6 + 3 = 9, as stored. Its horizon, 6 + 4 = 10, does
    // not exceed the stored 10, so the entry serves.
    demi_coup = 6;
    profondeur_iteration = 4;
    ASSERT_NE(consulter_hachage(3), nullptr); // a later move's search, same absolute half-move
    EXPECT_EQ(consulter_hachage(3)->score, 55);
    EXPECT_EQ(consulter_hachage(4), nullptr); // another half-move
    profondeur_iteration = 5;
    EXPECT_EQ(consulter_hachage(3), nullptr); // looks further than the stored search
    profondeur_iteration = 4;
    // Flipping one lock bit makes the same slot read as another position. The bit is flipped back
    // right after, so the lookups below are unchanged.
    cle_verrou ^= 0x100;
    EXPECT_EQ(consulter_hachage(3), nullptr);
    cle_verrou ^= 0x100;
    // Past half-move 255 the position byte wraps and the entry is never found again.
    demi_coup = 250;
    profondeur_iteration = 2;
    // The table is emptied first so that the genre check sees only this store, made at 250 + 10,
    // past 255.
    vider_hachage();
    stocker_hachage(55, 10, HACHAGE_EXACT, 0, 0);
    EXPECT_EQ(case_position().genre, HACHAGE_EXACT);
    EXPECT_EQ(consulter_hachage(10), nullptr);
}

// Describes one entry, the node kind (max) and the side to move, with the window before and after
// the read. attendu is checked only for a full score reading, while alpha and beta are checked in
// every row.
struct CasLecture {
    bool max;
    int trait;
    uint8_t genre;
    int16_t score, alpha, beta;
    TLectureHachage lecture;
    int16_t attendu, alpha_apres, beta_apres; // attendu: the node's score when it ends
};

// Both sides to move at both kinds of node; an entry of the other side's search at the other kind
// of node is read negated.
const CasLecture cas_lecture[] = {
    {true, 0, 1, 80, -50, 50, LECTURE_SCORE, 80, -50, 50},
    {true, 1, 101, 31000, -50, 50, LECTURE_SCORE, 31000, -50, 50},
    {true, 0, 52, 80, -50, 50, LECTURE_SCORE, -80, -50, 50},
    {true, 1, 150, 31000, -50, 50, LECTURE_SCORE, -31000, -50, 50},
    {true, 0, 3, 80, -50, 50, LECTURE_SCORE, 80, -50, 50},
    {true, 0, 3, -90, -50, 50, LECTURE_BORNE, 0, -90, 50},
    {true, 1, 53, 90, -50, 50, LECTURE_BORNE, 0, -90, 50},
    {true, 1, 6, -80, -50, 50, LECTURE_SCORE, -80, -50, 50},
    {true, 1, 6, 20, -50, 50, LECTURE_BORNE, 0, -50, 20},
    {true, 0, 56, -20, -50, 50, LECTURE_BORNE, 0, -50, 20},
    {true, 0, 2, 80, -50, 50, LECTURE_AUCUNE, 0, -50, 50},
    {true, 1, 1, 80, -50, 50, LECTURE_AUCUNE, 0, -50, 50},
    {false, 0, 51, 80, -50, 50, LECTURE_SCORE, 80, -50, 50},
    {false, 1, 1, 80, -50, 50, LECTURE_SCORE, -80, -50, 50},
    {false, 0, 101, -31000, -50, 50, LECTURE_SCORE, 31000, -50, 50},
    {false, 0, 53, -80, -50, 50, LECTURE_SCORE, -80, -50, 50},
    {false, 1, 54, 20, -50, 50, LECTURE_BORNE, 0, -50, 20},
    {false, 0, 4, -20, -50, 50, LECTURE_BORNE, 0, -50, 20},
    {false, 1, 56, 60, -50, 50, LECTURE_SCORE, 60, -50, 50},
    {false, 0, 6, 10, -50, 50, LECTURE_BORNE, 0, -10, 50},
    {false, 0, 52, 80, -50, 50, LECTURE_AUCUNE, 0, -50, 50},
    {false, 1, 2, 80, -50, 50, LECTURE_AUCUNE, 0, -50, 50},
};

TEST_F(Hachage, GenresLusSelonLeTraitEtLeNoeud) {
    for (const CasLecture& c : cas_lecture) {
        SCOPED_TRACE("genre " + std::to_string(c.genre) + (c.max ? " max" : " min") + " trait " +
                     std::to_string(c.trait));
        TEntreeHachage e{};
        e.genre = c.genre;
        e.score = c.score;
        int16_t alpha = c.alpha, beta = c.beta, score = 0;
        // Example from the sixth row: at a max node with trait 0 and genre 3, score -90 is read as
        // a bound and sets alpha to -90, leaving beta at 50.
        EXPECT_EQ(lire_entree_hachage(c.max, c.trait, e, alpha, beta, score), c.lecture);
        if (c.lecture == LECTURE_SCORE) {
            EXPECT_EQ(score, c.attendu);
        }
        EXPECT_EQ(alpha, c.alpha_apres);
        EXPECT_EQ(beta, c.beta_apres);
    }
}

TEST_F(Hachage, TailleNulleCommeCent) {
    // A size of 0 is replaced with 100, and the table gets 1310 entries per unit, so 131,000 here.
    taille_hachage = 0;
    redimensionner_hachage();
    EXPECT_EQ(taille_hachage, 100);
    EXPECT_EQ(nb_entrees_hachage, 100u * 1310u);
}

// A change of size keeps the key file's keys, whose slots modulo the largest table spread over
// all of it (not held below a small generator's 32,767).
TEST_F(Hachage, UnChangementDeTailleGardeLesClesQuiCouvrentLaPlusGrandeTable) {
    const std::vector<uint32_t> index(std::begin(cles_index), std::end(cles_index));
    const std::vector<uint32_t> verrous(std::begin(cles_verrou), std::end(cles_verrou));
    // 2000 units give n = 2,620,000 entries.
    taille_hachage = 2000;
    redimensionner_hachage();
    const uint32_t n = 2000u * 1310u;
    ASSERT_EQ(nb_entrees_hachage, n);
    EXPECT_EQ(index, std::vector<uint32_t>(std::begin(cles_index), std::end(cles_index)));
    EXPECT_EQ(verrous, std::vector<uint32_t>(std::begin(cles_verrou), std::end(cles_verrou)));
    uint32_t quarts[4] = {};
    // Four codes on 72 squares make 288 keys, and each quarter of the table must receive more than
    // 30 of their slots.
    for (int code = 1; code <= 4; ++code)
        for (int s = 1; s <= 72; ++s) ++quarts[cles_index[indice_cle(code, s)] % n / (n / 4)];
    for (uint32_t q : quarts) EXPECT_GT(q, 30u);
    // A position stored in the last quarter of the table is found there.
    cle_index = index[indice_cle(1, 40)];
    // Starting from the key of code 1 on square 40, the code-3 keys of squares 41 and up are
    // folded in until the slot lies at or past 3n/4. The ASSERT stops the test if square 72 is
    // passed first.
    for (int s = 41; s <= 72 && cle_index % n < 3 * (n / 4); ++s) cle_index ^= index[indice_cle(3, s)];
    ASSERT_GE(cle_index % n, 3 * (n / 4));
    profondeur_iteration = 6;
    stocker_hachage(77, 4, HACHAGE_EXACT, 40, 34);
    EXPECT_EQ(table_hachage[cle_index % n].score, 77);
    ASSERT_NE(consulter_hachage(4), nullptr);
    // Sampling every 4099th slot checks that the store wrote only the one slot.
    for (uint32_t i = 0; i < n; i += 4099)
        if (i != cle_index % n) {
            EXPECT_EQ(table_hachage[i].genre, 0);
        }
    // The table is shared, so the fixture's size is restored for later tests.
    taille_hachage = 100;
    redimensionner_hachage();
}

std::string erreur;
// Keeps the host's last error message so the test can check that it names the file.
void noter_erreur_cles(const char* m) {
    erreur = m;
}

TEST_F(Hachage, FichierDeClesVerifieALaLecture) {
    // The tool's file: the layout's size, read back key for key.
    const std::string chemin = DALVOR_PROGRAM_DIR "/hashkey73.dat";
    std::ifstream f(chemin, std::ios::binary);
    std::vector<unsigned char> octets((std::istreambuf_iterator<char>(f)), {});
    // 2920 bytes make 730 four-byte keys. The reads below show index keys from offset 0 (key 73 at
    // 292) and lock keys from byte 1460 (key 364 at 2916), each stored low byte first.
    ASSERT_EQ(octets.size(), 2920u);
    EXPECT_EQ(cles_verrou[364],
              octets[2916] | octets[2917] << 8 | octets[2918] << 16 | uint32_t{octets[2919]} << 24);
    EXPECT_EQ(cles_index[73],
              octets[292] | octets[293] << 8 | octets[294] << 16 | uint32_t{octets[295]} << 24);

    THoteMoteur hote;
    hote.signaler_erreur = noter_erreur_cles;
    installer_hote(hote);
    const std::vector<uint32_t> avant(std::begin(cles_index), std::end(cles_index));
    const std::string court = testing::TempDir() + "cles_courtes.dat";
    // This file is one byte short of the full size.
    std::ofstream(court, std::ios::binary).write(reinterpret_cast<const char*>(octets.data()), 2919);
    for (const std::string& p : {court, testing::TempDir() + "absent.dat"}) {
        erreur.clear();
        EXPECT_FALSE(lire_fichier_cles(p.c_str()));
        EXPECT_NE(erreur.find(p), std::string::npos);
        // A refused file leaves the loaded keys as they were.
        EXPECT_EQ(avant, std::vector<uint32_t>(std::begin(cles_index), std::end(cles_index)));
    }
    std::remove(court.c_str());

    // Keys that cannot tell positions apart are refused as a missing file is.
    const struct {
        const char* nom;
        void (*abimer)(std::vector<unsigned char>&);
    } abimes[] = {
        {"all zero", [](std::vector<unsigned char>& v) { std::fill(v.begin(), v.end(), 0); }},
        {"equal keys", [](std::vector<unsigned char>& v) { std::fill(v.begin(), v.end(), 0x5A); }},
        {"zero index keys", [](std::vector<unsigned char>& v) { std::fill(v.begin(), v.begin() + 1460, 0); }},
        {"two equal lock keys",
         [](std::vector<unsigned char>& v) {
             // Copies lock key 80 over lock key 90, so two keys are equal and every other byte is
             // untouched.
             std::copy(v.begin() + 1460 + 4 * 80, v.begin() + 1460 + 4 * 81, v.begin() + 1460 + 4 * 90);
         }},
    };
    const std::string abime = testing::TempDir() + "cles_abimees.dat";
    for (const auto& a : abimes) {
        SCOPED_TRACE(a.nom);
        std::vector<unsigned char> v = octets;
        a.abimer(v);
        std::ofstream(abime, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(v.data()), 2920);
        erreur.clear();
        EXPECT_FALSE(lire_fichier_cles(abime.c_str()));
        EXPECT_NE(erreur.find(abime), std::string::npos);
        EXPECT_EQ(avant, std::vector<uint32_t>(std::begin(cles_index), std::end(cles_index)));
    }
    std::remove(abime.c_str());
    // The windowless host is put back so that later tests no longer report into this test's error
    // string.
    installer_hote(hote_sans_fenetre());
}
} // namespace
