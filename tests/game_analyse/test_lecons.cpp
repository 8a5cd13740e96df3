// Lessons and learning sessions: when a final position is offered, the keys it is stored under,
// "Apprendre ?", a session of several games through the loop, lesson files saved and loaded.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

#include "display/dossier_programme.h"
#include "engine/apprentissage.h"
#include "engine/cles.h"
#include "engine/generation.h"
#include "engine/hachage.h"
#include "game/fin_partie.h"
#include "game/session_apprentissage.h"
#include "tests/commun/fifo_gardee.h"
#include "tests/game_analyse/analyse.h"

namespace fs = std::filesystem;

namespace {

class Lecons : public Analyse {
protected:
    void SetUp() override {
        Analyse::SetUp();
        avant = std::make_unique<TPositionApprise[]>(NB_POSITIONS_APPRISES);
        std::fill(positions_apprises, positions_apprises + NB_POSITIONS_APPRISES, TPositionApprise{});
        lire_fichier_cles(DALVOR_PROGRAM_DIR "/hashkey73.dat");
        mkdir((dossier + "/Parametres").c_str(), 0700);
        dossier_programme = dossier;
        temporaire.rendre_courant();
    }
    void TearDown() override {
        session_apprentissage = 0;
        Analyse::TearDown();
    }
    void garder_table() {
        std::copy(positions_apprises, positions_apprises + NB_POSITIONS_APPRISES, avant.get());
    }
    bool table_inchangee() const {
        return std::memcmp(avant.get(), positions_apprises, TAILLE_FICHIER_APPRIS) == 0;
    }
    // The learned entry of the position on damier for the side to move, as the search reads it.
    static const TPositionApprise* trouver(uint8_t camp) {
        calculer_cles();
        if (camp == BLANCS) ++cle_index;
        const TPositionApprise* e = consulter_positions_apprises();
        if (camp == BLANCS) --cle_index;
        return e && e->score != 0 ? e : nullptr;
    }
    // Thirty recorded half-moves, then White's king about to take Black's last man: the game
    // ends at the computer's first move, with a lesson to offer.
    void poser_fin_rapide() {
        jouer_record(30);
        std::memset(&damier, VIDE, sizeof damier);
        damier[0] = CASE_BORD;
        damier[sq(4, 7)] = DAME_BLANCHE;
        damier[sq(5, 6)] = PION_NOIR;
        damier_affiche = damier;
        stocker_instantane();
        trait = BLANCS;
        profondeur_limite = 1;
    }
    std::unique_ptr<TPositionApprise[]> avant;
};

// Men and kings on squares from 1 on, Black's after White's.
void poser_materiel(int pions_blancs, int dames_blanches, int pions_noirs, int dames_noires) {
    damier = TDamier{};
    damier[0] = CASE_BORD;
    int s = 1;
    for (int i = 0; i < pions_blancs; ++i) damier[s++] = PION_BLANC;
    for (int i = 0; i < dames_blanches; ++i) damier[s++] = DAME_BLANCHE;
    for (int i = 0; i < pions_noirs; ++i) damier[s++] = PION_NOIR;
    for (int i = 0; i < dames_noires; ++i) damier[s++] = DAME_NOIRE;
}

} // namespace

TEST_F(Lecons, WhenTheFinalPositionIsOffered) {
    struct Cas {
        int32_t demi_coups;
        int pb, db, pn, dn;
        bool offerte;
    };
    const Cas cas[] = {
        {20, 3, 0, 3, 0, false}, {21, 3, 0, 3, 0, true},  {21, 2, 1, 1, 2, true},
        {21, 1, 2, 2, 1, true},  {21, 3, 0, 2, 0, false}, {21, 2, 0, 3, 0, false},
        {21, 0, 1, 0, 0, true},  {21, 0, 3, 0, 0, false}, {300, 0, 0, 0, 2, true},
    };
    for (const Cas& c : cas) {
        poser_materiel(c.pb, c.db, c.pn, c.dn);
        demi_coup = c.demi_coups;
        EXPECT_EQ(materiel_lecon(BLANCS), 3 * c.pb + c.db);
        EXPECT_EQ(materiel_lecon(NOIRS), 3 * c.pn + c.dn);
        EXPECT_EQ(lecon_offerte(), c.offerte) << c.demi_coups << " " << c.pb << c.db << c.pn << c.dn;
    }
}

