// The text commands through the window: a game read from a text file and written back, the game
// list of a file with several games, a file that cannot be written, and the printed move list.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/damier.h"
#include "engine/generation.h"
#include "engine/host.h"
#include "engine/partie.h"
#include "game/fin_partie.h"
#include "game/socle/noms_joueurs.h"
#include "game/socle/temps.h"
#include "game/texte.h"
#include "game/texte_partie.h"
#include "platform/vcl.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/fifo_gardee.h"
#include "tests/game_frame/cadre.h"
#include "tests/game_texte/partie_hasard.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, because
// the stream iterators then yield nothing.
std::string lire(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Binary mode keeps "\r\n" unchanged in the file. The temporary stream is flushed and closed at
// the end of the statement.
void ecrire(const fs::path& p, const std::string& t) {
    std::ofstream(p, std::ios::binary) << t;
}

// Each test runs in its own temporary directory, which is made current. File dialogs are answered
// from services.file_answers.
class Texte : public Cadre {
protected:
    void SetUp() override {
        // The base set-up runs first; only then are the file menu and its two text commands put in
        // the state given below.
        Cadre::SetUp();
        // As the start-up leaves them.
        Form1->Fichier1->Visible = true;
        Form1->Crerunfichiertexte1->Enabled = true;
        Form1->Ouvrirunfichiertexte1->Enabled = true;
        dossier_.rendre_courant();
    }
    // The full path of a name inside the test's temporary directory, converted to std::string.
    std::string fichier(const char* nom) const { return dossier_ / nom; }
    // The path is queued before the click so that the dialog opened by the click finds it as its
    // answer.
    void ouvrir(const std::string& chemin) {
        services.file_answers.push_back(chemin);
        Form1->Ouvrirunfichiertexte1->Click();
    }
    DossierTemporaire dossier_{"dalvor_texte"};
};

// A random game with a crowning and a capture of several men is exported, read back through the
// menu, then written again; the second file must equal the first byte for byte.
TEST_F(Texte, AGameReadFromTextAndWrittenBackIsTheSame) {
    const Record g = partie_complete();
    // partie_complete returns n = 0 when none of its seeds gives such a game.
    ASSERT_GT(g.n, 0);
    const std::string texte =
        texte_export({"Abcdefghijklmnopqrs", "Zyxwvutsrqponmlkjih"}, 3, lignes_coups(g.r.data(), g.n));
    ecrire(fichier("partie.txt"), texte);
    ouvrir(fichier("partie.txt"));
    // After the read, the board stands at the last half-move, so demi_coup and nb_demi_coups both
    // equal g.n.
    ASSERT_EQ(demi_coup, g.n);
    EXPECT_EQ(nb_demi_coups, g.n);
    // g.n is odd, so White made the last half-move and Black is to move.
    EXPECT_EQ(trait, NOIRS);
    for (int k = 1; k <= g.n; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(historique[k].depart, g.r[k].depart);
        EXPECT_EQ(historique[k].arrivee, g.r[k].arrivee);
        EXPECT_EQ(historique[k].nb_prises, g.r[k].nb_prises);
        // The comparison starts at index 1 because index 0 is the border square, not a playing
        // square.
        EXPECT_EQ(std::memcmp(historique[k].cases + 1, g.r[k].cases + 1, NB_CASES), 0);
        EXPECT_STREQ(historique[k].nom_joueur_noirs, "Zyxwvutsrqponmlkjih");
    }
    EXPECT_EQ(std::memcmp(damier_affiche.cases + 1, g.r[g.n].cases + 1, NB_CASES), 0);
    EXPECT_EQ(Form1->Nom_blanc->Caption.get(), "Abcdefghijklmnopqrs");
    EXPECT_EQ(Form1->N3D->Caption.get(), "Zyxwvutsrqponmlkjih : ");
    // The list shows one row per full move: with 7 half-moves there are (7 + 1) / 2 = 4 rows, the
    // last holding White's move alone.
    EXPECT_EQ(Form1->ListBox1->Items->Count.get(), (g.n + 1) / 2);

    // With the game in progress, the written file must equal the exported text exactly.
    etat_partie = EN_COURS;
    services.file_answers.push_back(fichier("copie.txt"));
    Form1->Crerunfichiertexte1->Click();
    EXPECT_EQ(lire(fichier("copie.txt")), texte);
    // No message box was shown, so both the read and the write went through.
    EXPECT_TRUE(services.boxes.empty());
}

TEST_F(Texte, ExportAfterGoingBackWritesTheMovesUpToTheBoard) {
    ecrire(fichier("p.txt"), "A-B\r\n 1.48-42 30-36  2.46-40 25-31\r\n");
    ouvrir(fichier("p.txt"));
    ASSERT_EQ(demi_coup, 4);
    // Going back one half-move leaves the board after 46-40, so the written list stops there.
    // GAIN_BLANCS then appears as "2-0" after the names.
    Form1->reprise(Form1);
    etat_partie = GAIN_BLANCS;
    services.file_answers.push_back(fichier("q.txt"));
    Form1->Crerunfichiertexte1->Click();
    EXPECT_EQ(lire(fichier("q.txt")), "A-B  2-0\r\nDalvor144\r\n 1.48-42 30-36   2.46-40   \r\n");
}

// The file holds three games. Each pass leaves the list a different way: choosing game 2,
// cancelling, or pressing OK with no row chosen.
TEST_F(Texte, TheGameListOfAFileWithSeveralGames) {
    ecrire(fichier("trois.txt"),
           "Ann-Bob  1-1\r\n 1.48-42\r\n\r\nCy-Di \r\n 1.47-41 30-36\r\n\r\nEd-Flo\r\n 1.46-40\r\n");
    enum Action { Choix, Annuler, SansChoix };
    for (Action action : {Choix, Annuler, SansChoix}) {
        SCOPED_TRACE(action);
        Form1->remplir(Form1);
        // A caption that cancelling or an empty choice must leave untouched.
        Form1->Nom_blanc->Caption = "Avant";
        bool liste_vue = false;
        // The hook runs while the window waits on the list, and it acts only once. It acts only
        // while choix_partie holds 256, its value during the wait.
        Application->SetProcessMessagesHook([&](long) {
            if (liste_vue || choix_partie != 256) return;
            liste_vue = true;
            EXPECT_TRUE(Form1->Panel2->Visible.get());
            ASSERT_EQ(Form1->ListBox16->Items->Count.get(), 3);
            // Rows are numbered from 1 and show "white - black". The trailing space after "Di" in
            // the file does not appear.
            EXPECT_EQ(Form1->ListBox16->Items->Get(1), " 2: Cy - Di");
            if (action == Choix) {
                // A second read waits for the list to be done with.
                ouvrir(fichier("trois.txt"));
                // The nested open returns without taking its queued answer, so that answer is
                // cleared by hand.
                EXPECT_EQ(services.file_answers.size(), 1u);
                services.file_answers.clear();
                Form1->ListBox16->ItemIndex = 1;
            }
            (action == Annuler ? static_cast<TButton*>(Form1->ListeCancel) : Form1->ListeOK)->Click();
        });
        ouvrir(fichier("trois.txt"));
        Application->SetProcessMessagesHook(nullptr);
        EXPECT_TRUE(liste_vue);
        EXPECT_FALSE(Form1->Panel2->Visible.get());
        if (action == Choix) {
            EXPECT_EQ(Form1->Nom_blanc->Caption.get(), "Cy");
            EXPECT_EQ(Form1->Nom_noir->Caption.get(), "Di");
            // Game 2 has two half-moves. historique keeps engine square indices, which noms_cases
            // turns into the names used in the file.
            EXPECT_EQ(demi_coup, 2);
            EXPECT_EQ(historique[2].arrivee, 31);
        } else {
            // Leaving without a choice sets choix_partie to 255 and keeps the previous game and
            // names.
            EXPECT_EQ(choix_partie, 255);
            EXPECT_EQ(Form1->Nom_blanc->Caption.get(), "Avant");
            EXPECT_EQ(demi_coup, 0);
        }
    }
}

// With the computer playing both sides the file menu stays open while it searches: a game read
// then takes over from the position searched, and the play goes on from it with legal moves.
TEST_F(Texte, AGameReadDuringTheComputersSearchTakesOver) {
    ecrire(fichier("trois.txt"), "Cy-Di\r\n 1.48-42 30-36  2.46-40\r\n");
    Form1->Ordinateurcontreordinateur1->Checked = true;
    bool lu = false;
    // The hook reads the file once, as soon as the hourglass cursor shows that a search is
    // running.
    courir(12, [&](long) {
        if (lu || Form1->Cursor.get() != crHourGlass) return;
        lu = true;
        // The file menu must still be enabled during the search, or the read could not start.
        EXPECT_TRUE(Form1->Fichier1->Enabled.get());
        ouvrir(fichier("trois.txt"));
    });
    Form1->Ordinateurcontreordinateur1->Checked = false;
    ASSERT_TRUE(lu);
    EXPECT_EQ(Form1->Nom_blanc->Caption.get(), "Cy");
    const char* coups[][2] = {{"48", "42"}, {"30", "36"}, {"46", "40"}};
    // The first three half-moves are those of the file, even though a search was running.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_STREQ(noms_cases[historique[k].depart], coups[k - 1][0]) << k;
        EXPECT_STREQ(noms_cases[historique[k].arrivee], coups[k - 1][1]) << k;
    }
    EXPECT_GT(nb_demi_coups, 3) << "the computer went on playing";
    // Every half-move recorded is legal for its side in the position before it.
    for (int k = 1; k <= nb_demi_coups; ++k) {
        // The position before half-move k is rebuilt from the record: a zeroed board, squares 1 to
        // NB_CASES copied, and the border set at 0.
        TDamier avant{};
        std::memcpy(avant.cases + 1, historique[k - 1].cases + 1, NB_CASES);
        damier = avant;
        damier[0] = CASE_BORD;
        // Odd k is White's half-move, since White plays half-move 1.
        const uint16_t n = lister_coups_legaux(k % 2 ? BLANCS : NOIRS);
        bool trouve = false;
        for (uint16_t i = 0; i < n; ++i)
            trouve = trouve || (listes_coups[1][i].depart == historique[k].depart &&
                                listes_coups[1][i].arrivee == historique[k].arrivee);
        EXPECT_TRUE(trouve) << "half-move " << k;
    }
    EXPECT_EQ(std::memcmp(damier_affiche.cases + 1, historique[demi_coup].cases + 1, NB_CASES), 0);
}

