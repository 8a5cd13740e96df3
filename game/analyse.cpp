#include "game/analyse.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/damier.h"
#include "engine/fichier_sur.h"
#include "engine/generation.h"
#include "engine/host.h"
#include "engine/recherche.h"
#include "forms/messages.h"
#include "forms/unit1.h"
#include "forms/unit4.h"
#include "game/boucle_jeu.h"
#include "game/fin_partie.h"
#include "game/historique.h"
#include "game/horloges.h"
#include "game/installation.h"
#include "game/socle/erreurs.h"
#include "game/socle/noms_joueurs.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/saisie.h"
#include "game/socle/temps.h"
#include "game/socle/tour.h"
#include "platform/vcl.h"
#include "localisation/langues.h"

int32_t demi_coup_analyse_haut = 0;
uint8_t trait_sauve = BLANCS;
uint8_t coche_reflexion_sauvee = 0;
int32_t nb_lignes_analyse = 0;

namespace {

// The run in progress: the half-move and side to move it was asked at (every side to move of
// the record follows from them by parity), and whether fin_analyse came
// while it ran.
bool analyse_en_cours = false;
int32_t demi_coup_demande = 0;
bool fin_demandee = false;
// While the run searches, the top line of Form4's list says which move the search under way will
// report and how far the run has come; it is never part of the report.
bool progression_affichee = false;

// The best move of a line: the search's entry, or the played move when the result names none.
struct TCoupLigne {
    uint8_t depart, arrivee;
};
TCoupLigne meilleur_de(int32_t d, const TInstantane* suivant) {
    if (est_indice_coup(d)) return {listes_coups[1][d].depart, listes_coups[1][d].arrivee};
    if (suivant) return {suivant->depart, suivant->arrivee};
    return {0, 0};
}

uint8_t autre(uint8_t camp) {
    return camp == BLANCS ? NOIRS : BLANCS;
}

// The side to move at record n of the game the analysis was asked for.
uint8_t trait_au(int32_t n) {
    return ((demi_coup_demande - n) & 1) ? autre(trait_sauve) : trait_sauve;
}

const char* nom(uint8_t s) {
    return noms_cases[s < TAILLE_DAMIER ? s : 0];
}

struct TFormats {
    const char* longue[2];
    const char* courte[2];
};
const TFormats FORMATS[] = {
    {{"%2d Blanc: joué : %s-%s; score : %2d; meilleur : %s-%s; score : %2d",
      "%2d Noir : joué : %s-%s; score : %2d; meilleur : %s-%s; score : %2d"},
     {"%2d Blancs: %s-%s; score: %2d ; meilleur: %s-%s; score: %2d",
      "%2d Noirs : %s-%s; score: %2d ; meilleur: %s-%s; score: %2d"}},
    {{"%2d Brancas: jogou : %s-%s; valor : %2d; melhor : %s-%s; valor : %2d",
      "%2d Pretas : jogou : %s-%s; valor : %2d; melhor : %s-%s; valor : %2d"},
     {"%2d Brancas: %s-%s; valor : %2d; melhor : %s-%s; valor : %2d",
      "%2d Pretas : %s-%s; valor : %2d; melhor : %s-%s; valor : %2d"}},
    {{"%2d Blancas: jogou : %s-%s; Puntuación : %2d; melhor : %s-%s; valor : %2d",
      "%2d Negras : jogou : %s-%s; Puntuación : %2d; melhor : %s-%s; valor : %2d"},
     {"%2d Blancas: %s-%s; Puntuación : %2d; melhor : %s-%s; valor : %2d",
      "%2d Negras : %s-%s; Puntuación : %2d; melhor : %s-%s; valor : %2d"}},
    {{"%2d White : played : %s-%s; score : %2d; best : %s-%s; score : %2d",
      "%2d Black : played : %s-%s; score : %2d; best : %s-%s; score : %2d"},
     {"%2d White : %s-%s; score : %2d ; best : %s-%s; score : %2d",
      "%2d Black : %s-%s; score : %2d ; best : %s-%s; score : %2d"}},
};

std::string formater(const char* format, const TValeursLigne& v) {
    char texte[200];
    std::snprintf(texte, sizeof texte, format, static_cast<int>(v.demi_coup / 2 + 1), nom(v.joue_depart),
                  nom(v.joue_arrivee), static_cast<int>(-v.a / 2), nom(v.meilleur_depart),
                  nom(v.meilleur_arrivee), static_cast<int>(v.score / 2));
    return texte;
}

// The report's lines start below the progress line while it shows.
int premiere_ligne_rapport() {
    return progression_affichee ? 1 : 0;
}

// Before the search of a pass: the played move of the line it will write (none at the game's
// last position) and the pass among all of the run's.
void montrer_progression(int32_t passe, int32_t passes) {
    std::string texte;
    if (const TInstantane* suivant = coup_suivant(demi_coup)) {
        TValeursLigne v{};
        v.demi_coup = demi_coup;
        v.joue_depart = suivant->depart;
        v.joue_arrivee = suivant->arrivee;
        const std::string ligne = formater(FORMATS[langue_analyse()].longue[demi_coup & 1], v);
        texte = ligne.substr(0, ligne.find(';')) + " ";
    }
    texte += "... " + std::to_string(passe) + "/" + std::to_string(passes);
    TStrings* lignes = Form4->ListBox1->Items;
    if (progression_affichee) {
        lignes->Strings[0] = texte.c_str();
    } else {
        lignes->Insert(0, texte.c_str());
        progression_affichee = true;
    }
}

void retirer_progression() {
    if (!progression_affichee) return;
    progression_affichee = false;
    TListBox* liste = Form4->ListBox1;
    const bool choisie = liste->ItemIndex == 0;
    liste->Items->Delete(0);
    // The list would pick the next line in its place.
    if (choisie) liste->ItemIndex = -1;
}

void montrer_position(TForm1* f) {
    damier_affiche = damier;
    f->placer_pions(f);
}

void menus_au_repos(TForm1* f) {
    f->Dbuteruneanalyse1->Enabled = true;
    f->Arrtercettephase1->Enabled = false;
    f->Terminerlanalyse1->Enabled = false;
}

// Back to idle after fin_analyse or a run that was given up.
void quitter_analyse(TForm1* f) {
    analyse_partie = 0;
    f->Rflexionsurtempsadverse1->Checked = coche_reflexion_sauvee != 0;
    menus_au_repos(f);
}

// After fin_analyse the user plays on from the position shown, the computer taking the other side.
void prendre_camps(TForm1* f) {
    trait = trait_au(demi_coup);
    couleur_ordinateur = trait == NOIRS ? 0 : 1;
    tour_ordinateur = 0;
    const int l = langue_cochee();
    f->Couleurordi->Caption =
        legende_couleur_ordinateur(l < 0 ? LANGUE_FRANCAIS : l, couleur_ordinateur == 1);
}

// The session's next game: the initial position, the computer against itself.
void partie_suivante(TForm1* f) {
    f->remplir(f);
    f->Ordinateurcontreordinateur1->Checked = true;
    executer_boucle_jeu(f);
}

// A search that came back cancelled: a command put another position on the board, or the
// loop driver unwinds. The run stops without a line; the command's position is in force.
bool recherche_abandonnee() {
    return recherche_annulee || LoopDriver.UnwindRequested();
}

// The user's clock counts from now on.
void relancer_tours() {
    debut_tour_blancs = debut_tour_noirs = lire_heure();
    aligner_temps_en_cours();
}

void abandonner(TForm1* f) {
    analyse_en_cours = false;
    // Nothing was analysed to the end: no report to keep, no lesson to offer.
    retirer_progression();
    Form4->Hide();
    // A command that entered the game loop itself (swapping sides) says who moves next.
    if (!LoopDriver.UnwindRequested()) tour_ordinateur = 0;
    relancer_tours();
    quitter_analyse(f);
    reprendre_damier_affiche();
    if (!LoopDriver.UnwindRequested()) executer_boucle_jeu(f);
}

bool sans_pieces(int camp) {
    return pieces_du_camp(camp) == 0;
}

// The whole analysis, run by the loop driver; it ends by entering the game loop.
void analyser_partie(TForm1* f) {
    const int32_t cadence_sauvee = cadence_temps;
    // The record holds the position: the game end runs before the computer's last move reaches
    // the shown board.
    if (const TInstantane* r = demi_coup <= nb_demi_coups ? instantane(demi_coup) : nullptr) {
        std::memcpy(damier.cases + 1, r->cases + 1, NB_CASES);
        damier_affiche = damier;
    }
    reprendre_damier_affiche();
    if (demi_coup <= 0) {
        executer_boucle_jeu(f);
        return;
    }
    // A game played past the record's end is analysed from its last record.
    if (demi_coup > DERNIER_INSTANTANE) {
        trait = ((demi_coup - DERNIER_INSTANTANE) & 1) ? autre(trait) : trait;
        demi_coup = DERNIER_INSTANTANE;
        restaurer_instantane();
        recompter_pieces();
    }
    garder_partie_analysee();
    // An offer an earlier analysis left standing would come back over this one's end, its "Oui"
    // judging a game it has not seen.
    f->Learn->Visible = false;
    Form4->Show();
    arret_recherche = 1;
    trait_sauve = trait;
    demi_coup_demande = demi_coup;
    if (session_apprentissage && cadence_temps < CADENCE_APPRENTISSAGE) cadence_temps = CADENCE_APPRENTISSAGE;

    mode_partie = MODE_ENTRAINEMENT;
    reflexion_adverse = 0;
    coche_reflexion_sauvee = f->Rflexionsurtempsadverse1->Checked ? 1 : 0;
    f->Rflexionsurtempsadverse1->Checked = false;
    f->Dbuteruneanalyse1->Enabled = false;
    f->Arrtercettephase1->Enabled = true;
    f->Terminerlanalyse1->Enabled = true;
    f->ListBox6->Clear();
    Form4->ListBox1->Clear();
    progression_affichee = false;
    nb_lignes_analyse = 0;
    fin_demandee = false;
    analyse_en_cours = true;
    // The computer thinks: the clock tick leaves the clocks alone, the capture hint goes.
    tour_ordinateur = 1;
    montrer_prise_obligatoire(f);

    // A game won by taking every piece: the analysis starts before that capture.
    if (sans_pieces(BLANCS) || sans_pieces(NOIRS)) {
        const bool perdant = sans_pieces(trait);
        trait = autre(trait);
        f->placer_pions(f);
        compter_pions(f);
        score_racine = static_cast<int16_t>(perdant ? -SCORE_INFINI : SCORE_INFINI);
        // No pass scores the final position: the lesson takes this decided score, from the view
        // of the side to move there.
        if (demi_coup < NB_INSTANTANES) scores_analyse[demi_coup] = score_racine;
        --demi_coup;
        restaurer_instantane();
        recompter_pieces();
    }

    analyse_partie = 1;
    const int32_t debut = demi_coup;
    int32_t i = demi_coup;
    ajouter_entete_analyse();
    demi_coup_analyse = demi_coup;

    recherche_annulee = 0;
    montrer_progression(1, debut + 1);
    chercher_coup(trait);
    if (recherche_abandonnee()) return abandonner(f);

    while (i >= 0 && analyse_partie) {
        f->Horlogeszro1Click(f);
        const TInstantane* suivant = coup_suivant(demi_coup);
        if (suivant) trait = damier[suivant->depart] >= PION_NOIR ? NOIRS : BLANCS;
        demi_coup_analyse_haut = i;
        int32_t p = score_racine;
        compter_pions(f);
        montrer_progression(debut - i + 1, debut + 1);
        const int32_t d = chercher_coup(trait);
        if (recherche_abandonnee()) return abandonner(f);
        recherche_annulee = 0;
        if (score_racine == SCORE_COUP_UNIQUE) score_racine = static_cast<int16_t>(-p);
        if (i == debut) p = 0;
        const TCoupLigne m = meilleur_de(d, suivant);
        if (suivant && m.depart == suivant->depart && m.arrivee == suivant->arrivee) p = -score_racine;
        ajouter_ligne_analyse(p, d);
        scores_analyse[demi_coup] = score_racine;
        --i;
        if (demi_coup > 0) --demi_coup;
        restaurer_instantane();
        recompter_pieces();
        montrer_position(f);
    }

    analyse_partie = 0;
    analyse_en_cours = false;
    retirer_progression();
    tour_ordinateur = 0;
    restaurer_instantane();
    recompter_pieces();
    montrer_position(f);
    trait = trait_au(demi_coup);
    // The clocks of the half-move on show, the user's counting from now.
    reprendre_horloges(f);
    if (fin_demandee) prendre_camps(f);

    if (session_apprentissage && !fin_demandee) {
        // The session's analysis is over for good: the menus are back for the next game.
        quitter_analyse(f);
        cadence_temps = cadence_sauvee;
        f->Apprendreposition1Click(f);
        Form4->Hide();
        // The session may have been stopped while the lesson's dialog was open.
        if (session_apprentissage) {
            partie_suivante(f);
            return;
        }
    }
    executer_boucle_jeu(f);
}

} // namespace

