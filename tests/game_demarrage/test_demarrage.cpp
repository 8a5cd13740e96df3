// Start-up and shutdown through the intro board buttons, in a copy of the program folder.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "display/affichage.h"
#include "display/dossier_programme.h"
#include "engine/donnees_evaluation.h"
#include "engine/hachage.h"
#include "engine/host.h"
#include "engine/partie.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "forms/unit3.h"
#include "game/boucle_jeu.h"
#include "game/fin_partie.h"
#include "game/fichier_partie.h"
#include "game/fichiers_partie.h"
#include "game/fichiers_refuses.h"
#include "game/historique.h"
#include "localisation/langues.h"
#include "parameters/fichier_parametres.h"
#include "tests/commun/disque_plein.h"
#include "tests/commun/fifo_gardee.h"
#include "tests/game_demarrage/fixture.h"
#include "game/socle/noms_joueurs.h"

namespace {

bool meme_position(const TDamier& a, const TDamier& b) {
    return std::memcmp(a.cases + 1, b.cases + 1, NB_CASES) == 0;
}

std::vector<std::string> etiquettes_horloges() {
    std::vector<std::string> t;
    for (TLabel* l : {Form1->minblanc3d, Form1->secblanc3d, Form1->minnoir3d, Form1->secnoir3d,
                      Form1->minblanc, Form1->secblanc, Form1->minnoir, Form1->secnoir})
        t.push_back(l->Caption.get().str());
    return t;
}

// The time a box stands open: the clock the engine reads, once the box is up.
int32_t heure_sous_boite = 0;
int32_t lire_heure_sous_boite() {
    return heure_sous_boite;
}

// Every box stands open for 15 s, the window's tick running under it as it would; the clock
// labels are kept as the box comes up and after the tick.
void faire_durer_les_boites(std::vector<std::string>& avant_boite, std::vector<std::string>& sous_boite) {
    Services().MessageBox = [boite = Services().MessageBox, &avant_boite,
                             &sous_boite](const AnsiString& texte, const AnsiString& titre, int drapeaux) {
        avant_boite = etiquettes_horloges();
        heure_sous_boite = lire_heure() + 15;
        THoteMoteur h = hote_moteur;
        h.lire_heure = lire_heure_sous_boite;
        installer_hote(h);
        if (Form1->Timer1->Enabled) Form1->Timer1->DoTimer();
        sous_boite = etiquettes_horloges();
        return boite(texte, titre, drapeaux);
    };
}

TDamier position_initiale() {
    TDamier d{};
    for (int s = 1; s <= NB_CASES; ++s) d[s] = s <= 30 ? PION_NOIR : s >= 43 ? PION_BLANC : VIDE;
    return d;
}

class Depart : public Demarrage {
protected:
    TPartieJouee partie_sauvee(uint8_t code_langue) {
        const TPartieJouee p = jouer(7);
        langue = code_langue;
        taille_hachage = 100;
        EXPECT_TRUE(ecrire_partie("last72.dam"));
        return p;
    }
    void attendre_partie(const TPartieJouee& p) {
        EXPECT_TRUE(meme_position(damier, p.position));
        EXPECT_TRUE(meme_position(damier_affiche, p.position));
        EXPECT_EQ(demi_coup, p.demi_coups);
        EXPECT_EQ(nb_demi_coups, p.demi_coups);
        EXPECT_EQ(trait, p.demi_coups % 2 ? NOIRS : BLANCS);
        EXPECT_EQ(horloge_blancs.total, p.temps_blancs);
        EXPECT_EQ(horloge_noirs.total, p.temps_noirs);
        EXPECT_EQ(Form1->Nom_blanc->Caption.get(), "Alice");
        EXPECT_EQ(Form1->Nom_noir->Caption.get(), "Bernard");
        EXPECT_EQ(Form1->ListBox1->Items->Count, (p.demi_coups + 1) / 2);
    }
    // A start-up that completed: the intro gone, every menu and page there, the other boards
    // chosen without a box, and Quit ending the program.
    void attendre_depart_complet() {
        EXPECT_FALSE(Form1->Intro);
        for (TMenuItem* m :
             {Form1->Fichier1, Form1->Edition1, Form1->Affichage1, Form1->Joueurs1, Form1->Niveau1,
              Form1->Ouvertures1, Form1->Analyse2, Form1->Apprentissage1, Form1->Options1})
            EXPECT_TRUE(m->Visible) << m->Name.get().str();
        EXPECT_TRUE(Form1->Panel6->Visible);
        EXPECT_TRUE(Form1->Onglet->Visible);
        Form1->Damier3D2->Click();
        EXPECT_TRUE(Form1->Damier3D2->Checked);
        Form1->Damier2D1->Click();
        EXPECT_TRUE(Form1->Damier2D1->Checked);
        EXPECT_TRUE(services.boxes.empty());
        Form1->Quitter1->Click();
        EXPECT_EQ(LoopDriver.RecordedExit(), 0);
        fermer();
    }
};

TEST_F(Depart, TwoDButtonStartsFromTheInitialPositionWhateverTheLastGame) {
    partie_sauvee(LANGUE_FRANCAIS);
    ouvrir();
    demarrer(&TForm1::SpeedButton6);
    EXPECT_TRUE(meme_position(damier_affiche, position_initiale()));
    EXPECT_EQ(demi_coup, 0);
    EXPECT_EQ(nb_demi_coups, 0);
    EXPECT_EQ(trait, BLANCS);
    EXPECT_EQ(horloge_blancs.total, 0);
    EXPECT_EQ(Form1->Nom_noir->Caption.get(), "Dalvor");
    EXPECT_EQ(Form1->ListBox1->Items->Count, 0);
    EXPECT_TRUE(Form1->Damier2D1->Checked);
    EXPECT_FALSE(Form1->Intro);
}

TEST_F(Depart, ThreeDButtonResumesTheLastGame) {
    const TPartieJouee p = partie_sauvee(LANGUE_FRANCAIS);
    ouvrir();
    demarrer(&TForm1::SpeedButton17);
    attendre_partie(p);
    EXPECT_TRUE(Form1->Damier3D6->Checked);
    EXPECT_EQ(style_damier, STYLE_INFERNO);
}

// Read at the activation and again by the board button, a damaged last game is reported once,
// under its name, and the start goes on from the initial position: one cut short, or one of the
// right length holding only zeros (a lost write).
TEST_F(Depart, DamagedLastGameIsReportedOnceByName) {
    for (const bool zeros : {false, true}) {
        SCOPED_TRACE(zeros ? "zeros" : "cut short");
        if (zeros)
            std::ofstream(dossier.fichier("last72.dam"), std::ios::binary) << std::string(65285, '\0');
        else
            std::filesystem::resize_file(dossier.fichier("last72.dam"), 1000);
        ouvrir();
        ASSERT_EQ(services.boxes.size(), 1u);
        demarrer(&TForm1::SpeedButton17);
        ASSERT_EQ(services.boxes.size(), 1u);
        EXPECT_NE(services.boxes[0].text.find("last72.dam"), std::string::npos);
        EXPECT_TRUE(meme_position(damier_affiche, position_initiale()));
        EXPECT_EQ(etat_partie, EN_COURS);
        services.boxes.clear();
        // A sound last game read again forgets that this one was reported.
        ASSERT_TRUE(ecrire_partie("last72.dam"));
        ASSERT_TRUE(lire_partie("last72.dam"));
        fermer();
    }
}

TEST_F(Depart, MissingBackgroundDisablesItsStyleAndItsButtonShowsClassique) {
    std::filesystem::remove(dossier.fichier("damier5s.bmp"));
    ouvrir();
    demarrer(&TForm1::SpeedButton16);
    EXPECT_FALSE(Form1->Damier3D5->Enabled);
    EXPECT_TRUE(Form1->Damier3D4->Enabled);
    EXPECT_TRUE(Form1->Damier3D1->Checked);
    EXPECT_FALSE(Form1->Damier3D5->Checked);
    EXPECT_EQ(style_damier, STYLE_CLASSIQUE);
}

TEST_F(Depart, QuitKeepsTheGameAndTheLanguageForTheNextStart) {
    ouvrir();
    demarrer(&TForm1::SpeedButton6);
    const TPartieJouee p = jouer(9);
    Form1->Nederlands1Click(Form1);
    Form1->Quitter1->Click();
    EXPECT_EQ(LoopDriver.RecordedExit(), 0);
    fermer();

    // Another run of the program: its globals start where a fresh process would not, so the
    // ones the file restores are spoilt first.
    langue = LANGUE_FRANCAIS;
    demi_coup = nb_demi_coups = 0;
    horloge_blancs.total = horloge_noirs.total = 0;
    ouvrir();
    EXPECT_TRUE(Form1->Nederlands1->Checked);
    EXPECT_FALSE(Form1->Franais1->Checked);
    demarrer(&TForm1::SpeedButton7);
    attendre_partie(p);
    EXPECT_TRUE(Form1->Nederlands1->Checked);
    EXPECT_EQ(langue, LANGUE_NEERLANDAIS);
}

std::string octets(const std::filesystem::path& fichier) {
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A quit whose last game cannot be written names the file, in the language in force, and asks
// whether to quit without saving: "No" goes back to the game as it stood, which a later quit
// saves whole; "Yes" ends the program and leaves what stands in the file's place as it was.
TEST_F(Depart, AQuitThatCannotSaveTheGameAsksAndNoGoesBackToIt) {
    namespace fs = std::filesystem;
    const std::string derniere = dossier.fichier("last72.dam");
    std::unique_ptr<FifoGardee> fifo;
    const struct {
        const char* nom;
        std::function<void()> abimer;
        bool disque_plein;
        TMenuItem* TForm1::*langue;
        const char *avant_nom, *question;
    } cas[] = {
        {"read-only", [&] { fs::permissions(derniere, fs::perms(0444)); }, false, &TForm1::Franais1,
         "Impossible de sauver la partie dans ce fichier : ", "Quitter sans sauver ?"},
        {"a folder",
         [&] {
             fs::remove(derniere);
             fs::create_directory(derniere);
         },
         false, &TForm1::English1, "Cannot save the game in this file: ", "Quit without saving?"},
        {"a FIFO",
         [&] {
             fs::remove(derniere);
             fifo = std::make_unique<FifoGardee>(derniere, FifoGardee::Joue::Lecteur);
         },
         false, &TForm1::Espanol1, "No se puede guardar la partida en este archivo: ", "¿Salir sin guardar?"},
        {"a link into a full disk",
         [&] {
             fs::create_directories(dossier.fichier("ailleurs"));
             fs::rename(derniere, dossier.fichier("ailleurs/last72.dam"));
             fs::create_symlink(dossier.fichier("ailleurs/last72.dam"), derniere);
         },
         true, &TForm1::Nederlands1,
         "Kan de partij niet opslaan in dit bestand: ", "Afsluiten zonder op te slaan?"},
    };
    auto noms = [](const fs::path& d) {
        std::set<std::string> n;
        for (const auto& e : fs::directory_iterator(d)) n.insert(e.path().filename().string());
        return n;
    };
    for (const auto& c : cas) {
        for (const int reponse : {IDNO, IDYES}) {
            SCOPED_TRACE(std::string(c.nom) + (reponse == IDYES ? ", yes" : ", no"));
            partie_sauvee(LANGUE_FRANCAIS);
            ouvrir();
            demarrer(&TForm1::SpeedButton6);
            const TPartieJouee p = jouer(9);
            (Form1->*c.langue)->Click();
            c.abimer();
            const std::string avant = fs::is_regular_file(derniere) ? octets(derniere) : std::string();
            const auto dossier_avant = noms(dossier.chemin());
            services.box_answers.push_back(reponse);
            {
                std::unique_ptr<DisquePlein> plein;
                if (c.disque_plein) plein = std::make_unique<DisquePlein>();
                Form1->Quitter1->Click();
            }
            ASSERT_EQ(services.boxes.size(), 1u);
            EXPECT_EQ(services.boxes[0].text, c.avant_nom + derniere + "\n" + c.question);
            EXPECT_EQ(services.boxes[0].flags, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
                << "Enter keeps the game";
            services.boxes.clear();
            EXPECT_EQ(fs::is_regular_file(derniere) ? octets(derniere) : std::string(), avant);
            EXPECT_EQ(noms(dossier.chemin()), dossier_avant) << "no temporary";
            if (fifo) {
                EXPECT_FALSE(fifo->ouverte());
            }
            if (reponse == IDYES) {
                EXPECT_EQ(LoopDriver.RecordedExit(), 0);
            } else {
                EXPECT_FALSE(LoopDriver.RecordedExit().has_value());
                EXPECT_EQ(fin_programme, 0);
                // The game as it stood: quit again once the file can be written, and start again.
                fifo.reset();
                fs::remove_all(derniere);
                Form1->Quitter1->Click();
                EXPECT_EQ(LoopDriver.RecordedExit(), 0);
                EXPECT_TRUE(services.boxes.empty());
                fermer();
                ouvrir();
                demarrer(&TForm1::SpeedButton7);
                attendre_partie(p);
            }
            fermer();
            fifo.reset();
            fs::remove_all(derniere);
            fs::remove_all(dossier.fichier("ailleurs"));
        }
    }
}

// Closed by its title bar, from the intro screen (its only way out) or in a game, the program
// keeps the language chosen and nothing else: the last game stays as its last save left it.
TEST_F(Depart, ClosingTheWindowKeepsTheLanguageAndNoGame) {
    constexpr size_t OCTET_LANGUE = INSTANTANE_REGLAGES_B * sizeof(TInstantane) + 74;
    struct Cas {
        const char* quoi;
        bool jeu;
        TMenuItem* TForm1::*article;
        int code;
    };
    const Cas cas[] = {
        {"intro", false, &TForm1::Nederlands1, LANGUE_NEERLANDAIS},
        {"game", true, &TForm1::Portugues1, LANGUE_PORTUGAIS},
        {"same language", true, &TForm1::Franais1, LANGUE_FRANCAIS},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const TPartieJouee p = partie_sauvee(LANGUE_FRANCAIS);
        const std::string avant = octets(dossier.fichier("last72.dam"));
        ouvrir();
        if (c.jeu) {
            demarrer(&TForm1::SpeedButton6);
            jouer(4);
            (Form1->*c.article)->Click();
        } else {
            Form1->Button7->Click();
        }
        Form1->Show();
        Form1->Close();
        EXPECT_EQ(LoopDriver.RecordedExit(), 0);
        fermer();

        std::string attendu = avant;
        attendu[OCTET_LANGUE] = static_cast<char>(c.code);
        EXPECT_EQ(octets(dossier.fichier("last72.dam")), attendu);
        langue = LANGUE_ANGLAIS;
        ouvrir();
        EXPECT_TRUE((Form1->*c.article)->Checked);
        demarrer(&TForm1::SpeedButton7);
        attendre_partie(p);
        EXPECT_EQ(langue, c.code);
        fermer();
    }
}

// Without a last game there is nothing to keep the language in: closing writes no file.
TEST_F(Depart, ClosingWithoutALastGameWritesNone) {
    std::filesystem::remove(dossier.fichier("last72.dam"));
    ouvrir();
    services.boxes.clear(); // the missing file, reported at the activation
    Form1->Button2->Click();
    Form1->Show();
    Form1->Close();
    EXPECT_EQ(LoopDriver.RecordedExit(), 0);
    EXPECT_FALSE(std::filesystem::exists(dossier.fichier("last72.dam")));
}

TEST_F(Depart, NamesOnShowTravelWithTheGame) {
    ouvrir();
    demarrer(&TForm1::SpeedButton6);
    // A half-move recorded as the move input does, the names untouched.
    demi_coup = nb_demi_coups = 1;
    stocker_instantane();
    historique[1].depart = 46;
    historique[1].arrivee = 40;
    Form1->Quitter1->Click();
    fermer();
    nom_joueur_noirs[0] = nom_joueur_blancs[0] = '\0';
    ouvrir();
    demarrer(&TForm1::SpeedButton7);
    EXPECT_EQ(demi_coup, 1);
    EXPECT_EQ(Form1->Nom_noir->Caption.get(), "Dalvor");
    EXPECT_EQ(Form1->Nom_blanc->Caption.get(), "Inconnu");
}

// A white library that cannot be taken is reported once, by name, and the game starts with an
// empty white library, the black one read; nothing waits on a FIFO or reads a device to its end.
TEST_F(Depart, AnOpeningLibraryThatCannotBeReadIsReportedOnceAndTheGameStarts) {
    const std::string blancs = dossier.fichier("Ouvert_b.ouv");
    const struct {
        const char* nom;
        std::function<void()> abimer;
        const char* raison;
    } cas[] = {
        {"missing", [&] { std::filesystem::remove(blancs); }, nullptr},
        {"a folder", [&] { std::filesystem::create_directory(blancs); },
         "Ce n'est pas un fichier ordinaire."},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", blancs); },
         "Ce n'est pas un fichier ordinaire."},
        {"a NUL byte", [&] { std::ofstream(blancs, std::ios::binary) << std::string("43-38 \r\n\0", 9); },
         "Ce fichier contient un octet nul : il est endommagé."},
        {"over the bound",
         [&] {
             std::ofstream(blancs, std::ios::binary) << "43-38 \r\n";
             std::filesystem::resize_file(blancs, BORNES_BIBLIOTHEQUE.octets + 1);
         },
         "Ce fichier est trop grand pour ce programme."},
        {"a FIFO", nullptr, "Ce n'est pas un fichier ordinaire."},
    };
    std::ifstream noires(dossier.fichier("Ouvert_n.ouv"), std::ios::binary);
    const int lignes_noires = static_cast<int>(
        std::count(std::istreambuf_iterator<char>(noires), std::istreambuf_iterator<char>(), '\n'));
    ASSERT_GT(lignes_noires, 0);
    std::vector<std::string> avant_boite, sous_boite;
    faire_durer_les_boites(avant_boite, sous_boite);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::filesystem::remove_all(blancs);
        std::unique_ptr<FifoGardee> fifo;
        if (c.abimer)
            c.abimer();
        else
            fifo = std::make_unique<FifoGardee>(blancs);
        ouvrir();
        demarrer(&TForm1::SpeedButton7);
        ASSERT_EQ(services.boxes.size(), 1u);
        const std::string attendu = std::string("Impossible d'ouvrir ce fichier : Ouvert_b.ouv") +
                                    (c.raison ? std::string("\n") + c.raison : std::string());
        EXPECT_EQ(services.boxes[0].text, attendu);
        EXPECT_EQ(sous_boite, avant_boite) << "the clock shown ran on under the box";
        EXPECT_FALSE(Form1->Intro);
        EXPECT_TRUE(Form1->Fichier1->Visible);
        EXPECT_EQ(Form2->Liste_Ouvertures->Items->Count, 0);
        EXPECT_EQ(Form3->Liste_Ouvertures->Items->Count, lignes_noires);
        if (fifo) {
            EXPECT_FALSE(fifo->ouverte());
        }
        services.boxes.clear();
        fermer();
    }
}

// A 2D picture that cannot be read is reported once, by name, and a plain one of its size stands
// in: the start-up completes, with every menu, the board shown, the other boards and Quit.
TEST_F(Depart, A2DPictureThatCannotBeReadStandsInAndTheStartUpCompletes) {
    namespace fs = std::filesystem;
    // The copy's picture folders are links to the program folder's: this one becomes its own.
    fs::remove(dossier.fichier("Images1s"));
    fs::copy(fs::path(DALVOR_PROGRAM_DIR) / "Images1s", dossier.fichier("Images1s"));
    std::unique_ptr<FifoGardee> fifo;
    const struct {
        const char* nom;
        const char* fichier;
        std::unique_ptr<TBitmap> TForm1::*image;
        int cote;
        std::function<void(const std::string&)> abimer;
        TSpeedButton* TForm1::*bouton;
    } cas[] = {
        {"missing", "1pba.BMP", &TForm1::image_pion_blanc, 42, [](const std::string& f) { fs::remove(f); },
         &TForm1::SpeedButton6},
        {"damaged", "1dna.bmp", &TForm1::image_dame_noire, 42,
         [](const std::string& f) { std::ofstream(f, std::ios::binary) << "BM" << std::string(60, '\x07'); },
         &TForm1::SpeedButton7},
        {"a FIFO", "1cache.BMP", &TForm1::image_case_claire, 40,
         [&](const std::string& f) {
             fs::remove(f);
             fifo = std::make_unique<FifoGardee>(f);
         },
         &TForm1::SpeedButton6},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string image = dossier.fichier(std::string("Images1s/") + c.fichier);
        const std::string avant = octets(image);
        c.abimer(image);
        ouvrir();
        demarrer(c.bouton);
        ASSERT_EQ(services.boxes.size(), 1u);
        EXPECT_NE(services.boxes[0].text.find(std::string("Images1s/") + c.fichier), std::string::npos)
            << services.boxes[0].text;
        EXPECT_EQ(services.boxes[0].text.find('\n'), std::string::npos) << "the other pictures were read";
        services.boxes.clear();
        const TBitmap* remplacante = (Form1->*c.image).get();
        ASSERT_TRUE(remplacante);
        EXPECT_FALSE(remplacante->GetEmpty());
        EXPECT_EQ(remplacante->GetWidth(), c.cote);
        EXPECT_EQ(remplacante->GetHeight(), c.cote);
        attendre_depart_complet();
        if (fifo) {
            EXPECT_FALSE(fifo->ouverte());
        }
        fifo.reset();
        std::ofstream(image, std::ios::binary | std::ios::trunc) << avant;
    }
}

// Without the folder Images1s the 2D pictures and those of set 1, which every intro button
// loads, all stand in: one box reports them, and the start-up completes.
TEST_F(Depart, AMissingPictureFolderIsReportedInOneBoxAndTheStartUpCompletes) {
    std::filesystem::remove(dossier.fichier("Images1s"));
    ouvrir();
    demarrer(&TForm1::SpeedButton6);
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_NE(services.boxes[0].text.find("Images1s/1pba.BMP"), std::string::npos) << services.boxes[0].text;
    services.boxes.clear();
    EXPECT_FALSE(Form1->image_pion_blanc->GetEmpty());
    attendre_depart_complet();
}

// A picture of a 3D set or a background that cannot be read is reported once, by name, and a
// plain one of its size stands in: the start-up completes with its button's board, every menu,
// the other boards and Quit.
TEST_F(Depart, A3DPictureThatCannotBeReadStandsInAndTheStartUpCompletes) {
    namespace fs = std::filesystem;
    std::unique_ptr<FifoGardee> fifo;
    const auto abimee = [](const std::string& f) {
        fs::remove(f);
        std::ofstream(f, std::ios::binary) << "BM" << std::string(60, '\x07');
    };
    const struct {
        const char* nom;
        const char* fichier;
        int code, position; // the slot it stands in for; position 0 for a background
        std::function<void(const std::string&)> abimer;
        TSpeedButton* TForm1::*bouton;
        TMenuItem* TForm1::*article;
    } cas[] = {
        {"a missing picture of set 1", "Images1s/pv1_1.bmp", VIDE, 1,
         [](const std::string& f) { fs::remove(f); }, &TForm1::SpeedButton6, &TForm1::Damier2D1},
        {"a FIFO in set 5", "Images5s/pn5_30.bmp", PION_NOIR, 30,
         [&](const std::string& f) {
             fs::remove(f);
             fifo = std::make_unique<FifoGardee>(f);
         },
         &TForm1::SpeedButton16, &TForm1::Damier3D5},
        {"a damaged background", "damier4s.bmp", 0, 0, abimee, &TForm1::SpeedButton15, &TForm1::Damier3D4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The copy's picture folders and backgrounds are links to the program folder's: the one
        // damaged becomes its own.
        const fs::path fichier(c.fichier);
        const fs::path lien = fichier.has_parent_path() ? fichier.parent_path() : fichier;
        fs::remove(dossier.fichier(lien));
        fs::copy(fs::path(DALVOR_PROGRAM_DIR) / lien, dossier.fichier(lien), fs::copy_options::recursive);
        c.abimer(dossier.fichier(c.fichier));
        ouvrir();
        demarrer(c.bouton);
        ASSERT_EQ(services.boxes.size(), 1u);
        EXPECT_NE(services.boxes[0].text.find(c.fichier), std::string::npos) << services.boxes[0].text;
        EXPECT_EQ(services.boxes[0].text.find('\n'), std::string::npos) << "the other pictures were read";
        services.boxes.clear();
        if (c.position > 0) {
            // The size of the position's other pictures.
            const TBitmap* remplacante = Form1->images_3d[c.code][c.position].get();
            const TBitmap* voisine = Form1->images_3d[c.code == VIDE ? PION_BLANC : VIDE][c.position].get();
            ASSERT_TRUE(remplacante && voisine);
            EXPECT_FALSE(remplacante->GetEmpty());
            EXPECT_EQ(remplacante->GetWidth(), voisine->GetWidth());
            EXPECT_EQ(remplacante->GetHeight(), voisine->GetHeight());
        } else {
            EXPECT_EQ(Form1->Image5->Picture->Width, 785);
            EXPECT_EQ(Form1->Image5->Picture->Height, 521);
        }
        EXPECT_TRUE((Form1->*c.article)->Checked);
        EXPECT_EQ(bool(Form1->Panel10->Visible), c.article != &TForm1::Damier2D1);
        attendre_depart_complet();
        if (fifo) {
            EXPECT_FALSE(fifo->ouverte());
        }
        fifo.reset();
        fs::remove_all(dossier.fichier(lien));
        fs::create_symlink(fs::path(DALVOR_PROGRAM_DIR) / lien, dossier.fichier(lien));
    }
}

// Without its Parametres folder the start-up reports the missing parameter set and goes on, as for
// a missing file; it used to stop on a blank window with "Dossier introuvable".
TEST_F(Depart, AMissingParametersFolderIsReportedAndTheGameStarts) {
    std::filesystem::remove_all(dossier.fichier("Parametres"));
    ouvrir();
    demarrer(&TForm1::SpeedButton7);
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].text,
              "Impossible d'ouvrir ce fichier : " + dossier.fichier("Parametres/defaut_can.par"));
    EXPECT_FALSE(Form1->Intro);
    EXPECT_TRUE(Form1->Fichier1->Visible);
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dossier.chemin()));
    services.boxes.clear();
}