// An import starts the turn of the side to move afresh, as opening a game does: the time the
// old game's turn had run is nobody's.
TEST_F(Texte, AnImportStartsTheTurnAfresh) {
    // A lambda without captures can read a static variable; the clock is moved by hand below.
    static int32_t heure = 100000;
    THoteMoteur h = hote_moteur;
    h.lire_heure = [] { return heure; };
    installer_hote(h);
    jouer_record(4);
    // Both turns started 600 before now, so the old turn had already run when the import happened.
    debut_tour_blancs = debut_tour_noirs = heure - 600;
    Form1->Timer1->Enabled = true;
    ecrire(fichier("p.txt"), "A-B\r\n 1.48-42 30-36\r\n");
    ouvrir(fichier("p.txt"));
    ASSERT_EQ(demi_coup, 2);
    heure += 6;
    // Only the 6 elapsed since the import may count for White, who is to move after two
    // half-moves. Black's clock must stay at zero.
    Form1->Timer1->DoTimer();
    EXPECT_EQ(Form1->minblanc->Caption.get().str() + ":" + Form1->secblanc->Caption.get().str(), "0:06");
    EXPECT_EQ(Form1->minnoir->Caption.get().str() + ":" + Form1->secnoir->Caption.get().str(), "0:0");
}

// A missing file is read, then a file is written into a directory that does not exist. Each
// failure shows its own box with the path.
TEST_F(Texte, FilesThatCannotBeReadOrWrittenShowTheErrorBox) {
    ouvrir(fichier("absent.txt"));
    services.file_answers.push_back(fichier("absent/dossier.txt"));
    Form1->Crerunfichiertexte1->Click();
    ASSERT_EQ(services.boxes.size(), 2u);
    EXPECT_EQ(services.boxes[0].text, "Impossible d'ouvrir ce fichier : " + fichier("absent.txt"));
    EXPECT_EQ(services.boxes[1].text, "Impossible d'ouvrir ce fichier : " + fichier("absent/dossier.txt"));
    for (const auto& b : services.boxes) EXPECT_EQ(b.caption, "Erreur");
    // The failed write must not create the missing directory.
    EXPECT_FALSE(fs::exists(fichier("absent")));
}

