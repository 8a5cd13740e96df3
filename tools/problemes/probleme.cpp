/*
 * Reads and writes the problem list, sets problems up on the engine's global board, and turns a
 * proved problem into a game file with a comment in six languages. The functions share the
 * engine's globals: damier, trait, historique and listes_coups[1], which lister_coups_legaux
 * fills. Callers must therefore call poser_position, then lister_coups_legaux, and only then
 * jouer_coup_liste with an index from that list. Each function that looks at a problem poses its
 * position again, because playing moves leaves the board changed. ecrire_probleme builds the
 * comment first and then poses the start position again before copying the board into the file.
 */
#include "tools/problemes/probleme.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/generation.h"
#include "engine/hachage.h"
#include "engine/partie.h"
#include "engine/perft.h"
#include "engine/recherche.h"
#include "game/fichier_partie.h"
#include "game/texte_partie.h"
#include "parameters/fichier_parametres.h"
#include "tools/match/partie_match.h"

namespace {

// The settings of a new game: level 5 (3 minutes), table size 100, French.
constexpr TReglagesPartie REGLAGES_PROBLEME = {160, 178, 3, 5, 0, 100};

// The comments are written here in UTF-8 and stored as every text file of the program is.
std::string en_cp1252(const std::string& utf8) {
    std::string t;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // A lead byte of 0xC2 or 0xC3 starts the two-byte UTF-8 form of U+0080 to U+00FF, whose
        // code equals the Windows-1252 byte. For example "é", C3 A9, gives (3 << 6) | 0x29 = 0xE9.
        // Any other byte, and a lead byte at the very end of the text, is copied unchanged.
        if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            t += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else {
            t += static_cast<char>(c);
        }
    }
    return t;
}

// The comment's texts in each language, in the order of the interface's languages. {c} and {C}
// stand for a side as object and as subject, {n} for a number of pieces.
struct TTextesProbleme {
    const char* langue;
    const char* probleme;
    const char* camps[2];  // as object: "pour les Noirs"
    const char* sujets[2]; // opening a sentence
    const char* pieces[6]; // 1 to 5, then any number as {n}
    const char* enonce_pieces;
    const char* enonce_pieces_dame;
    const char* enonce_dame;
    const char* enonce_partie;
    const char* indice_offre;
    const char* indice_prepare;
    const char* solution;
    const char* autres;
    const char* separateur;
    const char* sans_choix;
    const char* preuve;
    const char* seul;
};

