// The new-game dialog: its three pages and their OK buttons, the list clicks, cancelling, and the
// names of the game on the board.
#include <cstring>

#include "display/affichage.h"
#include "engine/damier.h"
#include "engine/host.h"
#include "engine/recherche.h"
#include "forms/unit1.h"
#include "game/boucle_jeu.h"
#include "game/horloges.h"
#include "game/saisie_coup.h"
#include "table.h"

namespace {

// Checks every square from 1 to NB_CASES on both the displayed board and the engine's board.
// Squares up to 30 must hold black men, squares from 43 on white men, and the squares between must
// be empty. Both boards are checked because an OK that starts a game must reset each of them.
bool position_de_depart() {
    for (int s = 1; s <= NB_CASES; ++s) {
        // Worked case: square 30 gives PION_NOIR, 31 and 42 give VIDE, and 43 gives PION_BLANC.
        const uint8_t attendu = s <= 30 ? PION_NOIR : s >= 43 ? PION_BLANC : VIDE;
        if (damier_affiche[s] != attendu || damier[s] != attendu) return false;
    }
    return true;
}

} // namespace

TEST_F(Table, OuvrirLeDialogueChargeLesListesEtVideLaListeDesCoups) {
    // The move list is saved before the dialog opens, so that each cancel below can be compared
    // against the list as it was.
    const std::string coups = texte(Form1->ListBox1->Items->Text);
    // Precondition from the fixture: the game on the board lists three entries, and the last of
    // them is selected again after a cancel.
    ASSERT_EQ(Form1->ListBox1->Items->Count.get(), 3);
    // The panel is made visible and set-up mode is switched on, so the expectations below show
    // that opening the dialog hides the panel and leaves set-up mode.
    Form1->Panel13->Visible = true;
    mode_installation = 1;
    Form1->Nouveau2->Click();
    EXPECT_TRUE(Form1->Nouvelle_partie->Visible);
    EXPECT_EQ(mode_installation, 0);
    EXPECT_EQ(etat_partie, EN_COURS);
    // Opening the dialog raises arret_recherche, whatever it held before.
    EXPECT_EQ(arret_recherche, 1);
    // The four name lists are filled from the players file, and the three rating lists from the
    // ratings file.
    for (TListBox* l : {Form1->ListBox8, Form1->ListBox9, Form1->ListBox10, Form1->ListBox11})
        EXPECT_EQ(texte(l->Items->Text), JOUEURS_DAT) << texte(l->Name);
    for (TListBox* l : {Form1->ListBox12, Form1->ListBox13, Form1->ListBox14})
        EXPECT_EQ(texte(l->Items->Text), POINTS_DAT) << texte(l->Name);
    EXPECT_FALSE(Form1->Panel13->Visible);
    // The move list is emptied while the dialog is open; a cancel restores it, as the loop below
    // checks.
    EXPECT_EQ(Form1->ListBox1->Items->Count.get(), 0);
    // Until an OK, the game on the board stays.
    EXPECT_TRUE(partie_intacte());

    // Each list click fills its page's name.
    const struct {
        // Each list is paired with the name edit of the same page, so one loop covers all four
        // pages.
        TListBox* liste;
        TEdit* nom;
    } clics[] = {{Form1->ListBox8, Form1->Joueur0},
                 {Form1->ListBox9, Form1->Joueur1},
                 {Form1->ListBox10, Form1->Joueur2},
                 {Form1->ListBox11, Form1->Joueur3}};
    for (const auto& c : clics) {
        // Picking row 2 copies that row's name into the page's edit, which is why every edit shows
        // the same name.
        choisir(c.liste, 2);
        EXPECT_EQ(texte(c.nom->Text), "Bruno");
    }

    // Cancel: the board as it was, and its move list back.
    for (TBitBtn* annuler : {Form1->Annule_nouveau, Form1->BitBtn18, Form1->BitBtn19}) {
        Form1->Nouveau2->Click();
        annuler->Click();
        EXPECT_FALSE(Form1->Nouvelle_partie->Visible);
        EXPECT_TRUE(partie_intacte());
        EXPECT_EQ(texte(Form1->ListBox1->Items->Text), coups);
        // Index 2 is the last of the three saved entries, so the selection comes back with the
        // list.
        EXPECT_EQ(Form1->ListBox1->ItemIndex.get(), 2);
    }
}

