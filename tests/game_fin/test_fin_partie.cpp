// The end of a game: the result and its sentence, the sounds, the result panel, the menus, the
// learning session, and the handlers that end a game.
#include <cstring>
#include <vector>

#include "fin.h"

using namespace essai_fin;

namespace {

// Builds the expected list of waited sounds: a case whose sound name has no first character
// expects none, so "Perdu.wav" gives a one-item list.
std::vector<std::string> son(const char* s) {
    return s[0] ? std::vector<std::string>{s} : std::vector<std::string>{};
}

} // namespace

// Each case sets the game mode, the human-against-human item, the computer's colour and a position
// where a side cannot move, then ends the game. The table reads couleur_ordinateur 1 as Black:
// with 1 and White blocked the computer wins ("Désolé"), and with 0 and Black blocked it wins too.
TEST_F(Fin, SansCoupLaPhraseDuVainqueur) {
    const struct {
        uint8_t mode;
        bool humains;
        uint8_t ordinateur;
        TDamier (*position)();
        const char* phrase;
        int32_t etat;
        const char* son;
    } cas[] = {
        {MODE_MATCH, false, 1, noirs_bloques, "Inconnu gagne", GAIN_BLANCS, ""},
        {MODE_MATCH, false, 1, blancs_bloques, "Dalvor gagne", GAIN_NOIRS, ""},
        {MODE_ENTRAINEMENT, true, 1, noirs_bloques, "Gain des blancs", GAIN_BLANCS, ""},
        {MODE_ENTRAINEMENT, true, 1, blancs_bloques, "Gain des noirs", GAIN_NOIRS, ""},
        {MODE_ENTRAINEMENT, false, 1, blancs_bloques, "Désolé, DALVOR a gagné", GAIN_NOIRS, "Perdu.wav"},
        {MODE_ENTRAINEMENT, false, 0, noirs_bloques, "Désolé, DALVOR a gagné", GAIN_BLANCS, "Perdu.wav"},
        {MODE_ENTRAINEMENT, false, 1, noirs_bloques, "Bravo, vous avez gagné", GAIN_BLANCS, "gagne.wav"},
        // Both blocked: White is looked at first, Black wins.
        {MODE_ENTRAINEMENT, false, 0, tous_bloques, "Bravo, vous avez gagné", GAIN_NOIRS, "gagne.wav"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.phrase);
        mode_partie = c.mode;
        f->Humaincontrehumain1->Checked = c.humains;
        couleur_ordinateur = c.ordinateur;
        placer(c.position());
        // Cleared and hidden before each end, so the checks below see only what this call of
        // terminer_partie did.
        services.waited_sounds.clear();
        f->fin_de_parties->Visible = false;
        terminer_partie(f, FIN_SANS_COUP);
        EXPECT_EQ(f->qui_gagne->Caption.get().str(), c.phrase);
        EXPECT_EQ(etat_partie, c.etat);
        EXPECT_EQ(services.waited_sounds, son(c.son));
        EXPECT_TRUE(f->fin_de_parties->Visible);
    }
    // Without "Autres" the end is silent.
    f->Commentaires1->Checked = false;
    mode_partie = MODE_ENTRAINEMENT;
    f->Humaincontrehumain1->Checked = false;
    services.waited_sounds.clear();
    // The position is still the last case's, where a sound played above; with the comment item off
    // the same end plays none.
    terminer_partie(f, FIN_SANS_COUP);
    EXPECT_TRUE(services.waited_sounds.empty());
}