// A start-up parameter file of another size than a set's is refused as a missing one is: the box
// names it and says why, the set in force stays, and the game starts. It used to take a longer
// file's first bytes for the set, without a word.
TEST_F(Depart, AParametersFileOfTheWrongSizeIsReportedAndTheGameStartsAsWithoutIt) {
    namespace fs = std::filesystem;
    const std::string fichier = dossier.fichier("Parametres/defaut_can.par");
    const std::string taille = "\nCe fichier n'a pas la taille d'un fichier de paramètres (1166 octets).";
    const uintmax_t juste = fs::file_size(fichier);
    ASSERT_EQ(juste, uintmax_t{TAILLE_FICHIER_PARAMETRES});
    const struct {
        const char* nom;
        uintmax_t taille; // 0: no file
        std::string raison;
    } cas[] = {
        {"missing", 0, ""},
        {"one byte longer", juste + 1, taille},
        {"a sparse gigabyte", uintmax_t{1} << 30, taille},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        fs::remove(fichier);
        if (c.taille) {
            std::ofstream(fichier, std::ios::binary) << std::string(TAILLE_FICHIER_PARAMETRES + 1, '\x05');
            fs::resize_file(fichier, c.taille);
        }
        parametres_evaluation.tables_cases[0][0] = 123;
        parametres_evaluation.seuils_phase[0] = -7;
        const TParametresEvaluation avant = parametres_evaluation;
        ouvrir();
        // The box stands over the window the start-up leaves, with its menus and pages.
        bool fenetre_batie = false;
        const auto boite = Services().MessageBox;
        Services().MessageBox = [&](const AnsiString& texte, const AnsiString& titre, int drapeaux) {
            fenetre_batie = Form1->Onglet->Visible && Form1->Fichier1->Visible;
            return boite(texte, titre, drapeaux);
        };
        demarrer(&TForm1::SpeedButton7);
        Services().MessageBox = boite;
        ASSERT_EQ(services.boxes.size(), 1u);
        EXPECT_EQ(services.boxes[0].text, "Impossible d'ouvrir ce fichier : " + fichier + c.raison);
        EXPECT_TRUE(fenetre_batie) << "the box stood over a window half built";
        services.boxes.clear();
        EXPECT_EQ(std::memcmp(&parametres_evaluation, &avant, sizeof avant), 0);
        EXPECT_EQ(fs::current_path(), fs::path(dossier.chemin()));
        attendre_depart_complet();
    }
}