// The lesson is stored where the search looks the final position up, for the side to move that
// the last recorded move leaves: loaded from its file, a search from the position before finds it
// and plays into it.
TEST_F(Lecons, TheSearchFindsTheLessonForEitherSide) {
    for (const uint8_t camp : {BLANCS, NOIRS}) {
        std::fill(positions_apprises, positions_apprises + NB_POSITIONS_APPRISES, TPositionApprise{});
        Form1->remplir(Form1);
        const TDamier depart = damier;
        lister_coups_legaux(camp);
        const TCoup coup = listes_coups[1][nb_coups[1] - 1];
        damier[coup.arrivee] = damier[coup.depart];
        damier[coup.depart] = VIDE;
        demi_coup = nb_demi_coups = 1;
        dernier_coup = {coup.depart, coup.arrivee};
        stocker_instantane();
        cles_lecon();
        ASSERT_TRUE(sauver_lecon((dossier + "/l.dal").c_str(), -20000));
        const uint8_t suivant = camp == BLANCS ? NOIRS : BLANCS;
        const TPositionApprise* e = trouver(suivant);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->score, -20000);

        // Through the file: the table emptied, the lesson loaded back.
        std::fill(positions_apprises, positions_apprises + NB_POSITIONS_APPRISES, TPositionApprise{});
        services.file_answers.push_back(dossier + "/l.dal");
        Form1->Chargerdesleons1->Click();
        damier = depart;
        demi_coup = 0;
        vider_hachage();
        profondeur_limite = 2;
        cadence_temps = 32000;
        const int32_t r = chercher_coup(camp);
        ASSERT_TRUE(est_indice_coup(r));
        EXPECT_EQ(listes_coups[1][r].depart, coup.depart);
        EXPECT_EQ(listes_coups[1][r].arrivee, coup.arrivee);
        EXPECT_EQ(score_racine, 20000);
    }
}

// "Apprendre ?" after an analysis stopped half-way walks to the end and judges the final position;
// a cancelled dialog stores nothing; a file that cannot be written leaves the table and the old
// file as they were.
TEST_F(Lecons, ApprendreAfterAnAnalysis) {
    jouer(22);
    ASSERT_EQ(demi_coup, 22);
    ASSERT_TRUE(lecon_offerte());
    analyser([](long) {
        if (analyse_partie && demi_coup == 15) Form4->BitBtn4->Click();
    });
    ASSERT_TRUE(Form1->Learn->Visible);
    ASSERT_LT(demi_coup, 22);
    const int16_t score = scores_analyse[22];

    services.file_answers.push_back(std::nullopt);
    Form1->Learn_yes->Click();
    EXPECT_FALSE(Form1->Learn->Visible);
    EXPECT_EQ(demi_coup, 22);
    EXPECT_EQ(trouver(trait), nullptr);
    EXPECT_EQ(fs::current_path(), fs::path(dossier));

    const std::string fichier = dossier + "/Parametres/lecon.dal";
    services.file_answers.push_back(fichier);
    Form1->Learn_yes->Click();
    ASSERT_NE(trouver(trait), nullptr);
    EXPECT_EQ(trouver(trait)->score, score);
    EXPECT_EQ(lire(fichier).size(), TAILLE_FICHIER_APPRIS);
    EXPECT_EQ(std::memcmp(lire(fichier).data(), positions_apprises, TAILLE_FICHIER_APPRIS), 0);
    EXPECT_EQ(fs::current_path(), fs::path(dossier));
    EXPECT_EQ(AnsiString(Form1->SaveDialog1->InitialDir).str(), dossier);

    // A folder that refuses the file: the box, the table and the old file unchanged.
    std::fill(positions_apprises, positions_apprises + NB_POSITIONS_APPRISES, TPositionApprise{});
    garder_table();
    chmod((dossier + "/Parametres").c_str(), 0500);
    services.file_answers.push_back(fichier);
    Form1->Learn_yes->Click();
    chmod((dossier + "/Parametres").c_str(), 0700);
    if (::geteuid() != 0) {
        ASSERT_EQ(services.boxes.size(), 1u);
        EXPECT_EQ(services.boxes[0].text, "Impossible d'ouvrir ce fichier : " + fichier);
        EXPECT_TRUE(table_inchangee());
        EXPECT_EQ(lire(fichier).size(), TAILLE_FICHIER_APPRIS);
    }
    // A folder that does not exist fails the same way, for every user.
    garder_table();
    services.boxes.clear();
    services.file_answers.push_back(dossier + "/nulle/part.dal");
    Form1->Learn_yes->Click();
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_TRUE(table_inchangee());

    Form1->Learn->Visible = true;
    Form1->Learn_no->Click();
    EXPECT_FALSE(Form1->Learn->Visible);
}

