// The games as text without the window: the reader on small texts, the export read back and a
// fuzzing loop over the reader and the replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/damier.h"
#include "engine/generation.h"
#include "engine/partie.h"
#include "game/texte_partie.h"
#include "tests/game_texte/partie_hasard.h"

namespace {

// The internal square shown under `nom`.
int sq(const char* nom) {
    // Linear search over squares 1 to NB_CASES in noms_cases; the first name equal under strcmp
    // wins.
    for (int s = 1; s <= NB_CASES; ++s)
        if (std::strcmp(noms_cases[s], nom) == 0) return s;
    // An unknown name records a non-fatal failure naming it and returns -1, so the test goes on
    // with a square that no move list holds.
    ADD_FAILURE() << nom;
    return -1;
}

// Turns the reader's two parallel arrays, the first nb_coups_importes entries of import_depart and
// import_arrivee, into pairs, so that a whole import compares with one EXPECT_EQ.
std::vector<std::pair<int, int>> lus() {
    std::vector<std::pair<int, int>> v;
    for (int i = 0; i < nb_coups_importes; ++i) v.emplace_back(import_depart[i], import_arrivee[i]);
    return v;
}

// The replay of the import from the start position: each half-move played is in the list of legal
// moves of the side to move and leaves the board as that move does.
std::vector<TInstantane> rejouer_en_verifiant() {
    std::vector<TInstantane> joues;
    // The replay always starts from the start position on the global `damier`, so it overwrites
    // whatever an earlier read or replay left there.
    position_depart();
    // White moves first; `camp` flips only after an accepted half-move, so after a refused one the
    // same side stays to move for the next imported half-move.
    int camp = BLANCS;
    for (int i = 0; i < nb_coups_importes; ++i) {
        // lister_coups_legaux fills listes_coups[1] and returns its count; the copy keeps that
        // list as it was before the half-move is played.
        const uint16_t nb = lister_coups_legaux(camp);
        std::vector<TCoup> legaux(listes_coups[1], listes_coups[1] + nb);
        // The board before the half-move, used both for the unchanged-board check on refusal and
        // for the colour check after.
        const TDamier avant = damier;
        TCoup c{};
        // A refused half-move must leave the board identical byte for byte, and nothing is
        // recorded for it.
        if (!jouer_demi_coup_importe(i, legaux.data(), nb, damier, c)) {
            EXPECT_EQ(std::memcmp(&avant, &damier, sizeof damier), 0);
            continue;
        }
        // Two moves are the same when start, end and capture count match and the captured squares
        // come in the same order.
        const auto meme = [&](const TCoup& l) {
            return l.depart == c.depart && l.arrivee == c.arrivee && l.nb_prises == c.nb_prises &&
                   std::equal(l.prises, l.prises + l.nb_prises, c.prises);
        };
        EXPECT_TRUE(std::any_of(legaux.begin(), legaux.end(), meme));
        // Both sides of the comparison use the same test, `<= DAME_BLANCHE`, on the piece that
        // left `depart` and the one now on `arrivee`.
        EXPECT_EQ(damier[c.arrivee] <= DAME_BLANCHE, avant[c.depart] <= DAME_BLANCHE)
            << "the piece keeps its colour";
        // Each accepted half-move becomes a snapshot of the board after it, with its start, end
        // and capture count, so it can be compared entry by entry with a Record.
        TInstantane r{};
        std::memcpy(r.cases, damier.cases, TAILLE_DAMIER);
        r.depart = c.depart;
        r.arrivee = c.arrivee;
        r.nb_prises = c.nb_prises;
        joues.push_back(r);
        camp = 1 - camp;
    }
    return joues;
}

// Every test gets fresh move lists from allouer_listes_coups, since both the reader and the replay
// write listes_coups.
class TexteSansFenetre : public ::testing::Test {
protected:
    void SetUp() override { allouer_listes_coups(); }
};

TEST_F(TexteSansFenetre, AnExportedGameReadsBackWithItsNamesAndRecord) {
    // A game with a crowning and a capture of several pieces, ending on White's move.
    const Record g = partie_complete();
    // An empty game would let every comparison below pass without proving anything.
    ASSERT_GT(g.n, 0);
    // Records are read from index 1; the comparison below pairs joues[k - 1] with g.r[k] for k
    // from 1 to n.
    const std::vector<std::string> lignes = lignes_coups(g.r.data(), g.n);
    // The cases mix names of 19 characters, hyphens inside names, empty names and trailing spaces
    // with each of the four `etat` values passed to texte_export.
    struct Cas {
        TNomsPartie noms;
        int etat;
    } cas[] = {{{"Abcdefghijklmnopqrs", "Zyxwvutsrqponmlkjih"}, 2},
               {{"Jean", "Bob "}, 3},
               {{"", "Marie Dupont"}, 0},
               {{"X", "Y"}, 1},
               {{"Anne-Marie", "Bob"}, 2},
               {{"Ann", "Jean-Luc Martin-Dup"}, 0},
               {{"-", ""}, 3},
               {{"Ann ", "-Bob-"}, 1},
               {{"A-B-C-D-E-F-G-H-I-J", "K-L"}, 3}};
    // Each pair of names must come back unchanged through export, preparer_texte and reading, with
    // exactly one game listed, trailing spaces included, since EXPECT_EQ compares exactly.
    for (const Cas& c : cas) {
        const std::string t = preparer_texte(texte_export(c.noms, c.etat, lignes));
        ASSERT_EQ(lister_parties(t).size(), 1u);
        const TNomsPartie noms = lire_partie_texte(t, 0);
        EXPECT_EQ(noms.blancs, c.noms.blancs);
        EXPECT_EQ(noms.noirs, c.noms.noirs);
    }
    // Every case exports the same move lines, so the import left by the last read holds the game's
    // half-moves.
    const std::vector<TInstantane> joues = rejouer_en_verifiant();
    // Every half-move must be accepted; a refused one would make the list shorter than the game.
    ASSERT_EQ(static_cast<int>(joues.size()), g.n);
    for (int k = 1; k <= g.n; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(joues[k - 1].depart, g.r[k].depart);
        EXPECT_EQ(joues[k - 1].arrivee, g.r[k].arrivee);
        EXPECT_EQ(joues[k - 1].nb_prises, g.r[k].nb_prises);
        // The boards are compared over squares 1 to NB_CASES only, leaving out index 0 of `cases`.
        EXPECT_EQ(std::memcmp(joues[k - 1].cases + 1, g.r[k].cases + 1, NB_CASES), 0);
    }
}

TEST_F(TexteSansFenetre, TheFileHoldsTheNamesTheMarkerAndFourMovesALine) {
    Record g = jouer_au_hasard(7, 11);
    const std::vector<std::string> lignes = lignes_coups(g.r.data(), g.n);
    // The 11 half-moves make 6 numbered lines: five full pairs and a sixth with White's half-move
    // alone.
    ASSERT_EQ(lignes.size(), 6u);
    EXPECT_EQ(lignes[5].size(), 9u) << "White's last half-move alone";
    const std::string t = texte_export({"A", "B"}, 1, lignes);
    // For etat 1 the header is the names joined by a hyphen, then two spaces and "1-1". The move
    // lines come four to a text line, each followed by two spaces, and every text line ends in
    // CRLF.
    EXPECT_EQ(t, "A-B  1-1\r\nDalvor144\r\n" + lignes[0] + "  " + lignes[1] + "  " + lignes[2] + "  " +
                     lignes[3] + "  \r\n" + lignes[4] + "  " + lignes[5] + "  \r\n");
    // With etat 3 the names are followed by one space and no score; with no moves only the header
    // and marker lines remain.
    EXPECT_EQ(texte_export({"A", "B"}, 3, {}), "A-B \r\nDalvor144\r\n");
    // A hyphen inside a name makes the export separate the names with " - ", and etat 0 writes
    // "0-2".
    EXPECT_EQ(texte_export({"A-B", "C"}, 0, {}), "A-B - C  0-2\r\nDalvor144\r\n");
}

TEST_F(TexteSansFenetre, AGameSetUpWithBlackToMoveKeepsEachSideInItsColumn) {
    std::vector<TInstantane> r(4);
    r[1].depart = sq("30"), r[1].arrivee = sq("36"), r[1].cases[sq("36")] = PION_NOIR;
    r[2].depart = sq("48"), r[2].arrivee = sq("42"), r[2].cases[sq("42")] = PION_BLANC;
    r[3].depart = sq("25"), r[3].arrivee = sq("31"), r[3].cases[sq("31")] = DAME_NOIRE;
    EXPECT_EQ(lignes_coups(r.data(), 3), (std::vector<std::string>{" 1.... 30-36", " 2.48-42 25-31"}));
    // The same with a record standing for White's turn handed over.
    r.insert(r.begin() + 1, TInstantane{});
    // The empty record must neither become a move nor push Black's half-moves into White's column.
    EXPECT_EQ(lignes_coups(r.data(), 4), (std::vector<std::string>{" 1.... 30-36", " 2.48-42 25-31"}));
}

// Builds nb numbered pairs, each written as "k." followed by the move and two spaces, with no
// leading space.
std::string lignes_de(int nb, const std::string& coup) {
    std::string t;
    for (int k = 1; k <= nb; ++k) t += std::to_string(k) + "." + coup + "  ";
    return t;
}

// Builds nb exported games back to back, named Wk and Bk, each with the marker line and one pair
// of moves, and an empty line after each.
std::string parties(int nb) {
    std::string t;
    for (int k = 0; k < nb; ++k)
        t +=
            "W" + std::to_string(k) + "-B" + std::to_string(k) + " \r\nDalvor144\r\n 1.48-42 30-36  \r\n\r\n";
    return t;
}

TEST_F(TexteSansFenetre, TheReaderOnSmallTexts) {
    const int a = sq("48"), b = sq("42"), c = sq("30"), d = sq("36");
    using Coups = std::vector<std::pair<int, int>>;
    Coups alterner;
    // DEMI_COUPS_IMPORTES_MAX half-moves alternating 48-42 and 30-36: the 600 half-move case must
    // import exactly this many.
    for (int i = 0; i < DEMI_COUPS_IMPORTES_MAX; ++i) alterner.emplace_back(i % 2 ? c : a, i % 2 ? d : b);
    // The expected imports below show how the reader works. A capture chain keeps only its first
    // and last squares, and a lone last White half-move is padded with {0, 0}. Unreadable squares
    // become 0, and of 60 games only 50 are listed, the choice 49 reading the fiftieth. Names are
    // cut to 19 characters, and text that is not a game lists none.
    struct Cas {
        const char* quoi;
        std::string texte;
        int choix;
        size_t nb_parties;
        const char *blancs, *noirs;
        Coups coups;
        // clang-format off
    } cas[] = {
        {"export", "Jean-Paul  2-0\r\nDalvor144\r\n 1.48-42 30x36  \r\n", 0, 1, "Jean", "Paul", {{a, b}, {c, d}}},
        {"LF only", "A-B\n 1.48-42\n\nC-D \nDalvor144\n 1.30-36 48-42\n", 1, 2, "C", "D", {{c, d}, {a, b}}},
        {"second of two", "A-B\r\n 1.48-42\r\n\r\nC-D  0-2\r\n 1.30-36 48-42\r\n", 1, 2, "C", "D", {{c, d}, {a, b}}},
        {"one-character line", "A-B\r\n 1.48-42\r\n*\r\nC-D\r\n 1.30-36 48-42\r\n", 1, 2, "C", "D", {{c, d}, {a, b}}},
        {"capture chain", "A-B\r\n 1.48x37x26 30x41x52x63  2.12-18", 0, 1, "A", "B",
         {{a, sq("26")}, {c, sq("63")}, {sq("12"), sq("18")}, {0, 0}}},
        {"space and one digit", "A-B\r\n1. 6-12 30-36", 0, 1, "A", "B", {{sq("06"), sq("12")}, {c, d}}},
        {"one digit after the point", "A-B\r\n1.6-12 30-36", 0, 1, "A", "B", {{0, sq("12")}, {c, d}}},
        {"unknown squares", "A-B\r\n 1.99-42 30-7Z", 0, 1, "A", "B", {{0, b}, {c, 0}}},
        {"lettered", "A-B\r\n1. C3-D4 B6-A5 2. E3-F4-G5 F6xE5", 0, 1, "A", "B", {{22, 18}, {9, 13}, {23, 16}, {11, 0}}},
        {"tagged", "[White \"Ann\"]\r\n[Black \"Bob\"]\r\n\r\n1. 48-42 30-36 *\r\n\r\n"
                   "[White \"Cy\"]\r\n[Black \"Di\"]\r\n\r\n1. 30-36 48-42\r\n", 1, 2, "Cy", "Di", {{c, d}, {a, b}}},
        {"tagged, moves unknown", "[White \"Ann\"]\r\n[Black \"Bob\"]\r\n\r\n1. c3-d4 *\r\n", 0, 1, "Ann", "Bob", {{0, 0}, {0, 0}}},
        {"no names line", " 1.48-42 30-36", 0, 1, "", "", {{a, b}, {c, d}}},
        {"long names", "Abcdefghijklmnopqrstuvwxyz-0123456789012345678901  1-1\r\n", 0, 1, "Abcdefghijklmnopqrs",
         "0123456789012345678", {}},
        {"0 bytes", "", 0, 0, "", "", {}},
        {"export without moves", "A-B \r\nDalvor144\r\n", 0, 1, "A", "B", {}},
        {"plain words", "Bonjour, rien ici\r\n", 0, 0, "", "", {}},
        {"words then a game", "Bonjour, rien ici\r\n\r\nA-B\r\n 1.48-42 30-36", 0, 1, "A", "B", {{a, b}, {c, d}}},
        // A game file's first bytes: its count of 45 half-moves ('-'), then Black's men.
        {"binary game file", "-" + std::string(30, '\x03'), 0, 0, "", "", {}},
        {"binary game file, square 1 empty", "-", 0, 0, "", "", {}},
        {"60 games", parties(60), 49, 50, "W49", "B49", {{a, b}, {c, d}}},
        {"600 half-moves", "A-B\r\n" + lignes_de(300, "48-42 30-36"), 0, 1, "A", "B", alterner},
    };
    // clang-format on
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        // The same prepared text feeds both the listing and the reading.
        const std::string t = preparer_texte(k.texte);
        EXPECT_EQ(lister_parties(t).size(), k.nb_parties);
        const TNomsPartie noms = lire_partie_texte(t, k.choix);
        EXPECT_EQ(noms.blancs, k.blancs);
        EXPECT_EQ(noms.noirs, k.noirs);
        // lus() reads the globals left by this read, so each case's import replaces the one before
        // it.
        EXPECT_EQ(lus(), k.coups);
    }
}