// A file without any game, or one that is no file, is told; the game on the board stays.
TEST_F(Texte, AFileWithoutAGameOrNoFileIsToldAndChangesNothing) {
    jouer_record(4);
    Form1->Nom_blanc->Caption = "Avant";
    ecrire(fichier("vide.txt"), "");
    ecrire(fichier("nuls.txt"), std::string(300, '\0'));
    ecrire(fichier("mots.txt"), "Bonjour, rien ici\r\n");
    // A game file of 45 half-moves begins with its count ('-'), then Black's men.
    ecrire(fichier("partie.dam"), "-" + std::string(30, '\x03') + std::string(65254, '\0'));
    // A link to /dev/zero, whose reading never ends, must be refused as not a regular file.
    fs::create_symlink("/dev/zero", fichier("zero.txt"));
    FifoGardee fifo(fichier("fifo.txt"));
    const struct {
        const char* nom;
        const char* texte;
    } cas[] = {
        {"vide.txt", "Ce fichier ne contient aucune partie."},
        {"nuls.txt", "Ce fichier ne contient aucune partie."},
        {"mots.txt", "Ce fichier ne contient aucune partie."},
        {"partie.dam", "Ce fichier ne contient aucune partie."},
        {"zero.txt", "Impossible d'ouvrir ce fichier : %s\nCe n'est pas un fichier ordinaire."},
        {"fifo.txt", "Impossible d'ouvrir ce fichier : %s\nCe n'est pas un fichier ordinaire."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        services.boxes.clear();
        ouvrir(fichier(c.nom));
        ASSERT_EQ(services.boxes.size(), 1u);
        // The %s in the expected text is filled with the file's path.
        EXPECT_EQ(services.boxes[0].text, AnsiString::Format(c.texte, fichier(c.nom).c_str()).str());
        EXPECT_EQ(services.boxes[0].caption, "Erreur");
        // Each refusal leaves in place the four half-moves played before.
        EXPECT_EQ(demi_coup, 4);
        EXPECT_EQ(nb_demi_coups, 4);
        EXPECT_EQ(Form1->Nom_blanc->Caption.get(), "Avant");
    }
    // In the interface language.
    services.boxes.clear();
    // After switching to Spanish, the same message appears in that language.
    Form1->Espanol1Click(Form1);
    ouvrir(fichier("vide.txt"));
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].text, "Este archivo no contiene ninguna partida.");
    // The fifo is refused without ever being opened; opening it for reading with no writer would
    // block.
    EXPECT_FALSE(fifo.ouverte());
}