const TTextesProbleme TEXTES_PROBLEME[] = {
    {"Français",
     "Problème {k}",
     {"les Blancs", "les Noirs"},
     {"Les Blancs", "Les Noirs"},
     {"un pion", "deux pions", "trois pions", "quatre pions", "cinq pions", "{n} pions"},
     "{C} jouent et gagnent {n}.",
     "{C} jouent, gagnent {n} et vont à dame.",
     "{C} jouent et vont à dame.",
     "{C} jouent et gagnent.",
     "Indice : le premier coup offre {n}, et la prise est obligatoire pour {c}.",
     "Indice : le premier coup ne prend rien et ne donne rien ; il prépare la combinaison.",
     "Solution :",
     "Les autres défenses perdent aussi : {t}.",
     " ;",
     "{C} n'ont jamais le choix : chaque réponse est forcée.",
     "Le programme a essayé toutes les défenses sur {p} demi-coups, puis jusqu'à ce qu'aucune prise ne "
     "soit possible : le résultat annoncé tient à chaque fois.",
     "Selon la recherche du programme, aucun autre premier coup n'en approche."},
    {"English",
     "Problem {k}",
     {"White", "Black"},
     {"White", "Black"},
     {"a man", "two men", "three men", "four men", "five men", "{n} men"},
     "{C} to play and win {n}.",
     "{C} to play, win {n} and crown.",
     "{C} to play and crown.",
     "{C} to play and win.",
     "Hint: the first move offers {n}, and capturing is compulsory for {c}.",
     "Hint: the first move takes nothing and gives nothing; it prepares the combination.",
     "Solution:",
     "The other defences lose too: {t}.",
     ";",
     "{C} never has a choice: every reply is forced.",
     "The program tried every defence over {p} half-moves, then on until no capture was possible: the "
     "stated result holds every time.",
     "By the program's search, no other first move comes near it."},
    {"Nederlands",
     "Probleem {k}",
     {"Wit", "Zwart"},
     {"Wit", "Zwart"},
     {"een schijf", "twee schijven", "drie schijven", "vier schijven", "vijf schijven", "{n} schijven"},
     "{C} speelt en wint {n}.",
     "{C} speelt, wint {n} en haalt dam.",
     "{C} speelt en haalt dam.",
     "{C} speelt en wint.",
     "Tip: de eerste zet biedt {n} aan, en slaan is verplicht voor {c}.",
     "Tip: de eerste zet slaat niets en geeft niets; hij bereidt de combinatie voor.",
     "Oplossing:",
     "De andere verdedigingen verliezen ook: {t}.",
     ";",
     "{C} heeft nooit de keus: elk antwoord is gedwongen.",
     "Het programma probeerde elke verdediging over {p} halve zetten, en verder tot er niet meer "
     "geslagen kon worden: het aangekondigde resultaat houdt telkens stand.",
     "Volgens de berekening van het programma komt geen andere eerste zet in de buurt."},
    {"Português",
     "Problema {k}",
     {"as Brancas", "as Pretas"},
     {"As Brancas", "As Pretas"},
     {"uma pedra", "duas pedras", "três pedras", "quatro pedras", "cinco pedras", "{n} pedras"},
     "{C} jogam e ganham {n}.",
     "{C} jogam, ganham {n} e fazem dama.",
     "{C} jogam e fazem dama.",
     "{C} jogam e ganham.",
     "Dica: o primeiro lance oferece {n}, e a captura é obrigatória para {c}.",
     "Dica: o primeiro lance não captura nem oferece nada; prepara a combinação.",
     "Solução:",
     "As outras defesas também perdem: {t}.",
     ";",
     "{C} nunca têm escolha: cada resposta é forçada.",
     "O programa testou todas as defesas ao longo de {p} meios-lances, e depois até não haver captura "
     "possível: o resultado anunciado mantém-se sempre.",
     "Segundo o cálculo do programa, nenhum outro primeiro lance se aproxima."},
    {"Español",
     "Problema {k}",
     {"las blancas", "las negras"},
     {"Las blancas", "Las negras"},
     {"un peón", "dos peones", "tres peones", "cuatro peones", "cinco peones", "{n} peones"},
     "Juegan {c} y ganan {n}.",
     "Juegan {c}, ganan {n} y coronan dama.",
     "Juegan {c} y coronan dama.",
     "Juegan {c} y ganan.",
     "Pista: la primera jugada ofrece {n}, y la captura es obligatoria para {c}.",
     "Pista: la primera jugada no captura ni ofrece nada; prepara la combinación.",
     "Solución:",
     "Las otras defensas también pierden: {t}.",
     ";",
     "{C} nunca tienen elección: cada respuesta es forzada.",
     "El programa probó todas las defensas a lo largo de {p} medias jugadas, y luego hasta que no quedó "
     "ninguna captura posible: el resultado anunciado se mantiene siempre.",
     "Según el cálculo del programa, ninguna otra primera jugada se le acerca."},
    {"Italiano",
     "Problema {k}",
     {"il Bianco", "il Nero"},
     {"Il Bianco", "Il Nero"},
     {"una pedina", "due pedine", "tre pedine", "quattro pedine", "cinque pedine", "{n} pedine"},
     "{C} muove e guadagna {n}.",
     "{C} muove, guadagna {n} e va a dama.",
     "{C} muove e va a dama.",
     "{C} muove e vince.",
     "Suggerimento: la prima mossa offre {n}, e la presa è obbligatoria per {c}.",
     "Suggerimento: la prima mossa non prende e non offre nulla; prepara la combinazione.",
     "Soluzione:",
     "Anche le altre difese perdono: {t}.",
     ";",
     "{C} non ha mai scelta: ogni risposta è forzata.",
     "Il programma ha provato tutte le difese per {p} semimosse, e poi fino a quando nessuna presa era "
     "più possibile: il risultato annunciato regge ogni volta.",
     "Secondo il calcolo del programma, nessun'altra prima mossa si avvicina."},
};