TEST_F(Table, UnEntrainementContreLOrdinateur) {
    const struct {
        bool ordinateur_noir;
        const char* nom;
        bool lui_contre_lui, tourne;
    } cas[] = {
        {true, "Mister X", false, false},
        {false, "Mister X", false, true},
        // Its own name for the human's: the computer plays both sides.
        {true, "Dalvor", true, false},
        {true, "", false, false}, // any name, the empty one too
    };
    // The clocks count whole seconds: on a slow machine a case could cross one between the new
    // game's zero and the computer's first turn.
    THoteMoteur hote = hote_moteur;
    // The host clock always reads 1000, so no second can pass between the new game's zero and the
    // computer's first turn.
    hote.lire_heure = [] { return int32_t{1000}; };
    installer_hote(hote);
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + (c.ordinateur_noir ? " noir" : " blanc"));
        // The loop driver is reset for each case, so RestartPending reports only this case's OK.
        LoopDriver.Reset();
        jouer_record(5);
        // The white clock is set to a nonzero total, so its reset to 0 by the OK can be seen.
        horloge_blancs.total = 50;
        Form1->Nouveau2->Click();
        (c.ordinateur_noir ? Form1->Pradovel_noir : Form1->Pradovel_blanc)->Checked = true;
        Form1->Joueur0->Text = c.nom;
        // These two menu items are set to the opposite of what the OK must leave, so the
        // expectations at 107 and 108 prove that BitBtn15 sets them.
        Form1->Humaincontrehumain1->Checked = true;
        Form1->Arretrflexionparclicsouris1->Checked = false;
        Form1->BitBtn15->Click();

        EXPECT_FALSE(Form1->Nouvelle_partie->Visible);
        EXPECT_TRUE(position_de_depart());
        EXPECT_EQ(demi_coup, 0);
        EXPECT_EQ(horloge_blancs.total, 0);
        EXPECT_EQ(texte(Form1->minblanc->Caption), "0");
        EXPECT_EQ(mode_partie, MODE_ENTRAINEMENT);
        EXPECT_EQ(contre_ordinateur, 1);
        EXPECT_TRUE(Form1->Arretrflexionparclicsouris1->Checked);
        EXPECT_FALSE(Form1->Humaincontrehumain1->Checked);
        EXPECT_EQ(Form1->Ordinateurcontreordinateur1->Checked.get(), c.lui_contre_lui);
        const std::string ordinateur = "Dalvor", humain = c.nom;
        EXPECT_EQ(texte(Form1->Nom_noir->Caption), c.ordinateur_noir ? ordinateur : humain);
        EXPECT_EQ(texte(Form1->Nom_blanc->Caption), c.ordinateur_noir ? humain : ordinateur);
        // The 3D captions hold the side's name followed by " : ".
        EXPECT_EQ(texte(Form1->N3D->Caption), (c.ordinateur_noir ? ordinateur : humain) + " : ");
        EXPECT_EQ(texte(Form1->B3D->Caption), (c.ordinateur_noir ? humain : ordinateur) + " : ");
        // When the computer is Black, White's recorded name is the human's name, even when that
        // name is empty.
        EXPECT_STREQ(nom_joueur_blancs, c.ordinateur_noir ? c.nom : "Dalvor");
        EXPECT_STREQ(historique[0].nom_joueur_blancs, nom_joueur_blancs);
        // couleur_ordinateur is 1 when the computer plays Black and 0 when it plays White; record
        // 0 keeps the same value.
        EXPECT_EQ(couleur_ordinateur, c.ordinateur_noir ? 1 : 0);
        EXPECT_EQ(historique[0].couleur_ordinateur, couleur_ordinateur);
        // Playing White, the computer gets the board turned and the move: the loop restarts.
        EXPECT_EQ(damier_inverse, c.tourne ? 1 : 0);
        // The 3D name at the bottom is that of the side whose men are there.
        EXPECT_GT(int((c.tourne ? Form1->N3D : Form1->B3D)->Top),
                  int((c.tourne ? Form1->B3D : Form1->N3D)->Top));
        // Only when the computer plays White does it hold the turn at the start.
        EXPECT_EQ(tour_ordinateur, c.tourne ? 1 : 0);
        EXPECT_EQ(LoopDriver.RestartPending(), c.tourne);
        EXPECT_EQ(texte(Form1->Couleurordi->Caption),
                  c.ordinateur_noir ? "Ordinateur noir" : "Ordinateur blanc");
    }
}