TLangueAnalyse langue_analyse() {
    static constexpr TLangueAnalyse par_langue[NOMBRE_LANGUES] = {ANALYSE_FR, ANALYSE_EN, ANALYSE_EN,
                                                                  ANALYSE_PT, ANALYSE_ES, ANALYSE_EN};
    const int code = langue_cochee();
    return code < 0 ? ANALYSE_EN : par_langue[code];
}

TLangueAnalyse langue_entete_analyse() {
    const TLangueAnalyse l = langue_analyse();
    return l == ANALYSE_ES ? ANALYSE_EN : l;
}

bool ligne_marquee(int32_t s, int32_t a) {
    const int32_t ecart = s + a, somme = s - a;
    return (ecart < 0 ? -ecart : ecart) > SEUIL_ETOILE && (somme < 0 ? -somme : somme) < PLAFOND_ETOILE;
}

std::string ligne_analyse(TLangueAnalyse langue, const TValeursLigne& v) {
    std::string texte = formater(FORMATS[langue].longue[v.demi_coup & 1], v);
    if (!ligne_marquee(v.score, v.a)) return texte;
    const std::string suite = std::string(" ->( ") + nom(v.suite[0]) + "-" + nom(v.suite[1]) + " " +
                              nom(v.suite[2]) + "-" + nom(v.suite[3]) + " ....)";
    return "*" + texte + suite;
}