// A finished report left open while the record comes to hold another game of as many half-moves:
// "Fin analyse" only gives the menus back, a line leads nowhere, a standing "Apprendre ?" only
// closes, and the save still writes the whole report. Each other game ends with a lesson to offer.
TEST_F(Lecons, AReportLeftOpenOverAnotherGame) {
    const int n = 22;
    jouer(n);
    const std::string partie = dossier + "/autre.dam";
    ASSERT_TRUE(ecrire_partie(partie.c_str()));
    struct Changement {
        const char* nom;
        std::function<void()> faire;
    };
    const Changement changements[] = {
        {"new game",
         [] {
             Form1->Nouveau2->Click();
             Form1->Pradovel_noir->Checked = true;
             Form1->BitBtn15->Click();
             jouer(n);
         }},
        {"opened file",
         [&] {
             services.file_answers.push_back(partie);
             Form1->Ouvrir1->Click();
         }},
        {"a move played",
         [] {
             Form1->Allerlafin1->Click();
             Form1->Reprendrecoups1->Click();
             jouer(1);
         }},
    };
    enum Usage { FIN_ANALYSE, LIGNE, APPRENDRE };
    const char* const usages[] = {"Fin analyse", "a line", "Apprendre ?"};
    const std::string lecon = dossier + "/Parametres/lecon.dal";
    for (const Changement& c : changements) {
        for (const Usage u : {FIN_ANALYSE, LIGNE, APPRENDRE}) {
            SCOPED_TRACE(std::string(c.nom) + ", then " + usages[u]);
            // The analysed game: moves recorded on the start position, which no real game repeats.
            Form1->remplir(Form1);
            jouer_record(n);
            analyser();
            // The loop's passes are spent: the moves below are played as it would play them.
            LoopDriver.Reset();
            ASSERT_EQ(nb_lignes_analyse, n);
            std::string rapport;
            for (int k = 0; k < n; ++k)
                rapport += Utf8ToCp1252(Form4->ListBox1->Items->Strings[k].str()) + "\r\n";
            const TInstantane analysee = historique[n];
            // "Apprendre ?" stands after "Fin analyse" on the analysed game; the report stays.
            if (u == APPRENDRE) {
                Form4->BitBtn4->Click();
                ASSERT_TRUE(Form1->Learn->Visible);
            }
            c.faire();
            ASSERT_EQ(nb_demi_coups, n);
            ASSERT_NE(std::memcmp(analysee.cases + 1, historique[n].cases + 1, NB_CASES + 3), 0);
            ASSERT_TRUE(lecon_offerte());
            const int32_t demi = demi_coup;
            const uint8_t camp = trait, ordinateur = couleur_ordinateur;
            const TDamier plateau = damier_affiche;
            switch (u) {
            case FIN_ANALYSE:
                Form4->BitBtn4->Click();
                EXPECT_FALSE(Form4->Visible);
                EXPECT_TRUE(Form1->Dbuteruneanalyse1->Enabled);
                EXPECT_FALSE(Form1->Terminerlanalyse1->Enabled);
                EXPECT_FALSE(Form1->Learn->Visible);
                EXPECT_EQ(trait, camp);
                EXPECT_EQ(couleur_ordinateur, ordinateur);
                break;
            case LIGNE:
                Form1->ListBox6->ItemIndex = 3;
                Form1->ListBox6->OnClick(Form1->ListBox6);
                EXPECT_EQ(demi_coup, demi);
                EXPECT_EQ(trait, camp);
                EXPECT_EQ(std::memcmp(damier_affiche.cases + 1, plateau.cases + 1, NB_CASES), 0);
                break;
            case APPRENDRE:
                garder_table();
                services.file_answers.push_back(lecon);
                Form1->Learn_yes->Click();
                EXPECT_FALSE(Form1->Learn->Visible);
                EXPECT_FALSE(fs::exists(lecon));
                EXPECT_TRUE(table_inchangee());
                EXPECT_EQ(demi_coup, demi);
                services.file_answers.clear();
                break;
            }
            EXPECT_EQ(sauver(), rapport);
            // The window put away for the next case.
            Form4->BitBtn4->Click();
            Form1->Learn->Visible = false;
            fs::remove(lecon);
        }
    }
}