std::string remplacer(std::string t, const std::string& quoi, const std::string& par) {
    // The next search starts after the inserted text, so a replacement that itself contains quoi
    // is not replaced again.
    for (size_t i = t.find(quoi); i != std::string::npos; i = t.find(quoi, i + par.size()))
        t.replace(i, quoi.size(), par);
    return t;
}

// A text of the language with its side ({c}, {C}) and its number of pieces ({n}).
std::string remplir(const char* modele, const TTextesProbleme& l, int8_t camp, int n) {
    std::string t = remplacer(remplacer(modele, "{c}", l.camps[camp]), "{C}", l.sujets[camp]);
    // With n of 0 the {n} marker stays in place; this is only used with texts that have no {n}.
    // Templates such as enonce_partie, used for GAIN_PARTIE, contain no {n}, so the 99 never
    // shows.
    if (n >= 1) {
        // Numbers 1 to 5 take their spelled-out entry, and anything above takes the sixth, e.g. 7
        // gives "{n} pions" and then "7 pions".
        const std::string pieces = remplacer(l.pieces[std::min(n, 6) - 1], "{n}", std::to_string(n));
        t = remplacer(t, "{n}", pieces);
    }
    return t;
}

// Half-moves from the one of index debut in the problem, numbered as a score sheet writes them:
// "12." before White's, "12..." before a Black one that does not follow White's.
std::string notation(const std::vector<std::string>& coups, int8_t camp, int debut) {
    std::string t;
    for (size_t i = 0; i < coups.size(); ++i) {
        if (coups[i].empty()) continue;
        // h counts half-moves from White's first, so a Black start shifts it by one. With camp
        // NOIRS and debut 0, entry 0 gets h = 1 and prints "1...", and entry 1 gets h = 2 and
        // prints "2.". Empty entries are skipped but still take up their index.
        const int h = debut + static_cast<int>(i) + (camp == NOIRS ? 1 : 0);
        const bool blanc = h % 2 == 0;
        if (!t.empty()) t += " ";
        if (blanc)
            t += std::to_string(h / 2 + 1) + ".";
        else if (i == 0)
            t += std::to_string(h / 2 + 1) + "...";
        t += coups[i];
    }
    return t;
}

// The problem's number for the reader: the digits of its name.
int numero(const std::string& nom) {
    size_t i = nom.find_first_of("0123456789");
    // Digits are read from the first one on, so "p012b" gives 12. A name with no digit gives 0.
    return i == std::string::npos ? 0 : std::atoi(nom.c_str() + i);
}

// The entry of the legal list of trait that the text names, or -1.
int trouver(const std::string& coup) {
    const uint16_t n = lister_coups_legaux(trait);
    for (uint16_t i = 0; i < n; ++i)
        if (texte_coup(listes_coups[1][i]) == coup) return i;
    return -1;
}

} // namespace

std::string ligne_probleme(const TProbleme& p) {
    // The first move is written both as its own field and as the first entry of the solution;
    // lire_ligne_probleme checks that the two agree.
    std::string l = p.nom + " " + p.position + " " + std::to_string(p.profondeur) + " " + p.coup + " " +
                    std::to_string(p.gain) + (p.dame ? "D" : "");
    for (const auto& c : p.solution) l += " " + c;
    return l;
}