std::string ligne_analyse_courte(TLangueAnalyse langue, const TValeursLigne& v) {
    const std::string texte = formater(FORMATS[langue].courte[v.demi_coup & 1], v);
    return ligne_marquee(v.score, v.a) ? "*" + texte : texte;
}

const char* ligne_attente(TLangueAnalyse langue) {
    switch (langue) {
    case ANALYSE_FR:
        return "(ne pas prendre en compte le dernier coup et les premiers). Attendre quelques secondes - "
               "Analyse en "
               "cours";
    case ANALYSE_PT:
        return "(nao considerar a primeira nem a ultima linha). Espere alguns segundos- Analisando";
    default: return "(don't consider the last and the first moves). Wait a few second - Analysing";
    }
}

const char* ligne_legende(TLangueAnalyse langue) {
    switch (langue) {
    case ANALYSE_FR:
        return "+100 gagne un pion ; -100 perd un pion ; * en début de ligne indique qu'il y avait un bien "
               "meilleur "
               "coup";
    case ANALYSE_PT:
        return "+100 ganha uma peça ; -100 perde uma peça ; * no começo significa que existia um lance "
               "melhor";
    default:
        return "+100 wins a man ; -100 loses a man ; * at the begining means that there was a very better "
               "move";
    }
}

const TInstantane* coup_suivant(int32_t n) {
    if (n < 0 || n + 1 > nb_demi_coups) return nullptr;
    const TInstantane* r = instantane(n + 1);
    return r && r->depart != 0 ? r : nullptr;
}

