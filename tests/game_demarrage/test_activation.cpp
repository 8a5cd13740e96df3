// The language at the main window's activation: the one of the last game, English for a code
// of no language, and the one in force whatever game is opened afterwards.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/hachage.h"
#include "engine/partie.h"
#include "forms/unit1.h"
#include "game/fichiers_partie.h"
#include "localisation/langues.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/fifo_gardee.h"
#include "tests/game_demarrage/fixture.h"

namespace {

using Activation = Demarrage;

// Each case writes a last72.dam carrying a language code, sets French, then activates the main
// window: the file's language must be checked and in force, and code 7, which names no language,
// must give English.
TEST_F(Activation, LastGameBringsItsLanguageAndAnUnknownCodeGivesEnglish) {
    // The code written into the file, the menu item expected checked, the language expected in
    // force and the main window's expected caption.
    struct Cas {
        uint8_t code;
        TMenuItem* TForm1::*article;
        int langue;
        const char* titre;
    };
    const Cas cas[] = {
        {LANGUE_PORTUGAIS, &TForm1::Portugues1, LANGUE_PORTUGAIS, "Dalvor 3D, o jogo"},
        {LANGUE_ESPAGNOL, &TForm1::Espanol1, LANGUE_ESPAGNOL, "Dalvor 3D, el juego"},
        {7, &TForm1::English1, LANGUE_ANGLAIS, "Dalvor 3D, the game"},
    };
    for (const Cas& c : cas) {
        jouer(3);
        langue = c.code;
        taille_hachage = 100;
        ASSERT_TRUE(ecrire_partie("last72.dam"));
        // Set back to French after the write, so only the activation's reading of the file can
        // bring the expected language.
        langue = LANGUE_FRANCAIS;
        ouvrir();
        EXPECT_TRUE((Form1->*c.article)->Checked) << int(c.code);
        EXPECT_EQ(langue, c.langue) << int(c.code);
        EXPECT_EQ(langue_cochee(), c.langue) << int(c.code);
        EXPECT_EQ(Form1->Caption.get(), c.titre) << int(c.code);
        // Deleting the windows lets the next case's ouvrir build them afresh and read the file
        // again.
        fermer();
    }
}

// The box about a last72.dam that cannot be read comes over an intro screen already in its
// language, with its board previews.
TEST_F(Activation, ADamagedLastGameIsReportedOverTheIntroScreenDrawnInFull) {
    {
        // A thousand bytes of one filler value take the last game's place, so reading it as a game
        // fails.
        std::ofstream abime(dossier.fichier("last72.dam"), std::ios::binary | std::ios::trunc);
        abime << std::string(1000, '\x07');
    }
    langue = LANGUE_ITALIEN;
    struct Ecran {
        std::string texte, titre, damier_2d;
        bool apercus;
    };
    std::vector<Ecran> vus;
    // At the moment the box comes up, this keeps its text, the caption, the 2D board label and
    // whether three preview buttons already hold a glyph; it answers OK so the start goes on.
    Services().MessageBox = [&vus](const AnsiString& texte, const AnsiString&, int) {
        bool apercus = true;
        for (TSpeedButton* b : {Form1->SpeedButton6, Form1->SpeedButton7, Form1->SpeedButton19})
            apercus = apercus && !b->Glyph->Empty;
        vus.push_back(
            {texte.str(), Form1->Caption.get().str(), Form1->Damier2d->Caption.get().str(), apercus});
        return IDOK;
    };
    ouvrir();
    // The damaged file is reported once, and the Italian caption and label show the intro screen
    // was translated before the box.
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].texte, "Impossible d'ouvrir ce fichier : last72.dam");
    EXPECT_EQ(vus[0].titre, "Dalvor 3D, il gioco");
    EXPECT_EQ(vus[0].damier_2d, "Damiera 2D");
    EXPECT_TRUE(vus[0].apercus);
    // A sound last game read again forgets that this one was reported, for the tests after.
    Form1->remplir(Form1);
    ASSERT_TRUE(ecrire_partie("last72.dam"));
    ASSERT_TRUE(lire_partie("last72.dam"));
}