bool lire_ligne_probleme(const std::string& ligne, TProbleme& p) {
    std::istringstream in(ligne);
    TProbleme lu;
    std::string gain;
    if (!(in >> lu.nom >> lu.position >> lu.profondeur >> lu.coup >> gain)) return false;
    for (std::string c; in >> c;) lu.solution.push_back(c);
    // A trailing "D" marks a crowning. It is removed before the number is checked, so "0D" reads
    // as a crowning with no pieces.
    lu.dame = !gain.empty() && gain.back() == 'D';
    if (lu.dame) gain.pop_back();
    // One or two digits only, which keeps std::stoi from throwing and still admits GAIN_PARTIE.
    if (gain.empty() || gain.size() > 2 || gain.find_first_not_of("0123456789") != std::string::npos)
        return false;
    lu.gain = std::stoi(gain);
    // A gain of 0 is accepted only together with a crowning. p is left untouched on any failure.
    if (lu.profondeur < 1 || lu.profondeur > 30 || (lu.gain < 1 && !lu.dame) || lu.solution.empty() ||
        lu.solution[0] != lu.coup)
        return false;
    p = std::move(lu);
    return true;
}

bool lire_liste_problemes(const std::string& chemin, std::vector<TProbleme>& problemes) {
    std::ifstream in(chemin);
    if (!in) return false;
    std::vector<TProbleme> lus;
    for (std::string ligne; std::getline(in, ligne);) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.empty() || ligne[0] == '#') continue;
        TProbleme p;
        // A single bad line fails the whole file, and problemes keeps what it held before.
        if (!lire_ligne_probleme(ligne, p)) return false;
        lus.push_back(std::move(p));
    }
    if (in.bad()) return false;
    problemes = std::move(lus);
    return true;
}

bool preparer_moteur_problemes(const std::string& dossier_programme) {
    // The parameter file is read only once the engine has been prepared.
    return preparer_moteur(dossier_programme) &&
           lire_parametres((dossier_programme + "/Parametres/defaut_can.par").c_str());
}

bool poser_position(const std::string& position) {
    int8_t camp = BLANCS;
    if (!lire_position(position, camp)) return false;
    recompter_pieces();
    // The history is zeroed so that earlier games cannot leak into the new one. Record 0 then
    // takes the posed board.
    std::memset(historique, 0, sizeof historique);
    std::memcpy(historique[0].cases, damier.cases, sizeof damier.cases);
    trait = trait_dernier = static_cast<uint8_t>(camp);
    demi_coup = nb_demi_coups = 0;
    horloge_blancs = horloge_noirs = THorloge{0, 0, 0};
    return true;
}

void jouer_coup_liste(uint16_t i) {
    // Callers pick i from listes_coups[1], and profondeur is set to 1 before the move is played
    // from it. jouer_coup_simple leaves trait and demi_coup to the lines after it.
    profondeur = 1;
    jouer_coup_simple(i);
    recompter_pieces();
    trait = autre_camp(trait);
    ++demi_coup;
}

std::string texte_coup(const TCoup& c) {
    return texte_demi_coup(c.depart, c.arrivee, c.nb_prises != 0, "");
}

TChoix choix_du_moteur(int profondeur) {
    TChoix r;
    // The table is emptied so that the choice does not depend on earlier searches.
    vider_hachage();
    profondeur_limite = profondeur;
    const int32_t resultat = chercher_coup(trait);
    // When the search gives no move index, the result keeps an empty move and a score of 0.
    if (!est_indice_coup(resultat)) return r;
    r.coup = texte_coup(listes_coups[1][resultat]);
    r.score = score_racine;
    // The variation stops at the first entry with depart 0 or at NB_LISTES.
    for (int p = 1; p < NB_LISTES && derniere_variation[p].depart != 0; ++p)
        r.variation.push_back(texte_coup(derniere_variation[p]));
    return r;
}

int ecart_de_pieces(int8_t camp) {
    recompter_pieces();
    return pieces_du_camp(camp) - pieces_du_camp(autre_camp(camp));
}

