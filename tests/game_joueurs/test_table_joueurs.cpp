// The players' table: adding and deleting players, and the two files kept together whatever
// state they are found in.
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "forms/unit1.h"
#include "game/fichiers_refuses.h"
#include "table.h"
#include "tests/commun/fifo_gardee.h"

namespace fs = std::filesystem;

TEST_F(Table, AjouterUnJoueur) {
    Form1->Match21->Click();
    EXPECT_TRUE(Form1->Nouveau_joueur->Visible);
    EXPECT_EQ(texte(Form1->ListBox9->Items->Text), JOUEURS_DAT);
    EXPECT_EQ(texte(Form1->ListBox14->Items->Text), POINTS_DAT);

    // An empty name is refused, the panel stays.
    Form1->Joueur->Text = "";
    Form1->BitBtn22->Click();
    EXPECT_TRUE(Form1->Nouveau_joueur->Visible);
    EXPECT_EQ(lire("joueurs.dat"), JOUEURS_DAT);

    Form1->Joueur->Text = "Zoé";
    Form1->K1600->Checked = true;
    Form1->BitBtn22->Click();
    EXPECT_FALSE(Form1->Nouveau_joueur->Visible);
    EXPECT_EQ(texte(Form1->Joueur->Text), "");
    EXPECT_EQ(lire("joueurs.dat"), std::string(JOUEURS_DAT) + "Zo\xe9\r\n");
    EXPECT_EQ(lire("points.dat"), std::string(POINTS_DAT) + "1600\r\n");
    // The dialog's lists are the files'.
    EXPECT_EQ(Form1->ListBox10->Items->Count.get(), 4);
    EXPECT_EQ(texte(Form1->ListBox12->Items->Strings[3]), "1600");

    // A name already listed is added again, with its own rating.
    Form1->Match21->Click();
    Form1->Joueur->Text = "Alice";
    Form1->K1700->Checked = true;
    Form1->BitBtn22->Click();
    EXPECT_EQ(lire("joueurs.dat"), std::string(JOUEURS_DAT) + "Zo\xe9\r\nAlice\r\n");
    EXPECT_EQ(lire("points.dat"), std::string(POINTS_DAT) + "1600\r\n1700\r\n");

    // Cancel hides the panel and writes nothing.
    Form1->Match21->Click();
    Form1->Joueur->Text = "Yves";
    Form1->BitBtn23->Click();
    EXPECT_FALSE(Form1->Nouveau_joueur->Visible);
    EXPECT_EQ(lire("joueurs.dat"), std::string(JOUEURS_DAT) + "Zo\xe9\r\nAlice\r\n");
    // Opened again, the box is empty: the name typed next is the whole name.
    Form1->Match21->Click();
    EXPECT_EQ(texte(Form1->Joueur->Text), "");
    EXPECT_TRUE(services.boxes.empty());
}

TEST_F(Table, EffacerUnJoueur) {
    rang_blancs = 2; // Bruno played White in the last match
    rang_noirs = 0;
    Form1->Effacerunjoueur1->Click();
    EXPECT_TRUE(Form1->Efface_j->Visible);
    EXPECT_EQ(texte(Form1->ListBox15->Items->Text), JOUEURS_DAT);

    // Nothing chosen, or the computer's line: refused, the panel stays.
    for (int ligne : {-1, 0}) {
        choisir(Form1->ListBox15, ligne);
        Form1->BitBtn20->Click();
        EXPECT_TRUE(Form1->Efface_j->Visible);
        EXPECT_EQ(lire("joueurs.dat"), JOUEURS_DAT);
        EXPECT_EQ(lire("points.dat"), POINTS_DAT);
    }

    choisir(Form1->ListBox15, 1);
    EXPECT_EQ(texte(Form1->joueur_efface->Text), "Alice");
    Form1->BitBtn20->Click();
    EXPECT_FALSE(Form1->Efface_j->Visible);
    EXPECT_EQ(lire("joueurs.dat"), "Dalvor\r\nBruno\r\n");
    EXPECT_EQ(lire("points.dat"), "1600\r\n1700\r\n");
    // The last match's player keeps his own line.
    EXPECT_EQ(rang_blancs, 1);

    // Deleting him forgets it: the next match needs a line chosen.
    Form1->Effacerunjoueur1->Click();
    choisir(Form1->ListBox15, 1);
    Form1->BitBtn20->Click();
    EXPECT_EQ(lire("joueurs.dat"), "Dalvor\r\n");
    EXPECT_EQ(lire("points.dat"), "1600\r\n");
    EXPECT_EQ(rang_blancs, 0);

    // A pick left when the panel was cancelled is not shown over the reloaded list.
    Form1->Effacerunjoueur1->Click();
    choisir(Form1->ListBox15, 0);
    Form1->BitBtn21->Click();
    EXPECT_FALSE(Form1->Efface_j->Visible);
    Form1->Effacerunjoueur1->Click();
    EXPECT_EQ(texte(Form1->joueur_efface->Text), "");
    EXPECT_EQ(Form1->ListBox15->ItemIndex.get(), -1);
    EXPECT_TRUE(services.boxes.empty());
}