void ajouter_entete_analyse() {
    const TLangueAnalyse l = langue_entete_analyse();
    TStrings* lignes = Form4->ListBox1->Items;
    lignes->Add(ligne_attente(l));
    lignes->Insert(0, ligne_legende(l));
}

void ajouter_ligne_analyse(int32_t a, int32_t d) {
    const TInstantane* suivant = coup_suivant(demi_coup);
    if (!suivant) return;
    const TCoupLigne m = meilleur_de(d, suivant);
    TValeursLigne v{};
    v.demi_coup = demi_coup;
    v.joue_depart = suivant->depart;
    v.joue_arrivee = suivant->arrivee;
    v.a = a;
    v.meilleur_depart = m.depart;
    v.meilleur_arrivee = m.arrivee;
    v.score = score_racine;
    v.suite[0] = derniere_variation[2].depart;
    v.suite[1] = derniere_variation[2].arrivee;
    v.suite[2] = derniere_variation[3].depart;
    v.suite[3] = derniere_variation[3].arrivee;
    const TLangueAnalyse l = langue_analyse();
    Form4->ListBox1->Items->Insert(premiere_ligne_rapport(), ligne_analyse(l, v).c_str());
    Form1->ListBox6->Items->Insert(0, ligne_analyse_courte(l, v).c_str());
    ++nb_lignes_analyse;
}