TEST_F(Table, UnMatchChoisitLaLigneDuJoueurEtSesPoints) {
    const struct {
        const char* quoi;
        bool ordinateur_noir;
        // rang_blancs and rang_noirs are set before the dialog opens; they decide which line is
        // used when none is selected.
        int32_t precedent_blancs, precedent_noirs; // the lines of the last match
        int selection;
        const char* nom;
        bool ramener;
        bool commence;
        // Unused where the match does not start.
        int32_t rang_b = 0, rang_n = 0, points_b = 0, points_n = 0;
        uint8_t mode = 0;
    } cas[] = {
        {"first match, no line chosen", true, 0, 0, -1, "Mister X", false, false},
        {"first match, the computer's line", true, 0, 0, 0, "Mister X", false, false},
        {"a player's line", true, 0, 0, 1, "Alice", false, true, 1, 0, 1800, 1600, MODE_MATCH},
        {"against the computer playing White", false, 0, 0, 2, "Bruno", false, true, 0, 2, 1600, 1700,
         MODE_MATCH},
        {"no line: the human's of the last match", true, 2, 0, -1, "Bruno", false, true, 2, 0, 1700, 1600,
         MODE_MATCH},
        {"no line: the last match's as Black", true, 0, 1, -1, "Alice", false, true, 1, 0, 1800, 1600,
         MODE_MATCH},
        {"the computer's line counts as none", false, 0, 2, 0, "Bruno", false, true, 0, 2, 1600, 1700,
         MODE_MATCH},
        {"unnamed: 1500 and no line of his", true, 0, 0, 2, "Inconnu", false, true, -1, 0, 1500, 1600,
         MODE_MATCH},
        {"unnamed without any line", false, 0, 0, -1, "Inconnu", false, true, 0, -1, 1600, 1500, MODE_MATCH},
        {"the computer's name: it plays itself unrated", true, 0, 0, -1, "Dalvor", false, true, 0, 0, 1600,
         1600, MODE_ENTRAINEMENT},
        {"empty name", true, 0, 0, 1, "", false, false},
        // Its button empties the name: nothing starts until one is typed again.
        {"back to 2050", true, 0, 0, 1, nullptr, true, false},
        {"back to 2050, then a name", true, 0, 0, 1, "Alice", true, true, 1, 0, 1800, 2050, MODE_MATCH},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        LoopDriver.Reset();
        jouer_record(5);
        // Each case starts in training mode, so a match mode seen afterwards can only come from
        // BitBtn16.
        mode_partie = MODE_ENTRAINEMENT;
        rang_blancs = c.precedent_blancs;
        rang_noirs = c.precedent_noirs;
        // Points start at zero, so any points seen afterwards were read from the rating lists.
        points_blancs = points_noirs = 0;
        Form1->Nouveau2->Click();
        (c.ordinateur_noir ? Form1->Pradovel_noir1 : Form1->Pradovel_blanc1)->Checked = true;
        Form1->ListBox9->ItemIndex = c.selection;
        // RamenerDal empties the name and puts 2050 at the head of each rating list, as checked
        // below.
        if (c.ramener) Form1->RamenerDal->Click();
        if (c.nom) Form1->Joueur1->Text = c.nom;
        if (c.ramener && !c.nom) {
            EXPECT_EQ(texte(Form1->Joueur1->Text), "");
            for (TListBox* l : {Form1->ListBox12, Form1->ListBox13, Form1->ListBox14})
                EXPECT_EQ(texte(l->Items->Strings[0]), "2050");
            // The ratings file keeps its content after RamenerDal; only the lists change.
            EXPECT_EQ(lire("points.dat"), POINTS_DAT); // written only when a match is rated
        }
        Form1->Ordinateurcontreordinateur1->Checked = false;
        // The boxes are cleared so the count checked after the OK is that of BitBtn16 alone.
        services.boxes.clear();
        Form1->BitBtn16->Click();
        if (!c.commence) {
            // Refused, the user told why: the dialog stays open and nothing of the game changed.
            ASSERT_EQ(services.boxes.size(), 1u);
            EXPECT_EQ(services.boxes[0].text, "Choisissez votre nom dans la liste des joueurs, ou ajoutez-le "
                                              "par \"Joueurs / Nouveau joueur\"");
            EXPECT_EQ(services.boxes[0].caption, "Match");
            EXPECT_TRUE(Form1->Nouvelle_partie->Visible);
            EXPECT_TRUE(partie_intacte());
            EXPECT_EQ(rang_blancs, c.precedent_blancs);
            EXPECT_EQ(rang_noirs, c.precedent_noirs);
            // A refused case skips the checks of a started match.
            continue;
        }
        EXPECT_TRUE(services.boxes.empty());
        EXPECT_FALSE(Form1->Nouvelle_partie->Visible);
        EXPECT_TRUE(position_de_depart());
        EXPECT_EQ(mode_partie, c.mode);
        EXPECT_EQ(rang_blancs, c.rang_b);
        EXPECT_EQ(rang_noirs, c.rang_n);
        EXPECT_EQ(points_blancs, c.points_b);
        EXPECT_EQ(points_noirs, c.points_n);
        EXPECT_EQ(couleur_ordinateur, c.ordinateur_noir ? 1 : 0);
        // The loop restarts only when the computer plays White and so has the first move.
        EXPECT_EQ(LoopDriver.RestartPending(), !c.ordinateur_noir);
        // In every started case the stop-by-click item is disabled.
        EXPECT_FALSE(Form1->Arretrflexionparclicsouris1->Enabled);
        // A match, unless the computer plays itself.
        EXPECT_EQ(Form1->Arretrflexionparclicsouris1->Checked.get(), c.mode == MODE_ENTRAINEMENT);
        EXPECT_EQ(Form1->Ordinateurcontreordinateur1->Checked.get(), c.mode == MODE_ENTRAINEMENT);
        // The human's name appears on the side opposite the computer.
        EXPECT_EQ(texte((c.ordinateur_noir ? Form1->Nom_blanc : Form1->Nom_noir)->Caption), c.nom);
    }
}

