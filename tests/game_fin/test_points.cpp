// The rating update of a rated match and the ratings file it rewrites.
#include "fin.h"
#include "game/horloges.h"

using namespace essai_fin;

TEST(Points, TransfertSelonLeResultat) {
    const struct {
        int32_t w, b, etat, w2, b2;
    } cas[] = {
        {1800, 1600, GAIN_NOIRS, 1781, 1619},
        {1800, 1600, GAIN_BLANCS, 1811, 1589},
        {1800, 1600, NULLE, 1780, 1620},
        {1700, 1700, GAIN_NOIRS, 1695, 1705},
        {1700, 1700, GAIN_BLANCS, 1705, 1695},
        {1700, 1700, NULLE, 1700, 1700},
        {1600, 1800, NULLE, 1620, 1780},
        // Ratings the update cannot divide by, or beyond the file's four digits: unchanged.
        {0, 1600, GAIN_NOIRS, 0, 1600},
        {1800, 0, GAIN_BLANCS, 1800, 0},
        {-40, 1600, NULLE, -40, 1600},
        {1800, 10000, GAIN_NOIRS, 1800, 10000},
        // The loser never falls below 1.
        {9999, 1, GAIN_NOIRS, 1, 9999},
    };
    for (const auto& c : cas) {
        const TPoints p = nouveaux_points(c.w, c.b, c.etat);
        EXPECT_EQ(p.blancs, c.w2) << c.w << " " << c.b << " " << c.etat;
        EXPECT_EQ(p.noirs, c.b2) << c.w << " " << c.b << " " << c.etat;
    }
}

TEST_F(Fin, UnMatchEstNoteUneFoisEtLeFichierReecrit) {
    mode_partie = MODE_MATCH;
    couleur_ordinateur = 1;
    points_blancs = 1800;
    points_noirs = 1600;
    f->ListBox14->Items->Clear();
    for (const char* l : {"2050", "1500", "1800", "1600"}) f->ListBox14->Items->Add(l);
    rang_blancs = 2;
    rang_noirs = 3;
    placer(noirs_bloques());
    terminer_partie(f, FIN_SANS_COUP);
    EXPECT_EQ(mode_partie, MODE_MATCH_TERMINE);
    EXPECT_EQ(f->qui_gagne->Caption.get().str(), "Inconnu gagne");
    EXPECT_EQ(f->Resultat_blanc->Caption.get().str(), "Inconnu passe de 1800 à 1811");
    EXPECT_EQ(f->Resultat_noir->Caption.get().str(), "Dalvor passe de 1600 à 1589");
    EXPECT_EQ(points_dat(), "2050\r\n1500\r\n1811\r\n1589\r\n");
    EXPECT_EQ(points_blancs, 1800);
    EXPECT_EQ(points_noirs, 1600);

    // A later end of the same game (the computer's time, a draw offer) changes nothing.
    std::filesystem::remove(dossier / "points.dat");
    terminer_partie(f, FIN_TEMPS_ORDINATEUR);
    f->BitBtn14Click(f);
    EXPECT_EQ(f->qui_gagne->Caption.get().str(), "Inconnu gagne");
    EXPECT_EQ(etat_partie, GAIN_BLANCS);
    EXPECT_FALSE(std::filesystem::exists(dossier / "points.dat"));
}

TEST_F(Fin, LesLignesDePointsDouteusesNeCassentRien) {
    const struct {
        int32_t w, b, rang_b, rang_n;
        const char* fichier; // "" = not written
        const char* ligne_blancs;
    } cas[] = {
        // A rating of 0 (a line that is not a number reads so) is kept as the file has it.
        {0, 1600, 1, 2, "", "Inconnu passe de    0 à    0"},
        {1800, 0, 1, 2, "", "Inconnu passe de 1800 à 1800"},
        // A player's line beyond the list is not written; the other is.
        {1800, 1600, 1, 7, "2050\r\n1811\r\nabc\r\n", "Inconnu passe de 1800 à 1811"},
        {1800, 1600, -1, 2, "2050\r\nabc\r\n1589\r\n", "Inconnu passe de 1800 à 1811"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne_blancs);
        std::filesystem::remove(dossier / "points.dat");
        f->ListBox14->Items->Clear();
        for (const char* l : {"2050", "abc", "abc"}) f->ListBox14->Items->Add(l);
        mode_partie = MODE_MATCH;
        points_blancs = c.w;
        points_noirs = c.b;
        rang_blancs = c.rang_b;
        rang_noirs = c.rang_n;
        terminer_partie(f, FIN_TEMPS_ORDINATEUR); // the computer plays Black: White wins
        EXPECT_EQ(mode_partie, MODE_MATCH_TERMINE);
        EXPECT_EQ(etat_partie, GAIN_BLANCS);
        EXPECT_EQ(f->Resultat_blanc->Caption.get().str(), c.ligne_blancs);
        EXPECT_EQ(f->ListBox14->Items->Count, 3);
        if (c.fichier[0])
            EXPECT_EQ(points_dat(), c.fichier);
        else
            EXPECT_FALSE(std::filesystem::exists(dossier / "points.dat"));
    }
    EXPECT_TRUE(services.boxes.empty());
}

TEST_F(Fin, UnFichierDePointsQuiNePeutEtreEcritLeDit) {
    // A folder where the file should be: nothing can take its place.
    std::filesystem::create_directory(dossier / "points.dat");
    mode_partie = MODE_MATCH;
    points_blancs = 1800;
    points_noirs = 1600;
    f->Fichier1->Enabled = false;
    terminer_partie(f, FIN_ABANDON);
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].caption, "Erreur");
    EXPECT_NE(services.boxes[0].text.find("points.dat"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(dossier / "points.dat"));
    // No temporary left beside it, and the game end goes on to its last step.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.path), {}), 1);
    EXPECT_TRUE(f->Fichier1->Enabled);
    EXPECT_EQ(etat_partie, GAIN_NOIRS);
}

TEST_F(Fin, LeTempsDeLOrdinateurDepasseEnMatch) {
    mode_partie = MODE_MATCH;
    points_blancs = 1800;
    points_noirs = 1600;
    trait = NOIRS; // the computer's move, for Black
    demi_coup = 10;
    horloge_noirs.total = 100000;
    horloge_blancs.total = 0;
    controler_temps(f);
    EXPECT_EQ(f->qui_gagne->Caption.get().str(), "Temps dépassé, vous gagnez");
    EXPECT_EQ(etat_partie, GAIN_BLANCS);
    EXPECT_EQ(points_dat(), "1589\r\n1811\r\n");
    // The next check finds the match rated.
    std::filesystem::remove(dossier / "points.dat");
    horloge_blancs.total = 100000;
    controler_temps(f);
    EXPECT_EQ(etat_partie, GAIN_BLANCS);
    EXPECT_FALSE(std::filesystem::exists(dossier / "points.dat"));
    horloge_noirs.total = horloge_blancs.total = 0;
}
