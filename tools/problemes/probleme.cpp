#include "tools/problemes/probleme.h"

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
        if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            t += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else {
            t += static_cast<char>(c);
        }
    }
    return t;
}

const char* nom_camp(int8_t camp) {
    return camp == NOIRS ? "Noirs" : "Blancs";
}

std::string pions(int n) {
    static const char* const nombres[] = {"", "un pion", "deux pions", "trois pions", "quatre pions"};
    return n >= 1 && n <= 4 ? nombres[n] : std::to_string(n) + " pions";
}

// The problem's number for the reader: the digits of its name.
int numero(const std::string& nom) {
    size_t i = nom.find_first_of("0123456789");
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
    std::string l = p.nom + " " + p.position + " " + std::to_string(p.profondeur) + " " + p.coup + " " +
                    std::to_string(p.gain);
    for (const auto& c : p.solution) l += " " + c;
    return l;
}

bool lire_ligne_probleme(const std::string& ligne, TProbleme& p) {
    std::istringstream in(ligne);
    TProbleme lu;
    if (!(in >> lu.nom >> lu.position >> lu.profondeur >> lu.coup >> lu.gain)) return false;
    for (std::string c; in >> c;) lu.solution.push_back(c);
    if (lu.profondeur < 1 || lu.profondeur > 30 || lu.gain < 1 || lu.solution.empty() ||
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
        if (!lire_ligne_probleme(ligne, p)) return false;
        lus.push_back(std::move(p));
    }
    if (in.bad()) return false;
    problemes = std::move(lus);
    return true;
}

bool preparer_moteur_problemes(const std::string& dossier_programme) {
    return preparer_moteur(dossier_programme) &&
           lire_parametres((dossier_programme + "/Parametres/defaut_can.par").c_str());
}

bool poser_position(const std::string& position) {
    int8_t camp = BLANCS;
    if (!lire_position(position, camp)) return false;
    recompter_pieces();
    std::memset(historique, 0, sizeof historique);
    std::memcpy(historique[0].cases, damier.cases, sizeof damier.cases);
    trait = trait_dernier = static_cast<uint8_t>(camp);
    demi_coup = nb_demi_coups = 0;
    horloge_blancs = horloge_noirs = THorloge{0, 0, 0};
    return true;
}

void jouer_coup_liste(uint16_t i) {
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
    vider_hachage();
    profondeur_limite = profondeur;
    const int32_t resultat = chercher_coup(trait);
    if (!est_indice_coup(resultat)) return r;
    r.coup = texte_coup(listes_coups[1][resultat]);
    r.score = score_racine;
    for (int p = 1; p < NB_LISTES && derniere_variation[p].depart != 0; ++p)
        r.variation.push_back(texte_coup(derniere_variation[p]));
    return r;
}

int materiel(int8_t camp) {
    const int blancs = nombre_pieces[PION_BLANC] + 3 * nombre_pieces[DAME_BLANCHE];
    const int noirs = nombre_pieces[PION_NOIR] + 3 * nombre_pieces[DAME_NOIRE];
    return camp == NOIRS ? noirs - blancs : blancs - noirs;
}

int pieces_offertes(const TProbleme& p) {
    if (!poser_position(p.position)) return 0;
    const uint16_t n = lister_coups_legaux(trait);
    for (uint16_t i = 0; i < n; ++i) {
        if (texte_coup(listes_coups[1][i]) != p.coup) continue;
        jouer_coup_simple(i);
        lister_coups_legaux(autre_camp(trait));
        return nb_prises_max;
    }
    return 0;
}

std::string commentaire_probleme(const TProbleme& p) {
    int8_t camp = BLANCS;
    lire_position(p.position, camp);
    const std::string nous = nom_camp(camp), eux = nom_camp(autre_camp(camp));
    const int offertes = pieces_offertes(p);
    std::vector<std::string> lignes;
    lignes.push_back("Problème " + std::to_string(numero(p.nom)));
    lignes.push_back("");
    lignes.push_back("Les " + nous + " jouent et gagnent" +
                     (p.gain == GAIN_PARTIE ? "." : " " + pions(p.gain) + "."));
    lignes.push_back("");
    if (offertes > 0)
        lignes.push_back("Indice : le premier coup offre " + pions(offertes) +
                         ", et la prise est obligatoire pour les " + eux + ".");
    else
        lignes.push_back(
            "Indice : le premier coup ne prend rien et ne donne rien ; il prépare la combinaison.");
    lignes.push_back("Le programme a démontré le gain en cherchant à " + std::to_string(p.profondeur) +
                     " demi-coups de profondeur : aucun autre premier coup n'en approche.");
    lignes.push_back("");
    lignes.push_back("Solution (à lire après avoir cherché) :");
    std::string suite;
    for (const auto& c : p.solution) suite += (suite.empty() ? "" : " ") + c;
    lignes.push_back(suite);
    std::string t;
    for (const auto& l : lignes) t += l + "\r\n";
    return en_cp1252(t);
}

bool ecrire_probleme(const TProbleme& p, const std::string& dossier) {
    const std::string commentaire = commentaire_probleme(p);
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
    return remplacer_fichiers(fichiers);
}

// Moves are told apart by their text: a first move is never a capture, the only moves that can
// share one.
int avance_premier_coup(const std::string& position, const std::string& coup, int profondeur) {
    poser_position(position);
    const uint16_t n = lister_coups_legaux(trait);
    int premier = -SCORE_INFINI - 1, autre = -SCORE_INFINI - 1;
    for (uint16_t i = 0; i < n; ++i) {
        poser_position(position);
        lister_coups_legaux(trait);
        const bool est_premier = texte_coup(listes_coups[1][i]) == coup;
        jouer_coup_liste(i);
        vider_hachage();
        const int s = -score_position(profondeur - 1);
        (est_premier ? premier : autre) = std::max(est_premier ? premier : autre, s);
    }
    return premier - autre;
}

int gain_de_la_ligne(const std::string& position, const std::vector<std::string>& ligne) {
    poser_position(position);
    const int8_t camp = static_cast<int8_t>(trait);
    const int depart = materiel(camp);
    int gain = 0;
    for (const std::string& c : ligne) {
        const int i = trouver(c);
        if (i < 0) break;
        jouer_coup_liste(static_cast<uint16_t>(i));
        lister_coups_legaux(trait);
        if (nb_prises_max == 0) gain = materiel(camp) - depart;
    }
    return gain;
}