// A board preview that cannot be read leaves its button blank and nothing else undone: one box
// tells it over the intro screen in its language, every other preview in place; a start in a
// folder without the program's files leaves them all blank, the texts still set.
TEST_F(Activation, APreviewThatCannotBeReadLeavesOnlyItsButtonBlank) {
    // The nine preview buttons of the intro screen and the picture each one shows.
    const struct {
        TSpeedButton* TForm1::*bouton;
        const char* fichier;
    } apercus[] = {
        {&TForm1::SpeedButton7, "miniclassics.bmp"}, {&TForm1::SpeedButton8, "mininuits.bmp"},
        {&TForm1::SpeedButton9, "minimarbres.bmp"},  {&TForm1::SpeedButton15, "minicopas.bmp"},
        {&TForm1::SpeedButton16, "miniverres.bmp"},  {&TForm1::SpeedButton17, "minifeus.bmp"},
        {&TForm1::SpeedButton18, "miniluxes.bmp"},   {&TForm1::SpeedButton19, "minigaletss.bmp"},
        {&TForm1::SpeedButton6, "mini2ds.bmp"},
    };
    langue = LANGUE_ITALIEN;
    ASSERT_TRUE(ecrire_partie("last72.dam"));
    struct Cas {
        const char* quoi;
        const char* abime; // the preview made unreadable; none: the start is in another folder
        std::function<void(const std::string&)> abimer;
    };
    // Held outside the cases so the FIFO outlives ouvrir and the check after fermer can see
    // whether the program left an end of it open.
    std::unique_ptr<FifoGardee> fifo;
    const Cas cas[] = {
        {"empty", "miniclassics.bmp", [](const std::string& f) { std::ofstream(f, std::ios::trunc); }},
        {"FIFO", "minicopas.bmp",
         [&](const std::string& f) {
             std::filesystem::remove(f);
             fifo = std::make_unique<FifoGardee>(f);
         }},
        {"oversized", "mini2ds.bmp",
         [](const std::string& f) { std::filesystem::resize_file(f, kPictureFileMaxBytes + 1); }},
        {"another folder", nullptr, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::string avant;
        std::unique_ptr<DossierTemporaire> ailleurs;
        // The damaged picture's bytes are kept to be written back at the end of the case; the
        // other-folder case instead makes a fresh temporary folder current, where no preview
        // exists.
        if (c.abime) {
            std::ifstream in(dossier.fichier(c.abime), std::ios::binary);
            avant.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            c.abimer(dossier.fichier(c.abime));
        } else {
            ailleurs = std::make_unique<DossierTemporaire>();
            ailleurs->rendre_courant();
        }
        const auto boite = Services().MessageBox;
        std::vector<std::string> boites;
        std::vector<bool> vides;
        std::vector<std::string> textes;
        Services().MessageBox = [&](const AnsiString& texte, const AnsiString&, int) {
            // In the other-folder case the missing last game is reported too; only the box naming
            // a preview is recorded.
            if (texte.str().find("mini") == std::string::npos) return IDOK; // a last game missing
            boites.push_back(texte.str());
            // Only the last preview box's snapshot is kept; with one such box asserted below, it
            // is the one compared.
            vides.clear();
            for (const auto& a : apercus) vides.push_back((Form1->*a.bouton)->Glyph->Empty);
            textes = {Form1->Caption.get().str(),          Form1->Damier2d->Caption.get().str(),
                      Form1->Label74->Caption.get().str(), Form1->Label4->Caption.get().str(),
                      Form1->Label36->Caption.get().str(), Form1->Label3->Caption.get().str(),
                      Form1->Label71->Caption.get().str()};
            return IDOK;
        };
        ouvrir();
        ASSERT_EQ(boites.size(), 1u);
        for (size_t i = 0; i < std::size(apercus); ++i) {
            // Blank is expected for the damaged preview alone, or for every preview when c.abime
            // is null; for the "FIFO" case only SpeedButton15 (minicopas.bmp) is blank.
            const bool abime = !c.abime || std::string(c.abime) == apercus[i].fichier;
            EXPECT_EQ(vides[i], abime) << apercus[i].fichier;
            EXPECT_EQ(bool((Form1->*apercus[i].bouton)->Glyph->Empty), abime) << apercus[i].fichier;
            EXPECT_EQ(boites[0].find(apercus[i].fichier) != std::string::npos, abime) << boites[0];
        }
        // The captions stay those of the Italian intro screen, so a failed preview left no text
        // unset.
        EXPECT_EQ(textes,
                  (std::vector<std::string>{"Dalvor 3D, il gioco", "Damiera 2D", "Programma: gruppo Dalvor",
                                            "Version 7.00", "Classico", "DALVOR 3D", "Piturutalagala"}));
        fermer();
        // The handler set above captures this iteration's locals, so the saved one is put back
        // before they go.
        Services().MessageBox = boite;
        if (fifo) {
            // Once the windows are gone, the program keeps no end of the FIFO open.
            EXPECT_FALSE(fifo->ouverte());
        }
        fifo.reset();
        // Writing back the saved bytes leaves the preview whole for the next case.
        if (c.abime) std::ofstream(dossier.fichier(c.abime), std::ios::binary) << avant;
    }
}

// A game saved in Dutch and opened while Italian is in force leaves Italian checked and every
// caption as it was.
TEST_F(Activation, OpeningAGameKeepsTheLanguageInForce) {
    ouvrir();
    demarrer(&TForm1::SpeedButton6);
    jouer(5);
    Form1->Nederlands1Click(Form1);
    const std::string chemin = dossier.fichier("Sauve/nl.dam");
    // The queued path answers the save dialog that Sauver1 opens.
    services.file_answers.push_back(chemin);
    Form1->Sauver1->Click();

    // Two more half-moves make the game differ from the saved one, so demi_coup 5 after opening
    // shows the file was read.
    jouer(2);
    Form1->Italiano1Click(Form1);
    // Caption and file menu text in Italian, taken before opening to compare after it.
    const std::string titre = Form1->Caption.get().str();
    const std::string fichier = Form1->Fichier1->Caption.get().str();
    services.file_answers.push_back(chemin);
    Form1->Ouvrir1->Click();
    EXPECT_EQ(demi_coup, 5);
    EXPECT_TRUE(Form1->Italiano1->Checked);
    EXPECT_FALSE(Form1->Nederlands1->Checked);
    EXPECT_EQ(langue, LANGUE_ITALIEN);
    EXPECT_EQ(Form1->Caption.get(), titre);
    EXPECT_EQ(Form1->Fichier1->Caption.get(), fichier);

    // Saved again, the game carries the language in force.
    services.file_answers.push_back(chemin);
    Form1->Sauver1->Click();
    // French is set before reading, so only the file can bring Italian back.
    langue = LANGUE_FRANCAIS;
    ASSERT_TRUE(lire_partie(chemin.c_str()));
    EXPECT_EQ(langue, LANGUE_ITALIEN);
}

} // namespace