// The refusal speaks the language of the checked language item, French when none is checked.
TEST_F(Table, LeRefusDuMatchDitDeChoisirUnNomDansLaLangueCochee) {
    const struct {
        // A pointer to a menu-item member lets each case name the language item to check, or
        // nullptr for none.
        TMenuItem* TForm1::*article;
        const char* texte;
    } cas[] = {
        {&TForm1::Franais1,
         "Choisissez votre nom dans la liste des joueurs, ou ajoutez-le par \"Joueurs / Nouveau joueur\""},
        {&TForm1::English1,
         "Choose your name in the list of players, or add it with \"Players / New player\""},
        {&TForm1::Nederlands1,
         "Kies uw naam in de lijst van spelers, of voeg hem toe met \"Spelers / Nieuwe speler\""},
        {&TForm1::Portugues1,
         "Escolha o seu nome na lista dos jogadores, ou acrescente-o com \"Jogadores / Novo jogador\""},
        {&TForm1::Espanol1,
         "Elija su nombre en la lista de jugadores, o añádalo con \"Jugadores / Nuevo jugador\""},
        {&TForm1::Italiano1, "Scegliete il vostro nome nella lista dei giocatori, o aggiungetelo con "
                             "\"Giocatori / Nuovo giocatore\""},
        {nullptr,
         "Choisissez votre nom dans la liste des joueurs, ou ajoutez-le par \"Joueurs / Nouveau joueur\""},
    };
    // The dialog is opened once: a refused OK leaves it open, so each case presses OK again on the
    // same dialog.
    Form1->Nouveau2->Click();
    for (const auto& c : cas) {
        // All language items are unchecked first, so at most one is checked in each case.
        for (TMenuItem* m : {Form1->Franais1, Form1->English1, Form1->Nederlands1, Form1->Portugues1,
                             Form1->Espanol1, Form1->Italiano1})
            m->Checked = false;
        if (c.article) (Form1->*c.article)->Checked = true;
        services.boxes.clear();
        // No name was typed, so every press is refused and shows one box.
        Form1->BitBtn16->Click();
        ASSERT_EQ(services.boxes.size(), 1u) << c.texte;
        EXPECT_EQ(services.boxes[0].text, c.texte);
    }
    EXPECT_TRUE(Form1->Nouvelle_partie->Visible);
    EXPECT_TRUE(partie_intacte());
}