int pieces_offertes(const TProbleme& p) {
    if (!poser_position(p.position)) return 0;
    const uint16_t n = lister_coups_legaux(trait);
    for (uint16_t i = 0; i < n; ++i) {
        if (texte_coup(listes_coups[1][i]) != p.coup) continue;
        // jouer_coup_simple does not change trait, so the opponent's list is built with
        // autre_camp(trait). nb_prises_max is the number of pieces taken by its longest compulsory
        // capture. A move that is not found, or a position that cannot be read, gives 0.
        jouer_coup_simple(i);
        lister_coups_legaux(autre_camp(trait));
        return nb_prises_max;
    }
    return 0;
}

std::string commentaire_probleme(const TProbleme& p, const TPreuve& preuve) {
    int8_t camp = BLANCS;
    // The position is read here only to learn the side to move; pieces_offertes poses it again.
    lire_position(p.position, camp);
    const int8_t eux = autre_camp(camp);
    const int offertes = pieces_offertes(p);
    std::vector<std::string> lignes;
    for (const TTextesProbleme& l : TEXTES_PROBLEME) {
        lignes.push_back(l.langue);
        lignes.push_back(remplacer(l.probleme, "{k}", std::to_string(numero(p.nom))));
        // A crowning with no pieces takes enonce_dame, and a crowning with pieces takes
        // enonce_pieces_dame.
        const char* enonce = p.gain == GAIN_PARTIE ? l.enonce_partie
                             : !p.dame             ? l.enonce_pieces
                             : p.gain > 0          ? l.enonce_pieces_dame
                                                   : l.enonce_dame;
        lignes.push_back(remplir(enonce, l, camp, p.gain));
        // The hint names the defender, who is the side that must capture.
        lignes.push_back(offertes > 0 ? remplir(l.indice_offre, l, eux, offertes) : l.indice_prepare);
        lignes.push_back("");
    }
    lignes.push_back(std::string(64, '-'));
    lignes.push_back("");
    const std::string ligne = notation(preuve.ligne, camp, 0);
    // The tries of one turn that the same answer beats go together: "3.48-42, 3.45-39 (3...08-14)".
    std::vector<std::pair<std::string, std::string>> groupes; // tries, answer
    for (const TAutreDefense& a : preuve.autres) {
        const std::string essai = notation({a.coup}, camp, a.demi_coup);
        const std::string reponse = notation({a.reponse}, camp, a.demi_coup + 1);
        // The tries are grouped by the move number before the first '.'. A Black "3..." and a
        // White "3." therefore both count as turn 3.
        const std::string tour = essai.substr(0, essai.find('.'));
        auto g = std::find_if(groupes.begin(), groupes.end(), [&](const auto& e) {
            return e.second == reponse && e.first.substr(0, e.first.find('.')) == tour;
        });
        if (g == groupes.end())
            groupes.push_back({essai, reponse});
        else
            g->first += ", " + essai;
    }
    std::string autres;
    for (const auto& [essais, reponse] : groupes)
        autres += (autres.empty() ? "" : "{;} ") + essais + (reponse.empty() ? "" : " (" + reponse + ")");
    for (const TTextesProbleme& l : TEXTES_PROBLEME) {
        lignes.push_back(l.langue);
        lignes.push_back(l.solution);
        lignes.push_back(ligne);
        // sans_choix is filled with n of 0, since it has no {n}.
        lignes.push_back(autres.empty() ? remplir(l.sans_choix, l, eux, 0)
                                        : remplacer(remplacer(l.autres, "{t}", autres), "{;}", l.separateur));
        lignes.push_back(remplacer(l.preuve, "{p}", std::to_string(preuve.plis)));
        lignes.push_back(l.seul);
        lignes.push_back("");
    }
    std::string t;
    for (const auto& l : lignes) t += l + "\r\n";
    return en_cp1252(t);
}