// Another analysis takes a standing "Apprendre ?" away: ended by a command, it brings back no
// panel whose "Oui" would act on the old offer.
TEST_F(Lecons, AnotherAnalysisTakesAStandingOfferAway) {
    const struct {
        const char* nom;
        std::function<void()> faire;
    } fins[] = {
        {"take back", [] { Form1->SpeedButton1->Click(); }},
        {"a new game",
         [] {
             Form1->Nouveau2->Click();
             Form1->Pradovel_noir->Checked = true;
             Form1->BitBtn15->Click();
         }},
    };
    for (const auto& c : fins) {
        SCOPED_TRACE(c.nom);
        Form1->remplir(Form1);
        jouer_record(8);
        analyser([](long) {
            if (analyse_partie && demi_coup == 5) Form4->BitBtn4->Click();
        });
        ASSERT_TRUE(Form1->Learn->Visible);
        bool fait = false;
        analyser([&](long) {
            if (fait || !analyse_partie) return;
            fait = true;
            EXPECT_FALSE(Form1->Learn->Visible);
            c.faire();
        });
        ASSERT_TRUE(fait);
        EXPECT_EQ(analyse_partie, 0);
        EXPECT_FALSE(Form4->Visible);
        EXPECT_FALSE(Form1->Learn->Visible);
    }
}

// The lesson goes into the chosen file itself: a new one gets the usual permissions, a replaced
// one keeps its own, and a read-only one is kept with the box, the table as it was.
TEST_F(Lecons, ALessonFileKeepsItsModeAndAReadOnlyOneIsKept) {
    jouer(22);
    ASSERT_TRUE(lecon_offerte());
    const mode_t masque = ::umask(022);
    const std::string parametres = dossier + "/Parametres/";
    const auto mode = [](const std::string& f) {
        struct stat s {};
        ::stat(f.c_str(), &s);
        return s.st_mode & 07777;
    };
    services.file_answers.push_back(parametres + "nouvelle.dal");
    Form1->Learn_yes->Click();
    EXPECT_EQ(mode(parametres + "nouvelle.dal"), 0644u);

    { std::ofstream(parametres + "privee.dal") << "ancienne"; }
    ::chmod((parametres + "privee.dal").c_str(), 0640);
    services.file_answers.push_back(parametres + "privee.dal");
    Form1->Learn_yes->Click();
    EXPECT_EQ(mode(parametres + "privee.dal"), 0640u);
    EXPECT_EQ(lire(parametres + "privee.dal").size(), TAILLE_FICHIER_APPRIS);
    EXPECT_TRUE(services.boxes.empty());

    { std::ofstream(parametres + "gardee.dal") << "ancienne"; }
    ::chmod((parametres + "gardee.dal").c_str(), 0444);
    std::fill(positions_apprises, positions_apprises + NB_POSITIONS_APPRISES, TPositionApprise{});
    garder_table();
    services.file_answers.push_back(parametres + "gardee.dal");
    Form1->Learn_yes->Click();
    ::umask(masque);
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].text, "Impossible d'ouvrir ce fichier : " + parametres + "gardee.dal");
    EXPECT_EQ(lire(parametres + "gardee.dal"), "ancienne");
    EXPECT_EQ(mode(parametres + "gardee.dal"), 0444u);
    EXPECT_TRUE(table_inchangee());
    services.boxes.clear();
}