// A program folder longer than any fixed path buffer: the start-up, the saved games, the problem
// walk, the parameter sets and the library sets all find their folders, and every command comes
// back to it.
TEST_F(Depart, AProgramFolderOfThreeHundredCharactersWorksThroughout) {
    namespace fs = std::filesystem;
    fs::path profond = dossier.chemin();
    while (profond.string().size() < 300) profond /= std::string(60, 'p');
    fs::create_directories(profond);
    std::vector<fs::path> entrees;
    for (const auto& e : fs::directory_iterator(dossier.chemin())) entrees.push_back(e.path());
    for (const fs::path& e : entrees)
        if (!profond.string().starts_with(e.string() + "/")) fs::rename(e, profond / e.filename());
    fs::current_path(profond);
    const TPartieJouee p = partie_sauvee(LANGUE_FRANCAIS);
    ouvrir();
    demarrer(&TForm1::SpeedButton7);
    EXPECT_FALSE(Form1->Intro);
    attendre_partie(p);
    EXPECT_EQ(dossier_programme, profond.string());
    EXPECT_GT(Form2->Liste_Ouvertures->Items->Count, 0);

    services.file_answers.push_back(std::string("partie.dam"));
    Form1->Sauver1->Click();
    ASSERT_TRUE(fs::exists(profond / "Sauve" / "partie.dam"));
    for (const char* nom : {"a.dam", "b.dam"})
        fs::copy(profond / "Sauve" / "partie.dam", profond / "Problemes" / nom);
    services.file_answers.push_back(std::string("a.dam"));
    Form1->Problmes1->Click();
    EXPECT_EQ(dossier_problemes, (profond / "Problemes").string());
    Form1->Button1Click(Form1->Panel13);
    EXPECT_EQ(demi_coup, p.demi_coups);
    services.file_answers.push_back(std::string("defaut_can.par"));
    Form1->Chargerdesparamtres1->Click();
    services.file_answers.push_back(std::string("ensemble"));
    Form2->BitBtn1->Click();
    EXPECT_TRUE(fs::exists(profond / "Parametres" / "ensemble_b.ouv"));
    EXPECT_EQ(fs::current_path(), profond);
}