TEST_F(Table, UnePartieEntreDeuxPersonnes) {
    const struct {
        const char* blancs;
        const char* noirs;
        // A selection of -1 means no line of that list is chosen.
        int selection_b, selection_n;
        bool commence;
    } cas[] = {
        {"Alice", "Bruno", 1, 2, true},
        {"Alice", "Zoé", -1, -1, true},
        {"Alice", "", 1, -1, false},
        {"", "Bruno", -1, 2, false},
        {"Alice", "Alice", 1, 1, false},
        // The computer's line is no person's.
        {"Dalvor", "Bruno", 0, 2, false},
        {"Alice", "Dalvor", 1, 0, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.blancs) + " / " + c.noirs);
        jouer_record(5);
        mode_partie = MODE_ENTRAINEMENT;
        // The game starts as computer against computer, so the checks at 289–291 show that
        // BitBtn17 switches it to human against human.
        Form1->Humaincontrehumain1->Checked = false;
        Form1->Ordinateurcontreordinateur1->Checked = true;
        contre_ordinateur = 1;
        Form1->Nouveau2->Click();
        Form1->Joueur2->Text = c.blancs;
        Form1->Joueur3->Text = c.noirs;
        Form1->ListBox10->ItemIndex = c.selection_b;
        Form1->ListBox11->ItemIndex = c.selection_n;
        Form1->BitBtn17->Click();
        // The dialog stays open exactly when the OK is refused.
        EXPECT_EQ(Form1->Nouvelle_partie->Visible.get(), !c.commence);
        if (!c.commence) {
            EXPECT_TRUE(partie_intacte());
            continue;
        }
        EXPECT_TRUE(position_de_depart());
        EXPECT_EQ(demi_coup, 0);
        EXPECT_EQ(contre_ordinateur, 0);
        EXPECT_TRUE(Form1->Humaincontrehumain1->Checked);
        EXPECT_FALSE(Form1->Ordinateurcontreordinateur1->Checked);
        EXPECT_TRUE(Form1->Arretrflexionparclicsouris1->Checked);
        EXPECT_EQ(texte(Form1->Nom_blanc->Caption), c.blancs);
        EXPECT_EQ(texte(Form1->N3D->Caption), std::string(c.noirs) + " : ");
        // No loop restart follows, since a person makes the first move.
        EXPECT_FALSE(LoopDriver.RestartPending());
    }
}