TEST_F(Lecons, ADamagedLessonFileIsRefused) {
    const std::string bon = dossier + "/Parametres/bon.dal";
    positions_apprises[7] = {0x12345678, 250, {0, 0}};
    {
        std::ofstream(bon, std::ios::binary)
            .write(reinterpret_cast<const char*>(positions_apprises), TAILLE_FICHIER_APPRIS);
    }
    const std::string image = lire(bon);
    ASSERT_EQ(image.size(), TAILLE_FICHIER_APPRIS);
    positions_apprises[7] = {0x01020304, -90, {0, 0}};
    garder_table();
    struct Cas {
        const char* nom;
        std::string contenu;
    };
    const Cas cas[] = {{"short", image.substr(0, TAILLE_FICHIER_APPRIS - 3)},
                       {"empty", ""},
                       {"garbage", "ceci n'est pas une leçon"},
                       {"too long", image + "x"}};
    for (const Cas& c : cas) {
        const std::string f = dossier + "/Parametres/" + c.nom + ".dal";
        { std::ofstream(f, std::ios::binary) << c.contenu; }
        services.boxes.clear();
        services.file_answers.push_back(f);
        Form1->Chargerdesleons1->Click();
        ASSERT_EQ(services.boxes.size(), 1u) << c.nom;
        EXPECT_EQ(services.boxes[0].text, "Impossible d'ouvrir ce fichier : " + f);
        EXPECT_TRUE(table_inchangee()) << c.nom;
    }
    services.boxes.clear();
    services.file_answers.push_back(dossier + "/Parametres/absent.dal");
    Form1->Chargerdesleons1->Click();
    EXPECT_EQ(services.boxes.size(), 1u);
    EXPECT_TRUE(table_inchangee());
    {
        // A FIFO in the lesson's place: refused at once, never waited on.
        FifoGardee fifo(dossier + "/Parametres/fifo.dal");
        services.boxes.clear();
        services.file_answers.push_back(dossier + "/Parametres/fifo.dal");
        Form1->Chargerdesleons1->Click();
        EXPECT_EQ(services.boxes.size(), 1u);
        EXPECT_TRUE(table_inchangee());
        EXPECT_FALSE(fifo.ouverte());
    }
    // A whole file replaces the table.
    services.file_answers.push_back(bon);
    Form1->Chargerdesleons1->Click();
    EXPECT_EQ(positions_apprises[7].verrou, 0x12345678u);
    EXPECT_EQ(positions_apprises[7].score, 250);
    EXPECT_EQ(fs::current_path(), fs::path(dossier));
}

// A session through the real loop: a first game that ends with the capture of the last black
// piece (its lesson takes the decided score the analysis set for it), then games from the start
// position, each analysed and followed by the next, until "Arrêter la session" mid-game. The loop
// stands at the same stack depth in every game.
TEST_F(Lecons, ASessionOfSeveralGames) {
    poser_fin_rapide();
    const std::string fichier = dossier + "/Parametres/session.dal";
    services.file_answers.push_back(fichier);

    Form1->Lancerunesession1->Click();
    EXPECT_EQ(cadence_temps, CADENCE_APPRENTISSAGE);
    EXPECT_FALSE(Form1->Lancerunesession1->Enabled);
    EXPECT_TRUE(Form1->Arrterlasession1->Enabled);

    int analyses = 0;
    bool en_analyse = false, arretee = false;
    TDamier fin_premiere{};
    std::map<int, uintptr_t> pile; // per game: the shallowest dispatch
    courir(20000, [&](long) {
        char repere;
        const uintptr_t a = reinterpret_cast<uintptr_t>(&repere);
        if (analyse_partie) {
            if (!en_analyse && analyses == 0)
                std::memcpy(fin_premiere.cases, historique[31].cases, sizeof fin_premiere);
            en_analyse = true;
            return;
        }
        if (en_analyse) {
            en_analyse = false;
            ++analyses;
        }
        if (!arretee) pile[analyses] = std::max(pile[analyses], a);
        if (!arretee && analyses == 3 && demi_coup == 4) {
            arretee = true;
            Form1->Arrterlasession1->Click();
        } else if (arretee && !tour_ordinateur) {
            LoopDriver.Exit(0);
        }
    });
    ASSERT_TRUE(arretee);
    ASSERT_EQ(analyses, 3);
    ASSERT_EQ(pile.size(), 4u);
    for (const auto& [partie, adresse] : pile) EXPECT_EQ(adresse, pile[0]) << "game " << partie;
    // A normal game state: the computer plays one side, the user the other.
    EXPECT_EQ(session_apprentissage, 0);
    EXPECT_FALSE(Form1->Ordinateurcontreordinateur1->Checked);
    EXPECT_TRUE(Form1->Lancerunesession1->Enabled);
    EXPECT_FALSE(Form1->Arrterlasession1->Enabled);
    EXPECT_EQ(cadence_temps, CADENCE_APPRENTISSAGE);
    EXPECT_EQ(analyse_partie, 0);
    EXPECT_FALSE(Form4->Visible);
    EXPECT_TRUE(Form1->Dbuteruneanalyse1->Enabled);
    EXPECT_FALSE(Form1->Terminerlanalyse1->Enabled);

    // The first game's lesson: its final position, Black to move without pieces, at -32,000.
    ASSERT_EQ(lire(fichier).size(), TAILLE_FICHIER_APPRIS);
    std::fill(positions_apprises, positions_apprises + NB_POSITIONS_APPRISES, TPositionApprise{});
    services.file_answers.push_back(fichier);
    Form1->Chargerdesleons1->Click();
    damier = fin_premiere;
    damier[0] = CASE_BORD;
    EXPECT_EQ(std::count(damier.cases + 1, damier.cases + 73, DAME_BLANCHE), 1);
    EXPECT_EQ(std::count(damier.cases + 1, damier.cases + 73, VIDE), 71);
    const TPositionApprise* e = trouver(NOIRS);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->score, -SCORE_INFINI);
}