// Every command that reads or writes the table, on files found damaged after the dialog opened:
// one error box, nothing of the game changed, both files as they were and no file left beside.
TEST_F(Table, DesFichiersAbimesNeChangentRien) {
    std::unique_ptr<FifoGardee> fifo;
    struct Commande {
        const char* nom;
        std::function<void()> ouvrir, valider;
        std::function<bool()> intacte;
    };
    const Commande commandes[] = {
        {"match",
         [] {
             rang_blancs = 1; // a line without a selection: the last match's
             Form1->Nouveau2->Click();
             Form1->Joueur1->Text = "Alice";
         },
         [] { Form1->BitBtn16->Click(); },
         [] { return Form1->Nouvelle_partie->Visible && partie_intacte() && rang_blancs == 1; }},
        {"new player",
         [] {
             Form1->Match21->Click();
             Form1->Joueur->Text = "Zoé";
         },
         [] { Form1->BitBtn22->Click(); }, [] { return Form1->Nouveau_joueur->Visible.get(); }},
        {"deletion",
         [] {
             Form1->Effacerunjoueur1->Click();
             choisir(Form1->ListBox15, 1);
         },
         [] { Form1->BitBtn20->Click(); }, [] { return Form1->Efface_j->Visible.get(); }},
    };
    struct Dommage {
        const char* nom;
        bool avant_ouverture; // else between opening and OK
        bool match_seulement;
        bool ecriture_seulement;
        std::function<void()> faire;
    };
    const Dommage dommages[] = {
        {"a player without a rating", false, false, false,
         [this] { ecrire("points.dat", "1600\r\n1800\r\n"); }},
        {"a rating without a player", false, false, false,
         [this] { ecrire("joueurs.dat", "Dalvor\r\nAlice\r\n"); }},
        {"no players file", false, false, false, [this] { fs::remove(dossier.fichier("joueurs.dat")); }},
        {"no ratings file", false, false, false, [this] { fs::remove(dossier.fichier("points.dat")); }},
        {"a folder for the ratings file", false, false, false,
         [this] {
             fs::remove(dossier.fichier("points.dat"));
             fs::create_directory(dossier.fichier("points.dat"));
         }},
        {"a rating that is no number", true, true, false,
         [this] { ecrire("points.dat", "1600\r\nabc\r\n1700\r\n"); }},
        {"a read-only folder", false, false, true,
         [this] { fs::permissions(dossier.chemin(), fs::perms::owner_read | fs::perms::owner_exec); }},
        // Read whole, these took the memory or held the window for good.
        {"a link to /dev/zero for the ratings file", false, false, false,
         [this] {
             fs::remove(dossier.fichier("points.dat"));
             fs::create_symlink("/dev/zero", dossier.fichier("points.dat"));
         }},
        {"a FIFO for the players file", false, false, false,
         [&] {
             fs::remove(dossier.fichier("joueurs.dat"));
             fifo = std::make_unique<FifoGardee>(dossier.fichier("joueurs.dat"));
         }},
        {"more players than the table takes", false, false, false,
         [this] {
             std::string noms = "Dalvor\r\n", points = "2050\r\n";
             for (int i = 1; i <= JOUEURS_MAX; ++i)
                 noms += "J" + std::to_string(i) + "\r\n", points += "1600\r\n";
             ecrire("joueurs.dat", noms);
             ecrire("points.dat", points);
         }},
        // The lines after it would be lost at the next write.
        {"a NUL byte in the players file", false, false, false,
         [this] { ecrire("joueurs.dat", std::string(JOUEURS_DAT) + std::string("\0Zoé\r\n", 8)); }},
    };
    for (const Commande& c : commandes)
        for (const Dommage& d : dommages) {
            if (d.match_seulement && std::string(c.nom) != "match") continue;
            if (d.ecriture_seulement && std::string(c.nom) == "match") continue;
            // As root the folder's mode stops nothing.
            if (d.ecriture_seulement && ::geteuid() == 0) continue;
            SCOPED_TRACE(std::string(c.nom) + ", " + d.nom);
            ecrire("joueurs.dat", JOUEURS_DAT);
            ecrire("points.dat", POINTS_DAT);
            jouer_record(5);
            mode_partie = MODE_ENTRAINEMENT;
            rang_blancs = rang_noirs = 0;
            if (d.avant_ouverture) d.faire();
            c.ouvrir();
            if (!d.avant_ouverture) d.faire();
            const std::string joueurs = lire("joueurs.dat"), points = lire("points.dat");
            const auto noms = noms_du_dossier();
            services.boxes.clear();
            c.valider();
            ASSERT_EQ(services.boxes.size(), 1u);
            EXPECT_EQ(services.boxes[0].caption, "Erreur");
            EXPECT_TRUE(c.intacte());
            fs::permissions(dossier.chemin(), fs::perms::owner_all, fs::perm_options::add);
            EXPECT_EQ(lire("joueurs.dat"), joueurs);
            EXPECT_EQ(lire("points.dat"), points);
            EXPECT_EQ(noms_du_dossier(), noms);
            if (fifo) {
                EXPECT_FALSE(fifo->ouverte());
            }
            fifo.reset();
            for (TPanel* p : {Form1->Nouveau_joueur, Form1->Efface_j}) p->Visible = false;
            Form1->Nouvelle_partie->Visible = false;
        }
}