// Each way of ending besides a blocked side, where the sentence, result and sound follow the end
// type and the computer's colour: FIN_TEMPS_HUMAIN with the computer as Black (1) gives
// GAIN_NOIRS, as White (0) GAIN_BLANCS.
TEST_F(Fin, ChaqueFinSaPhraseEtSonResultat) {
    const struct {
        uint8_t type, ordinateur;
        TDamier (*position)();
        const char* phrase;
        int32_t etat;
        const char* son;
    } cas[] = {
        {FIN_NULLE, 1, depart, "Match nul !", NULLE, ""},
        {FIN_REPETITION, 1, depart, "Match nul par répétition !", NULLE, ""},
        {FIN_TEMPS_HUMAIN, 1, depart, "Temps dépassé, gain DALVOR", GAIN_NOIRS, "Perdu.wav"},
        {FIN_TEMPS_HUMAIN, 0, depart, "Temps dépassé, gain DALVOR", GAIN_BLANCS, "Perdu.wav"},
        {FIN_TEMPS_ORDINATEUR, 1, depart, "Temps dépassé, vous gagnez", GAIN_BLANCS, "gagne.wav"},
        {FIN_TEMPS_ORDINATEUR, 0, depart, "Temps dépassé, vous gagnez", GAIN_NOIRS, "gagne.wav"},
        {FIN_ABANDON, 1, depart, "Vous abandonnez, gain DALVOR", GAIN_NOIRS, "Perdu.wav"},
        {FIN_ABANDON, 0, depart, "Vous abandonnez, gain DALVOR", GAIN_BLANCS, "Perdu.wav"},
        // The way the game ended has the last word over a blocked side, whose sound has played.
        {FIN_NULLE, 1, blancs_bloques, "Match nul !", NULLE, "Perdu.wav"},
    };
    for (const auto& c : cas) {
        // Each sentence comes up for both computer colours, so the trace adds the colour.
        SCOPED_TRACE(std::string(c.phrase) + " " + std::to_string(c.ordinateur));
        couleur_ordinateur = c.ordinateur;
        placer(c.position());
        services.waited_sounds.clear();
        // Non-empty beforehand, so the empty captions checked below are shown to be written by
        // this end.
        f->Resultat_blanc->Caption = "x";
        f->Resultat_noir->Caption = "x";
        terminer_partie(f, c.type);
        EXPECT_EQ(f->qui_gagne->Caption.get().str(), c.phrase);
        EXPECT_EQ(etat_partie, c.etat);
        EXPECT_EQ(services.waited_sounds, son(c.son));
        EXPECT_EQ(f->Resultat_blanc->Caption.get().str(), "");
        EXPECT_EQ(f->Resultat_noir->Caption.get().str(), "");
    }
}

// Outside French the sentence, and the ratings after a match, are in the language of the checked
// item.
TEST_F(Fin, LaPhraseEtLesPointsDansLaLangueCochee) {
    // langue points to the TForm1 member holding the case's menu item; only the match case expects
    // result lines.
    const struct {
        TMenuItem* TForm1::*langue;
        uint8_t mode, type;
        TDamier (*position)();
        const char *phrase, *blancs, *noirs;
    } cas[] = {
        {&TForm1::English1, MODE_ENTRAINEMENT, FIN_NULLE, depart, "Draw!", "", ""},
        {&TForm1::Espanol1, MODE_ENTRAINEMENT, FIN_REPETITION, depart, "¡Tablas por repetición!", "", ""},
        {&TForm1::Nederlands1, MODE_ENTRAINEMENT, FIN_TEMPS_HUMAIN, depart, "Tijd verstreken, DALVOR wint",
         "", ""},
        {&TForm1::Italiano1, MODE_ENTRAINEMENT, FIN_SANS_COUP, noirs_bloques, "Complimenti, hai vinto", "",
         ""},
        {&TForm1::Portugues1, MODE_ENTRAINEMENT, FIN_SANS_COUP, blancs_bloques, "Sinto muito, DALVOR ganhou",
         "", ""},
        {&TForm1::English1, MODE_MATCH, FIN_SANS_COUP, noirs_bloques, "Inconnu wins",
         "Inconnu goes from 1700 to 1705", "Dalvor goes from 1700 to 1695"},
    };
    // All six language items, so that each case leaves exactly its own item checked.
    TMenuItem* articles[] = {f->Franais1,   f->English1, f->Nederlands1,
                             f->Portugues1, f->Espanol1, f->Italiano1};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.phrase);
        for (TMenuItem* a : articles) a->Checked = a == f->*c.langue;
        mode_partie = c.mode;
        placer(c.position());
        // In the match case both ratings are 1700 and White wins, so White gains 5 and Black loses
        // 5.
        terminer_partie(f, c.type);
        EXPECT_EQ(f->qui_gagne->Caption.get().str(), c.phrase);
        EXPECT_EQ(f->Resultat_blanc->Caption.get().str(), c.blancs);
        EXPECT_EQ(f->Resultat_noir->Caption.get().str(), c.noirs);
    }
    for (TMenuItem* a : articles) a->Checked = false;
}