int32_t nb_lignes_rapport() {
    int32_t n = nb_lignes_analyse;
    const int32_t total = Form4->ListBox1->Items->Count - premiere_ligne_rapport();
    if (n > total) n = total;
    return n > 0 ? n : 0;
}

std::string texte_rapport(int32_t n) {
    std::string texte;
    TStrings* lignes = Form4->ListBox1->Items;
    const int premiere = premiere_ligne_rapport();
    for (int32_t i = 0; i < n && premiere + i < lignes->Count; ++i)
        texte += lignes->Strings[premiere + i].str() + "\r\n";
    return Utf8ToCp1252(texte);
}

void TForm1::Analyser(TObject*) {
    if (analyse_en_cours || demi_coup <= 0) return;
    // A search under way (the computer thinking on the user's time) ends first; the analysis
    // starts once the loop has unwound.
    arret_recherche = 1;
    recherche_annulee = 1;
    LoopDriver.RequestRestart([this] { analyser_partie(this); });
}

void TForm1::fin_analyse(TObject*) {
    // The report was left open over another game: its sides, its lesson and the session's next
    // game are none of that game's business.
    if (partie_analysee_remplacee()) {
        quitter_analyse(this);
        Form4->Hide();
        return;
    }
    quitter_analyse(this);
    arret_recherche = 1;
    if (analyse_en_cours)
        fin_demandee = true; // the run sets the sides once its pass has stepped back
    else
        prendre_camps(this);
    Form4->Hide();
    if (!session_apprentissage) {
        Learn->Visible = true;
        Learn->BringToFront();
        return;
    }
    // A session goes on with its next game; the analysis under way is given up, no lesson.
    Learn->Visible = false;
    Form4->Hide();
    partie_suivante(this);
}

// "Fin" button (Button13) of the main window's analysis panel, and Analyse > "Terminer l'analyse"
void TForm1::Button4Click(TObject*) {
    fin_analyse(this);
}

// The list of the analysis's lines (ListBox6) of the main window's analysis panel
void TForm1::ListBox4Click(TObject*) {
    // The lines lead to positions of the analysed game only.
    if (partie_analysee_remplacee()) return;
    fin_analyse(this);
    // Going elsewhere in the middle of a pass gives the pass up.
    if (analyse_en_cours) recherche_annulee = 1;
    const int k = Damier2D1->Checked ? ListBox6->ItemIndex.get()
                                     : Form4->ListBox1->ItemIndex - premiere_ligne_rapport();
    // Only the move lines lead somewhere: each to the record it was analysed at.
    if (k < 0 || k >= nb_lignes_analyse) return;
    const int32_t cible = demi_coup_analyse_haut + k;
    if (cible > nb_demi_coups || cible > DERNIER_INSTANTANE) return;
    // Also outside an analysis a search may run under this (the thinking on the user's time): it
    // stops for good before the board changes.
    arret_recherche = 1;
    recherche_annulee = 1;
    demi_coup = cible;
    restaurer_instantane();
    recompter_pieces();
    trait = trait_au(demi_coup);
    couleur_ordinateur = trait == NOIRS ? 0 : 1;
    montrer_position(this);
    piece_choisie = 0;
    saisie_coup.nb_etapes = 0;
    montrer_horloge(this, NOIRS, horloge_noirs.total);
    montrer_horloge(this, BLANCS, horloge_blancs.total);
}