TEST_F(TexteSansFenetre, AnIllegalHalfMoveIsSkippedAndTheSideStays) {
    // With White to move, 48-36 is refused and White plays 48-42 next. Black then plays 30-36,
    // while 99-99 and the lone 30-35, padded to a pair, are both refused, which leaves two
    // half-moves.
    lire_partie_texte(preparer_texte("A-B\r\n 1.48-36 48-42  2.30-36 99-99  3.30-35"), 0);
    const std::vector<TInstantane> joues = rejouer_en_verifiant();
    ASSERT_EQ(joues.size(), 2u);
    EXPECT_EQ(joues[0].depart, sq("48"));
    EXPECT_EQ(joues[1].depart, sq("30"));
    EXPECT_EQ(joues[1].arrivee, sq("36"));
}

TEST_F(TexteSansFenetre, NothingBeyondTheWindowIsRead) {
    // A second game starting past the window, moves past it, and bytes past the part read.
    std::string t = "A-B\r\nDalvor144\r\n";
    // The filler stops 4 bytes short of TEXTE_FENETRE, so the empty line and "C-D" fall past the
    // window edge and only the first game, which has no moves, is seen.
    t += std::string(TEXTE_FENETRE - t.size() - 4, 'z');
    t += "\r\n\r\nC-D\r\n 1.48-42 30-36\r\n";
    // With this tail the file is longer than TEXTE_OCTETS_MAX, so lire_octets_texte has to cut it
    // at that size.
    t += std::string(8000, '7');
    EXPECT_EQ(lister_parties(preparer_texte(t)).size(), 1u);
    lire_partie_texte(preparer_texte(t), 0);
    EXPECT_EQ(nb_coups_importes, 0);

    const std::string chemin = ::testing::TempDir() + "grand.txt";
    FILE* f = std::fopen(chemin.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(t.data(), 1, t.size(), f);
    std::fclose(f);
    std::string octets;
    ASSERT_TRUE(lire_octets_texte(chemin.c_str(), octets));
    EXPECT_EQ(octets.size(), static_cast<size_t>(TEXTE_OCTETS_MAX));
    std::remove(chemin.c_str());
    // Once the file is removed, reading it reports failure.
    EXPECT_FALSE(lire_octets_texte(chemin.c_str(), octets));
}

// Random texts over the characters the reader looks at, and mutations of exported games: the
// reader stays inside its text and its arrays (the sanitizer build watches), keeps its limits,
// and the replay plays legal moves only.
TEST_F(TexteSansFenetre, FuzzingTheReaderAndTheReplay) {
    // A fixed seed makes a failing try repeat on every run.
    std::mt19937 hasard(20261215);
    const std::string alphabet = "0123456789-x. \r\n\r\n[]\"ABCDEFGHWhiteBlack1.1.--xx\0";
    // A 300 half-move game for the first model game; the second exports only its first 40 records.
    const Record g = jouer_au_hasard(3, 300);
    const std::string modele = texte_export({"Jean", "Paul"}, 2, lignes_coups(g.r.data(), g.n)) + "\r\n" +
                               texte_export({"Ann", "Bob"}, 3, lignes_coups(g.r.data(), 40));
    for (int essai = 0; essai < 1500; ++essai) {
        std::string t;
        // Odd tries are random text. Tries 1, 195, 389 and so on get 70000 characters to test the
        // size limit, and the others get fewer than 600.
        if (essai % 2) {
            const size_t n = essai % 97 == 1 ? 70000 : hasard() % 600;
            for (size_t i = 0; i < n; ++i) t += alphabet[hasard() % alphabet.size()];
        } else {
            // Even tries make 1 to 12 edits to the model text: insert a character from the
            // alphabet, erase up to 8 characters, or overwrite one byte with any value.
            t = modele;
            for (int k = 0, nb = 1 + hasard() % 12; k < nb; ++k) {
                // p may equal t.size(), which is valid for insert; erase and overwrite need p
                // inside the text.
                const size_t p = hasard() % (t.size() + 1);
                switch (hasard() % 3) {
                case 0: t.insert(p, 1, alphabet[hasard() % alphabet.size()]); break;
                case 1:
                    if (p < t.size()) t.erase(p, 1 + hasard() % 8);
                    break;
                default:
                    if (p < t.size()) t[p] = static_cast<char>(hasard());
                }
            }
        }
        const std::string texte = preparer_texte(t);
        ASSERT_LE(texte.size(), static_cast<size_t>(TEXTE_OCTETS_MAX));
        const std::vector<TNomsPartie> liste = lister_parties(texte);
        ASSERT_LE(liste.size(), static_cast<size_t>(PARTIES_TEXTE_MAX));
        // Each text is read as game 0 and as a random choice from -1 to 50, so negative and
        // out-of-range choices are read too.
        for (int choix : {0, static_cast<int>(hasard() % 52) - 1}) {
            const TNomsPartie noms = lire_partie_texte(texte, choix);
            ASSERT_LE(noms.blancs.size(), NOM_TEXTE_MAX);
            ASSERT_LE(noms.noirs.size(), NOM_TEXTE_MAX);
            // Half-moves are stored in pairs, so the count stays even.
            ASSERT_EQ(nb_coups_importes % 2, 0);
            ASSERT_LE(nb_coups_importes, DEMI_COUPS_IMPORTES_MAX);
            for (int i = 0; i < nb_coups_importes; ++i) {
                // 0 marks an unreadable square, so the valid range is 0 to NB_CASES.
                ASSERT_TRUE(import_depart[i] >= 0 && import_depart[i] <= NB_CASES);
                ASSERT_TRUE(import_arrivee[i] >= 0 && import_arrivee[i] <= NB_CASES);
            }
            // The replay's own EXPECTs do the checking; its result is not needed.
            rejouer_en_verifiant();
            // HasFailure also catches the non-fatal failures of the replay, which stops the loop
            // at the first failing try and names it.
            if (HasFailure()) FAIL() << "essai " << essai;
        }
    }
}

} // namespace