// "Arrêter la session" during a session's analysis: the analysis ends as any other, with its
// report and no lesson, and no next game starts.
TEST_F(Lecons, StoppingTheSessionDuringItsAnalysis) {
    poser_fin_rapide();
    Form1->Lancerunesession1->Click();
    bool arretee = false;
    courir(200, [&](long) {
        if (analyse_partie && !arretee) {
            arretee = true;
            Form1->Arrterlasession1->Click();
        } else if (arretee && !analyse_partie) {
            LoopDriver.Exit(0);
        }
    });
    ASSERT_TRUE(arretee);
    EXPECT_EQ(session_apprentissage, 0);
    EXPECT_FALSE(Form1->Ordinateurcontreordinateur1->Checked);
    EXPECT_EQ(nb_demi_coups, 31);
    EXPECT_EQ(demi_coup, 0);
    EXPECT_EQ(nb_lignes_analyse, 31);
    EXPECT_TRUE(Form4->Visible);
    EXPECT_TRUE(services.dialog_filters.empty());
    EXPECT_EQ(analyse_partie, 0);
}

namespace {

// The real lesson box, answered as a user does: the first press lands at the pointer (the one the
// user was making when the box came up) or `decalage` pixels from it, then the name and Enter go
// wherever the keyboard focus is.
class BoiteReelle {
public:
    explicit BoiteReelle(int decalage) : decalage_(decalage) {
        Services().FileDialog = RealServices().FileDialog;
        QObject::connect(&minuterie_, &QTimer::timeout, [this] { repondre(); });
        minuterie_.start(10);
    }
    bool vue = false;
    std::string sous_le_pointeur; // the class of what lies under the pointer on the box

private:
    void repondre() {
        auto* boite = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!boite || vue) return;
        vue = true;
        QApplication::setActiveWindow(boite);
        QWindow* fenetre = boite->windowHandle();
        const QPoint ici = fenetre->mapFromGlobal(QCursor::pos()) + QPoint(decalage_, 0);
        if (QWidget* w = boite->childAt(boite->mapFromGlobal(fenetre->mapToGlobal(ici))))
            sous_le_pointeur = w->metaObject()->className();
        QTest::mouseClick(fenetre, Qt::LeftButton, {}, ici);
        QTest::keyClicks(QApplication::focusWidget(), "lecon");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (boite->isVisible()) boite->reject();
    }
    int decalage_;
    QTimer minuterie_;
};

} // namespace