bool ecrire_probleme(const TProbleme& p, const TPreuve& preuve, const std::string& dossier) {
    // The comment is built first because pieces_offertes plays a move on damier. The position is
    // posed again afterwards so that the file gets the start position.
    const std::string commentaire = commentaire_probleme(p, preuve);
    if (!poser_position(p.position)) return false;
    auto f = std::make_unique<TFichierPartie>();
    TInstantane& r = f->instantanes[0];
    std::memcpy(r.cases, damier.cases, sizeof r.cases);
    // The user plays the side to move, the computer answers.
    const bool blancs_au_trait = trait == BLANCS;
    std::strcpy(r.nom_joueur_blancs, blancs_au_trait ? "Inconnu" : "Dalvor");
    std::strcpy(r.nom_joueur_noirs, blancs_au_trait ? "Dalvor" : "Inconnu");
    r.couleur_ordinateur = blancs_au_trait ? 1 : 0;
    poser_nb_demi_coups(*f, 0);
    poser_reglages(*f, REGLAGES_PROBLEME);
    f->demi_coup = 0;
    f->trait = trait;
    const std::string partie = dossier + "/" + p.nom + ".dam", texte = partie + "t";
    const TFichierEcrit fichiers[] = {{partie.c_str(), f.get(), sizeof *f},
                                      {texte.c_str(), commentaire.data(), commentaire.size()}};
    // The game file and its comment are handed to remplacer_fichiers together. The function
    // returns false earlier if the position cannot be read.
    return remplacer_fichiers(fichiers);
}

// Moves are told apart by their text: a first move is never a capture, the only moves that can
// share one.
int avance_premier_coup(const std::string& position, const std::string& coup, int profondeur) {
    // The position is posed and listed again before each move, because jouer_coup_liste changes
    // both the board and the list that index i refers to.
    poser_position(position);
    const uint16_t n = lister_coups_legaux(trait);
    // Both leads start below any score. If the move is not found the result is strongly negative;
    // if it is the only legal move the result is strongly positive.
    int premier = -SCORE_INFINI - 1, autre = -SCORE_INFINI - 1;
    for (uint16_t i = 0; i < n; ++i) {
        poser_position(position);
        lister_coups_legaux(trait);
        const bool est_premier = texte_coup(listes_coups[1][i]) == coup;
        jouer_coup_liste(i);
        vider_hachage();
        // The score is negated because score_position rates the position for the side now to move,
        // which is the opponent. The table is emptied before each move so the scores do not affect
        // one another.
        const int s = -score_position(profondeur - 1);
        (est_premier ? premier : autre) = std::max(est_premier ? premier : autre, s);
    }
    return premier - autre;
}

bool promesse_de_la_ligne(const std::string& position, const std::vector<std::string>& ligne, TPromesse& p) {
    if (!poser_position(position)) return false;
    // The side to move at the start is the attacker whose gain is counted.
    const int8_t camp = static_cast<int8_t>(trait);
    const TCompte depart = compter_damier();
    for (const std::string& c : ligne) {
        const int i = trouver(c);
        if (i < 0) return false;
        jouer_coup_liste(static_cast<uint16_t>(i));
    }
    // A capture pending for either side would change the count, so such an end is refused.
    if (prise_obligatoire(BLANCS) || prise_obligatoire(NOIRS)) return false;
    if (lister_coups_legaux(trait) == 0) {
        // The side without a move has lost.
        if (trait == camp) return false;
        p = {GAIN_PARTIE, false};
        return true;
    }
    const TCompte fin = compter_damier();
    const int8_t eux = autre_camp(camp);
    // This is the king lead at the end less the king lead at the start. Going from 0–0 to 1–0
    // gives 1, and so a crowning. A negative value means the defender gained kings and the line
    // fails before p is written.
    const int dames = fin.dames[camp] - fin.dames[eux] - (depart.dames[camp] - depart.dames[eux]);
    if (dames < 0) return false;
    // Men and kings count one each, net of the start. Going from 10–10 to 9–7 gives 2 − 0 = 2.
    p.pieces = fin.pions[camp] + fin.dames[camp] - fin.pions[eux] - fin.dames[eux] -
               (depart.pions[camp] + depart.dames[camp] - depart.pions[eux] - depart.dames[eux]);
    p.dame = dames > 0;
    return true;
}

TPreuve prouver_probleme(const TProbleme& p) {
    // The proof uses the default node limit, NOEUDS_PREUVE_MAX.
    return prouver(p.position, p.promesse(), p.solution);
}