// terminer_partie turns back on the menus that a game in progress disables; both lists of items
// must name the same menus for the check to hold.
TEST_F(Fin, LesMenusReviennentEtLeResultatSeFerme) {
    for (TMenuItem* m : {f->Fichier1, f->Edition1, f->Joueurs1, f->Niveau1, f->Ouvertures1,
                         f->Numroterlescase1, f->Analyse2, f->Reprendrecoups1, f->Avancercoups1,
                         f->Reveniraudbut1, f->Allerlafin1, f->Arretrflexionparclicsouris1})
        m->Enabled = false;
    // Probleme is outside the menu-item lists, so it is disabled and checked on its own.
    f->Probleme->Enabled = false;
    f->Ordinateurcontreordinateur1->Checked = true;
    terminer_partie(f, FIN_NULLE);
    for (TMenuItem* m : {f->Fichier1, f->Edition1, f->Joueurs1, f->Niveau1, f->Ouvertures1,
                         f->Numroterlescase1, f->Analyse2, f->Reprendrecoups1, f->Avancercoups1,
                         f->Reveniraudbut1, f->Allerlafin1, f->Arretrflexionparclicsouris1})
        EXPECT_TRUE(m->Enabled) << m->Name.get().str();
    EXPECT_TRUE(f->Probleme->Enabled);
    // Outside a learning session the computer stops playing itself.
    EXPECT_FALSE(f->Ordinateurcontreordinateur1->Checked);
    // The result panel's button hides the panel the end showed.
    f->BitBtn13Click(f);
    EXPECT_FALSE(f->fin_de_parties->Visible);
}

// In a learning session an end where the computer has no move leaves the computer playing itself
// and shows no panel, yet still records Black's win from White being blocked.
TEST_F(Fin, EnSessionDApprentissageLePanneauResteCache) {
    session_apprentissage = 1;
    f->Ordinateurcontreordinateur1->Checked = true;
    placer(blancs_bloques());
    terminer_partie(f, FIN_SANS_COUP_ORDINATEUR);
    EXPECT_FALSE(f->fin_de_parties->Visible);
    EXPECT_TRUE(f->Ordinateurcontreordinateur1->Checked);
    EXPECT_EQ(etat_partie, GAIN_NOIRS);
}

TEST_F(Fin, PendantUneRechercheRienDeSesListesNiDeSonDamier) {
    // A handler run from the search's message pump: damier is a node of the search, the root
    // list and the counts are its own.
    damier = position({{5, 0, PION_BLANC}});
    std::memset(listes_coups[1], 0x33, 8 * sizeof(TCoup));
    nb_coups[1] = 8;
    nb_prises_max = 4;
    nombre_pieces[PION_BLANC] = 1;
    nb_coups_legaux = 8;
    // Byte copies of the node board and the first 8 root moves, compared after the handler to show
    // it left them unchanged.
    const TDamier noeud = damier;
    std::vector<uint8_t> racine(reinterpret_cast<uint8_t*>(listes_coups[1]),
                                reinterpret_cast<uint8_t*>(listes_coups[1] + 8));
    f->AbandonClick(f);
    EXPECT_EQ(std::memcmp(&damier, &noeud, sizeof noeud), 0);
    EXPECT_EQ(std::memcmp(listes_coups[1], racine.data(), racine.size()), 0);
    EXPECT_EQ(nb_coups[1], 8);
    EXPECT_EQ(nb_prises_max, 4);
    EXPECT_EQ(nb_coups_legaux, 8);
    // Resigning during a search also asks that search to stop.
    EXPECT_EQ(arret_recherche, 1);
    // Judged on the shown position, where both sides can move: the resignation decides.
    EXPECT_EQ(f->qui_gagne->Caption.get().str(), "Vous abandonnez, gain DALVOR");
    EXPECT_EQ(etat_partie, GAIN_NOIRS);
    EXPECT_EQ(services.waited_sounds, son("Perdu.wav"));
}