TEST_F(Depart, ClosingDuringAMatchKeepsTheProgramRunning) {
    struct Cas {
        uint8_t mode;
        bool continue_;
    };
    for (const Cas c :
         {Cas{MODE_MATCH, true}, Cas{MODE_MATCH_TERMINE, true}, Cas{MODE_ENTRAINEMENT, false}}) {
        ouvrir();
        demarrer(&TForm1::SpeedButton6);
        mode_partie = c.mode;
        Form1->Show();
        Form1->Close();
        EXPECT_EQ(bool(Form1->Visible), c.continue_) << int(c.mode);
        EXPECT_EQ(Application->Terminated, !c.continue_) << int(c.mode);
        EXPECT_EQ(LoopDriver.RecordedExit().has_value(), !c.continue_) << int(c.mode);
        fermer();
    }
}

} // namespace

// No clock ticks on the intro screen, and the start-up shows both at zero before it reads a file:
// a start-up stopped by a missing file shows no other value.
TEST_F(Depart, TheClocksShowNothingButTheirOwnValueAroundTheStartUp) {
    partie_sauvee(LANGUE_FRANCAIS);
    std::filesystem::remove(dossier.fichier("hashkey73.dat"));
    std::vector<std::string> avant_boite, sous_boite;
    faire_durer_les_boites(avant_boite, sous_boite);
    ouvrir();
    Form1->Timer1->DoTimer();
    EXPECT_EQ(etiquettes_horloges(), std::vector<std::string>(8, "0"));
    Form1->minblanc3d->Caption = "15";
    Form1->secblanc3d->Caption = "25";
    Form1->SpeedButton7->DoClick();
    LoopDriver.SetTestMode(3);
    LoopDriver.Run();
    EXPECT_EQ(LoopDriver.RecordedExit(), 1);
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(sous_boite, avant_boite) << "the clock shown ran on under the box";
    EXPECT_EQ(etiquettes_horloges(), std::vector<std::string>(8, "0"));
    services.boxes.clear();
}