// The words of a PDF with their page and box, through pdftotext.
struct Mot {
    int page;
    double haut, bas, hauteur_page;
    std::string texte;
};
// The word boxes are read from the XHTML file that pdftotext writes next to the PDF; a failed
// command gives an empty list. Words found before the first page tag would get page 0 and height
// 0.
std::vector<Mot> mots_pdf(const std::string& pdf) {
    const std::string html = pdf + ".html";
    const std::string commande = "pdftotext -bbox '" + pdf + "' '" + html + "'";
    if (std::system(commande.c_str()) != 0) return {};
    const std::string t = lire(html);
    std::vector<Mot> mots;
    const std::regex page(R"x(<page width="[0-9.]+" height="([0-9.]+)">)x");
    const std::regex mot(
        R"x(<word xMin="[0-9.]+" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)</word>)x");
    int n = 0;
    double hauteur = 0;
    size_t p = 0;
    for (;;) {
        const size_t q = t.find("<page ", p);
        // The text between this page tag and the next one; the first block is the text before any
        // page tag.
        const std::string bloc = t.substr(p, q == std::string::npos ? std::string::npos : q - p);
        for (std::sregex_iterator i(bloc.begin(), bloc.end(), mot), fin; i != fin; ++i)
            mots.push_back({n, std::stod((*i)[1]), std::stod((*i)[2]), hauteur, (*i)[3]});
        if (q == std::string::npos) break;
        std::smatch m;
        // The page height is searched for only in the first 80 characters of the tag.
        const std::string entete = t.substr(q, 80);
        if (std::regex_search(entete, m, page)) hauteur = std::stod(m[1]);
        ++n;
        // Stepping one character past the tag lets the next find reach the following tag.
        p = q + 1;
    }
    return mots;
}