// Under 20 pieces the table gives the rule: with reflexion_adverse 1 the offer is accepted for a
// score of 0 or 250 and refused for -1; with 0 it is accepted for 0 or -300 and refused for 1, so
// the score's sign is read the other way.
TEST_F(Fin, PropositionDeNulle) {
    const struct {
        int32_t reflexion;
        int16_t score;
        int pieces;
        bool acceptee;
    } cas[] = {
        {1, 0, 19, true}, {1, 250, 4, true},    {1, -1, 4, false},   {0, 0, 19, true}, {0, -300, 4, true},
        {0, 1, 4, false}, {0, -300, 20, false}, {1, 300, 20, false}, // 20 pieces or more: always refused
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.reflexion) + " " + std::to_string(c.score) + " " +
                     std::to_string(c.pieces));
        TDamier d{};
        // Squares 1 to pieces get men in turn, White first; 19 men is the largest count accepted
        // and 20 the smallest refused.
        for (int i = 0; i < c.pieces; ++i) d[1 + i] = i % 2 ? PION_NOIR : PION_BLANC;
        damier_affiche = d;
        // The engine's board and counts may be a node of a search: only the shown board counts.
        damier = position({{5, 0, PION_BLANC}});
        nombre_pieces[PION_BLANC] = 1;
        reflexion_adverse = c.reflexion;
        score_racine = c.score;
        etat_partie = EN_COURS;
        f->qui_gagne->Caption = "";
        f->Nulrefus->Visible = false;
        f->ProposernulClick(f->Proposernul);
        EXPECT_EQ(etat_partie, c.acceptee ? NULLE : EN_COURS);
        EXPECT_EQ(f->qui_gagne->Caption.get().str(), c.acceptee ? "Match nul !" : "");
        EXPECT_EQ(bool(f->Nulrefus->Visible), !c.acceptee);
        EXPECT_EQ(bool(f->fin_de_parties->Visible), c.acceptee);
        // Hidden again so the next case's panel check sees only its own result.
        f->fin_de_parties->Visible = false;
        // The offer must leave the engine's piece counts as they were.
        EXPECT_EQ(nombre_pieces[PION_BLANC], 1);
    }
    // "Nul refusé" offers again, through the same handler.
    reflexion_adverse = 0;
    score_racine = 0;
    // Three pieces and a score of 0 with reflexion_adverse 0, a case the table accepts, so this
    // second offer ends in a draw.
    placer(position({{5, 0, PION_BLANC}, {2, 3, PION_NOIR}, {6, 1, DAME_NOIRE}}));
    f->Nulrefus->Visible = true;
    f->Nulrefus->OnClick(f->Nulrefus);
    EXPECT_EQ(etat_partie, NULLE);
    EXPECT_FALSE(f->Nulrefus->Visible);
}

// The computer's draw offer: Annul_nulClick declines it and the game goes on; BitBtn14Click
// accepts it, hides the offer and ends the game drawn with its panel shown.
TEST_F(Fin, LaNulleQueProposeLOrdinateur) {
    f->Match_nul->Visible = true;
    f->Annul_nulClick(f);
    EXPECT_FALSE(f->Match_nul->Visible);
    EXPECT_EQ(etat_partie, EN_COURS);
    EXPECT_FALSE(f->fin_de_parties->Visible);

    f->Match_nul->Visible = true;
    f->BitBtn14Click(f);
    EXPECT_FALSE(f->Match_nul->Visible);
    EXPECT_EQ(etat_partie, NULLE);
    EXPECT_EQ(f->qui_gagne->Caption.get().str(), "Match nul !");
    EXPECT_TRUE(f->fin_de_parties->Visible);
}

TEST_F(Fin, AbandonEnMatchNoteUneFoisPuisRevientALEntrainement) {
    mode_partie = MODE_MATCH;
    points_blancs = 1800;
    points_noirs = 1600;
    // White resigns at 1800 against 1600 and loses 19 to Black: the file holds 1619 on its first
    // line and 1781 on its second, so Black's line comes first here.
    f->AbandonClick(f);
    EXPECT_EQ(mode_partie, MODE_ENTRAINEMENT);
    EXPECT_EQ(etat_partie, GAIN_NOIRS);
    EXPECT_EQ(points_dat(), "1619\r\n1781\r\n");
}