// "Editer" button (Button12) of the main window's analysis panel; the Analyse window's "Editer analyse" too
void TForm1::Button3Click(TObject*) {
    SaveDialog1->DefaultExt = "txt";
    SaveDialog1->Filter = texte_message(MESSAGE_FILTRE_RAPPORT);
    SaveDialog1->FileName = "*.txt";
    bool choisi = false;
    AnsiString chemin;
    {
        // A confirmed dialog leaves the current folder at the chosen file's folder.
        TCurrentDirScope retour;
        choisi = SaveDialog1->Execute();
        chemin = SaveDialog1->FileName;
    }
    if (!choisi) return;
    const std::string texte = texte_rapport(nb_lignes_rapport());
    if (!remplacer_fichier(ResolveFileName(chemin).c_str(), texte.data(), texte.size()))
        afficher_erreur_fichier(chemin.str());
}

// No button of its own: "Imprimer analyse" (BitBtn3) of the Analyse window runs it
void TForm1::Button3aClick(TObject*) {
    if (!PrintDialog1->Execute()) return;
    TPrinter* p = Printer();
    p->BeginDoc();
    try {
        // The font keeps the printer's own resolution (set by BeginDoc), as the move list's print
        // does: its size on paper is the size it names, whatever the printer's resolution.
        TCanvas* c = p->Canvas;
        const int h = c->TextHeight("String Grid Printout");
        // Lines below the names' margin that fit whole on a page.
        int par_page = h > 0 ? (p->PageHeight - 150 - h) / h : 1;
        if (par_page < 1) par_page = 1;
        const AnsiString noms = Cp1252ToUtf8(std::string(nom_joueur_blancs, strnlen(nom_joueur_blancs, 20))) +
                                "-" +
                                Cp1252ToUtf8(std::string(nom_joueur_noirs, strnlen(nom_joueur_noirs, 20)));
        c->TextOut(5, 5, noms);
        TStrings* lignes = Form4->ListBox1->Items;
        const int32_t n = nb_lignes_rapport(), premiere = premiere_ligne_rapport();
        for (int32_t i = 0; i < n; ++i) {
            if (i > 0 && i % par_page == 0) p->NewPage();
            c->TextOut(1, (i % par_page) * h + h + 150, lignes->Strings[premiere + i]);
        }
    } catch (...) {
        p->Abort();
        throw;
    }
    // As a print that cannot start says it: a file that could not be written whole leaves an
    // earlier one of that name as it was.
    if (!p->EndDoc()) afficher_erreur(LibraryText(ltCannotPrint).c_str());
}

void TForm1::Best1Click(TObject*) {
    const std::string texte = Utf8ToCp1252(ListBox2->Items->GetText().str());
    if (!remplacer_fichier(ResolveFileName("Bestmove.txt").c_str(), texte.data(), texte.size()))
        afficher_erreur_fichier("Bestmove.txt");
}

// "Suivant" button (BitBtn1) of the Analyse window
void TForm4::BitBtn1Click(TObject*) {
    Form1->pause(Form1);
}
// "Editer analyse" button (BitBtn2) of the Analyse window
void TForm4::BitBtn2Click(TObject*) {
    Form1->Button3Click(Form1);
}
// "Imprimer analyse" button (BitBtn3) of the Analyse window
void TForm4::BitBtn3Click(TObject*) {
    Form1->Button3aClick(Form1);
}
// "Fin analyse" button (BitBtn4) of the Analyse window
void TForm4::BitBtn4Click(TObject*) {
    Form1->Button4Click(Form1);
}