TEST_F(Texte, ThePrintedListRunsInOrderAndStaysOnItsPages) {
    // The printout reads the record only: a record of 500 half-moves, White's and Black's in turn.
    jouer_record(500);
    // Each recorded arrival square gets a man of the side that moved: White on odd k, Black on
    // even k.
    for (int k = 1; k <= 500; ++k) historique[k].cases[arrivee(k)] = k % 2 ? PION_BLANC : PION_NOIR;
    std::strcpy(nom_joueur_blancs, "Jean");
    std::strcpy(nom_joueur_noirs, "Paul");
    services.print_file = fichier("liste.pdf");
    // Large letters, so that the list needs more than one page.
    const int taille = Printer()->Canvas->Font->Size;
    Printer()->Canvas->Font->Size = 10;
    Form1->Imprimer1->Click();
    Printer()->Canvas->Font->Size = taille;
    const std::vector<Mot> mots = mots_pdf(fichier("liste.pdf"));
    ASSERT_FALSE(mots.empty()) << "no words read from the PDF (pdftotext, of poppler-utils, reads it)";
    EXPECT_EQ(mots.front().page, 1);
    EXPECT_EQ(mots.front().texte, "Jean-Paul");
    int numero = 0, derniere_page = 1;
    double y = 0;
    for (const Mot& m : mots) {
        EXPECT_LE(m.bas, m.hauteur_page) << m.texte;
        // Move numbers follow each other from top to bottom, page after page.
        const size_t point = m.texte.find('.');
        // A word without a dot, or starting with one, is not a move number; "12.48-42" gives 12.
        if (point == std::string::npos || point == 0) continue;
        EXPECT_EQ(std::stoi(m.texte.substr(0, point)), numero + 1) << m.texte;
        numero = std::stoi(m.texte.substr(0, point));
        if (m.page == derniere_page) {
            // Within one page, each number must sit no higher than the one before; the 0.5 allows
            // for rounding in the coordinates.
            EXPECT_GE(m.haut, y - 0.5) << m.texte;
        }
        derniere_page = m.page;
        y = m.haut;
    }
    // 500 half-moves make 250 numbered moves.
    EXPECT_EQ(numero, 250);
    EXPECT_GT(derniere_page, 1);
}

} // namespace