// The lesson's box of a session opens by itself at the end of the analysis, over the analysis
// window whose "Suivant" the user goes on pressing; the box of "Apprendre ?" opens under the press
// on "Oui". A press that lands on the box at once, where the pointer stood when it came up, was
// made for the window under it: the name field keeps the focus and the name typed with Enter
// stores the lesson. A press elsewhere on the box is the user's own.
TEST_F(Lecons, TheLessonsBoxKeepsTheFocusInItsNameField) {
    const std::string lecon = dossier + "/Parametres/lecon.dal";
    // The pointer at the middle of a window: the box opens centred over it.
    const auto pointer_sur = [](TForm* f) {
        QWidget* w = f->Widget()->window();
        QCursor::setPos(w->mapToGlobal(QPoint(w->width() / 2, w->height() / 2)));
    };
    struct Cas {
        const char* chemin;
        bool session;
        int decalage;
        bool rangee;
    };
    const Cas cas[] = {
        {"session", true, 0, true},
        {"Apprendre ?", false, 0, true},
        {"session, a press away from the pointer", true, 40, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin);
        fs::remove(lecon);
        Form1->remplir(Form1);
        BoiteReelle boite(c.decalage);
        if (c.session) {
            poser_fin_rapide();
            Form1->Lancerunesession1->Click();
            courir(400, [&](long) {
                if (analyse_partie) pointer_sur(Form4);
                if (boite.vue && session_apprentissage) Form1->Arrterlasession1->Click();
                if (boite.vue && !analyse_partie && !tour_ordinateur) LoopDriver.Exit(0);
            });
            LoopDriver.Reset();
        } else {
            profondeur_limite = 2;
            jouer(22);
            ASSERT_TRUE(lecon_offerte());
            analyser([](long) {
                if (analyse_partie && demi_coup == 15) Form4->BitBtn4->Click();
            });
            LoopDriver.Reset();
            ASSERT_TRUE(Form1->Learn->Visible);
            pointer_sur(Form1);
            Form1->Learn_yes->Click();
        }
        ASSERT_TRUE(boite.vue);
        EXPECT_NE(boite.sous_le_pointeur, "QLineEdit");
        EXPECT_EQ(fs::exists(lecon), c.rangee);
    }
}

// The path of a long session: a first game of kings to the draw past 400 half-moves, its analysis
// gone through by "Suivant", its lesson saved; in the next game the user goes on pressing where
// "Suivant" stood, on the board, while the computer searches, then stops the session. The
// computer ends the move it was searching and waits: none of those presses becomes a move of
// the user's, made on a board he had not seen.
TEST_F(Lecons, AStoppedSessionWaitsForTheUserWhateverHePressedDuringItsGames) {
    poser({{4, 7, DAME_BLANCHE}, {7, 2, DAME_NOIRE}}, BLANCS);
    profondeur_limite = 2;
    Form1->Arretrflexionparclicsouris1->Checked = true;
    const std::string fichier = dossier + "/Parametres/session1.dal";
    services.file_answers.push_back(fichier);
    Form1->Lancerunesession1->Click();
    // A man of White's on the board, a different one at each half-move.
    const auto presser_un_pion_blanc = [] {
        for (int y = 5; y < 500; y += 41)
            for (int x = 5; x < 500; x += 41) {
                const TCelluleClic c = cellule_clic(500 - x, y);
                if (c.jouable && damier_affiche[c.s] == PION_BLANC && (c.s * 7 + demi_coup) % 5 == 0) {
                    Form1->clic(nullptr, mbLeft, TShiftState{}, x, y);
                    return;
                }
            }
    };
    int analyses = 0, premiere_partie = 0, attentes = 0;
    bool en_analyse = false;
    int32_t arret = -1;
    courir(200000, [&](long) {
        if (analyse_partie) {
            if (!en_analyse) premiere_partie = nb_demi_coups;
            en_analyse = true;
            Form4->BitBtn1->Click();
            return;
        }
        if (en_analyse) {
            en_analyse = false;
            ++analyses;
        }
        if (analyses != 1) return;
        if (arret < 0) {
            if (demi_coup >= 4 && tour_ordinateur) presser_un_pion_blanc();
            if (demi_coup == 15) {
                arret = demi_coup;
                Form1->Arrterlasession1->Click();
            }
        } else if (demi_coup > arret + 6 || (!tour_ordinateur && ++attentes > 500)) {
            LoopDriver.Exit(0);
        }
    });
    ASSERT_GT(premiere_partie, 400);
    ASSERT_EQ(lire(fichier).size(), TAILLE_FICHIER_APPRIS);
    ASSERT_EQ(arret, 15);
    EXPECT_EQ(session_apprentissage, 0);
    EXPECT_FALSE(Form1->Ordinateurcontreordinateur1->Checked);
    // The move under way when the session stopped, and no more.
    EXPECT_LE(demi_coup, arret + 1);
    EXPECT_EQ(nb_demi_coups, demi_coup);
    EXPECT_FALSE(ordinateur_au_trait(Form1));
    EXPECT_EQ(piece_choisie, 0);
}