TEST_F(Table, ChangerLesNomsEcritAussiLeReleve) {
    Form1->Nom_blanc->Caption = "Alice";
    Form1->Nom_noir->Caption = "Bruno";
    Form1->Changerlesnoms1->Click();
    EXPECT_TRUE(Form1->Joueurs->Visible);
    EXPECT_EQ(texte(Form1->Edit2->Text), "Alice");
    EXPECT_EQ(texte(Form1->Edit3->Text), "Bruno");
    Form1->Edit2->Text = "Zoé";
    Form1->OKjoueur->Click();
    EXPECT_FALSE(Form1->Joueurs->Visible);
    EXPECT_EQ(texte(Form1->Nom_blanc->Caption), "Zoé");
    EXPECT_EQ(texte(Form1->B3D->Caption), "Zoé : ");
    EXPECT_EQ(texte(Form1->N3D->Caption), "Bruno : ");
    // The record holds the file encoding.
    EXPECT_STREQ(nom_joueur_blancs, "Zo\xe9");
    // Entry 5 of the record gets the new white name, and the black name stays as it was.
    EXPECT_STREQ(historique[5].nom_joueur_blancs, "Zo\xe9");
    EXPECT_STREQ(historique[5].nom_joueur_noirs, "Bruno");

    Form1->Changerlesnoms1->Click();
    Form1->Edit2->Text = "Personne";
    // Cancelling discards the name typed into Edit2, and the caption keeps the earlier change.
    Form1->Cancel_joueurs->Click();
    EXPECT_FALSE(Form1->Joueurs->Visible);
    EXPECT_EQ(texte(Form1->Nom_blanc->Caption), "Zoé");
}

// nom_pour_fichier converts names to Latin-1, cuts them to 19 bytes, turns CR and LF into spaces,
// and turns each character with no Latin-1 form into '?'.
TEST(NomsDeJoueurs, AuPlusDixNeufOctetsSurUneLigne) {
    const struct {
        const char* saisi;
        const char* champ;
    } cas[] = {
        {"Alice", "Alice"},
        {"Zoé", "Zo\xe9"},
        {"Anne-Éléonore de Montmorency", "Anne-\xc9l\xe9onore de Mo"},
        {"exactement dix-neuf", "exactement dix-neuf"},
        // A line break would make two lines of joueurs.dat out of one name.
        {"Ali\r\nce", "Ali  ce"},
        {"東京", "??"},
    };
    for (const auto& c : cas) {
        const std::string nom = nom_pour_fichier(c.saisi);
        EXPECT_EQ(nom, c.champ) << c.saisi;
        // Every result fits the 19-byte field, whatever was typed.
        EXPECT_LE(nom.size(), 19u);
    }
}

TEST_F(Table, UnNomTropLongDuFichierEstCoupe) {
    // The middle name in this file is longer than the field, so it must be cut when it is read.
    ecrire("joueurs.dat", "Dalvor\r\nAnne-\xc9l\xe9onore de Montmorency\r\nBruno\r\n");
    Form1->Nouveau2->Click();
    choisir(Form1->ListBox8, 1);
    Form1->BitBtn15->Click();
    // The stored name is cut to its first 19 bytes.
    EXPECT_STREQ(nom_joueur_blancs, "Anne-\xc9l\xe9onore de Mo");
    EXPECT_EQ(texte(Form1->Nom_blanc->Caption), "Anne-Éléonore de Mo");
    // Byte 19 is the terminator, so the name uses the field's full width.
    EXPECT_EQ(nom_joueur_blancs[19], '\0');
    // The edits take no more than a name field holds.
    for (TEdit* e : {Form1->Joueur0, Form1->Joueur1, Form1->Joueur2, Form1->Joueur3, Form1->Joueur,
                     Form1->Edit2, Form1->Edit3})
        EXPECT_EQ(e->MaxLength.get(), 19) << e->Name.get().str();
}

// lire_points reads a rating from 1 to 9999, ignoring surrounding spaces. It refuses empty lines,
// text, embedded letters, zero, negative values and five digits.
TEST(LignesDePoints, UnNombreDeQuatreChiffres) {
    const struct {
        const char* ligne;
        bool lisible;
        int32_t points;
    } cas[] = {
        {"1800", true, 1800}, {" 950", true, 950},  {"2050 ", true, 2050}, {"", false, 0},
        {"abc", false, 0},    {"18a0", false, 0},   {"0", false, 0},       {"-40", false, 0},
        {"10000", false, 0},  {"9999", true, 9999},
    };
    for (const auto& c : cas) {
        // p is set to -1 first and is checked only when the read succeeds, so nothing is assumed
        // about p after a refusal.
        int32_t p = -1;
        EXPECT_EQ(lire_points(c.ligne, p), c.lisible) << c.ligne;
        if (c.lisible) {
            EXPECT_EQ(p, c.points) << c.ligne;
        }
    }
}