// A full table takes no more players, so that the program never writes a table it would refuse to
// read; one beyond the bound is refused when the dialog opens, its lists empty.
TEST_F(Table, UneTablePleineNeGranditPlus) {
    std::string noms = "Dalvor\r\n", points = "2050\r\n";
    for (int i = 1; i < JOUEURS_MAX; ++i) noms += "J" + std::to_string(i) + "\r\n", points += "1600\r\n";
    ecrire("joueurs.dat", noms);
    ecrire("points.dat", points);
    Form1->Match21->Click();
    EXPECT_EQ(Form1->ListBox9->Items->Count.get(), JOUEURS_MAX);
    Form1->Joueur->Text = "Zoé";
    Form1->BitBtn22->Click();
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].text, "La liste des joueurs est pleine.");
    EXPECT_TRUE(Form1->Nouveau_joueur->Visible);
    EXPECT_EQ(lire("joueurs.dat"), noms);
    EXPECT_EQ(lire("points.dat"), points);

    ecrire("joueurs.dat", noms + "Zoé\r\n");
    ecrire("points.dat", points + "1600\r\n");
    services.boxes.clear();
    Form1->English1Click(Form1);
    Form1->Nouveau2->Click();
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].text,
              "Cannot open the file \"joueurs.dat\"\nThis file is too large for this program.");
    for (TListBox* l : {Form1->ListBox8, Form1->ListBox9, Form1->ListBox12, Form1->ListBox14})
        EXPECT_EQ(l->Items->Count.get(), 0);
    services.boxes.clear();
}

// The second file cannot take its new content once the first has: the first is put back.
TEST_F(Table, LaPaireSEcritEntiereOuPasDuTout) {
    fs::remove(dossier.fichier("points.dat"));
    fs::create_directory(dossier.fichier("points.dat"));
    const auto noms = noms_du_dossier();
    TStringList joueurs, points;
    joueurs.SetText("Dalvor\r\nAlice\r\n");
    points.SetText("1600\r\n1800\r\n");
    EXPECT_FALSE(ecrire_table_joueurs(joueurs, points));
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(lire("joueurs.dat"), JOUEURS_DAT);
    EXPECT_TRUE(fs::is_directory(dossier.fichier("points.dat")));
    EXPECT_EQ(noms_du_dossier(), noms);

    fs::remove(dossier.fichier("points.dat"));
    services.boxes.clear();
    EXPECT_TRUE(ecrire_table_joueurs(joueurs, points));
    EXPECT_EQ(lire("joueurs.dat"), "Dalvor\r\nAlice\r\n");
    EXPECT_EQ(lire("points.dat"), "1600\r\n1800\r\n");
    EXPECT_TRUE(services.boxes.empty());
}
