// Commands that change the game wait for the move on show, and no game inherits another's clock.
#include "fin.h"
#include "game/horloges.h"

using namespace essai_fin;

TEST_F(Fin, PendantQuUnCoupSAfficheLesCommandesSontRefusees) {
    demi_coup = nb_demi_coups = 2;
    f->ListBox1->Items->Clear();
    f->ListBox1->Items->Add(" 1.43-37 20-26");
    f->ListBox1->ItemIndex = 0;
    mode_installation = 0;
    services.file_answers.assign(4, std::string("absent.dam"));
    coup_en_affichage = 1;
    void (TForm1::*commandes[])(TObject*) = {
        &TForm1::reprise,        &TForm1::avancer,
        &TForm1::revenir_debut,  &TForm1::Aller_fin,
        &TForm1::revenir_n,      &TForm1::remplir,
        &TForm1::vider,          &TForm1::ouvre,
        &TForm1::Problmes1Click, &TForm1::Button1Click,
        &TForm1::Panel14Click,   &TForm1::Entrerpositionclick,
        &TForm1::AbandonClick,   &TForm1::ProposernulClick,
        &TForm1::BitBtn14Click,
    };
    for (auto c : commandes) (f->*c)(f);
    EXPECT_EQ(demi_coup, 2);
    EXPECT_EQ(damier_affiche[43], PION_BLANC);
    EXPECT_TRUE(services.dialog_filters.empty());
    EXPECT_EQ(mode_installation, 0);
    EXPECT_EQ(etat_partie, EN_COURS);
    EXPECT_FALSE(f->fin_de_parties->Visible);
    EXPECT_FALSE(f->Nulrefus->Visible);
    // The set-up page is not entered either.
    f->Onglet->ActivePage = f->Probleme0;
    f->OngletChange(f);
    EXPECT_EQ(f->Onglet->ActivePage, f->Liste);
    EXPECT_EQ(mode_installation, 0);

    coup_en_affichage = 0;
    f->reprise(f);
    EXPECT_EQ(demi_coup, 1);
}

TEST_F(Fin, UneNouvellePartieNHeritePasDuTempsDeLaPrecedente) {
    temps_en_cours = temps_en_cours_blancs = temps_en_cours_noirs = 300;
    f->remplir(f);
    EXPECT_EQ(temps_en_cours_blancs, 0);
    EXPECT_EQ(temps_en_cours_noirs, 0);
    EXPECT_EQ(temps_en_cours, 0);
    // White moves 43-37 before any tick: its clock stays at zero.
    f->Humaincontrehumain1->Checked = true;
    contre_ordinateur = 0;
    f->clic1(20, 7 * 41 + 20);
    f->clic1(61, 6 * 41 + 20);
    EXPECT_EQ(trait, NOIRS);
    EXPECT_EQ(damier_affiche[37], PION_BLANC);
    EXPECT_EQ(horloge_blancs.total, 0);

    // Back to the start of the record: the running values are the record's.
    historique[0].temps_blancs = 40;
    historique[0].temps_noirs = 50;
    temps_en_cours_blancs = temps_en_cours_noirs = 300;
    f->revenir_debut(f);
    EXPECT_EQ(temps_en_cours_blancs, 40);
    EXPECT_EQ(temps_en_cours_noirs, 50);
    contre_ordinateur = 1;
}
