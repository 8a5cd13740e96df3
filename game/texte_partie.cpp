#include "game/texte_partie.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

const char noms_cases_alphanumeriques[33][3] = {
    "",   "B8", "D8", "F8", "H8", "A7", "C7", "E7", "G7", "B6", "D6", "F6", "H6", "A5", "C5", "E5", "G5",
    "B4", "D4", "F4", "H4", "A3", "C3", "E3", "G3", "B2", "D2", "F2", "H2", "A1", "C1", "E1", "G1"};

int32_t import_depart[DEMI_COUPS_IMPORTES_MAX];
int32_t import_arrivee[DEMI_COUPS_IMPORTES_MAX];
int32_t nb_coups_importes = 0;

namespace {

constexpr char CR = '\r', LF = '\n';
const char* const MARQUE = "Dalvor144";
const char* const SANS_BLANCS = "...";
const char* const SEPARATEUR_LONG = " - ";

// A game's share of the text: every read outside [0, fin) gives 0, as past the end of the text.
class TZone {
public:
    TZone(const std::string& t, int64_t fin)
        : t_(t), fin_(std::min<int64_t>(fin, static_cast<int64_t>(t.size()))) {}
    char operator()(int64_t i) const { return i >= 0 && i < fin_ ? t_[static_cast<size_t>(i)] : 0; }
    int64_t fin() const { return fin_; }
    bool numero(int64_t i) const { return (*this)(i) == '1' && (*this)(i + 1) == '.'; }

private:
    const std::string& t_;
    int64_t fin_;
};

std::string cut(std::string s) {
    if (s.size() > NOM_TEXTE_MAX) s.resize(NOM_TEXTE_MAX);
    return s;
}

bool finit_par(const std::string& s, const char* fin) {
    const size_t n = std::strlen(fin);
    return s.size() >= n && s.compare(s.size() - n, n, fin) == 0;
}

// The names line begins at `debut` and runs to its CR or to a move number "1." (a game without
// names line); the result the export writes after the names is no part of them.
TNomsPartie noms_ligne(const TZone& z, int64_t debut) {
    int64_t e = debut;
    while (z(e) && z(e) != CR && !z.numero(e)) ++e;
    std::string ligne;
    for (int64_t i = debut; i < e; ++i) ligne += z(i);
    bool coupe = false;
    for (const char* r : {"  2-0", "  1-1", "  0-2"})
        if (!coupe && finit_par(ligne, r)) {
            ligne.resize(ligne.size() - 5);
            coupe = true;
        }
    if (!coupe && finit_par(ligne, " ")) ligne.pop_back();
    // Names that hold '-' are joined by " - " (see texte_export); other lines by their first '-'.
    const size_t espace = ligne.find(SEPARATEUR_LONG);
    if (espace != std::string::npos)
        return {cut(ligne.substr(0, espace)), cut(ligne.substr(espace + std::strlen(SEPARATEUR_LONG)))};
    const size_t tiret = ligne.find('-');
    if (tiret == std::string::npos) return {cut(ligne), ""};
    const size_t fin_noir = ligne.find('-', tiret + 1);
    return {cut(ligne.substr(0, tiret)),
            cut(ligne.substr(tiret + 1,
                             fin_noir == std::string::npos ? std::string::npos : fin_noir - tiret - 1))};
}

// The value of tag `[Nom "..."]` in [debut, fin), cut to a name's length.
std::string etiquette(const std::string& t, int64_t debut, int64_t fin, const char* nom) {
    const std::string cle = std::string("[") + nom + " \"";
    const size_t p = t.find(cle, static_cast<size_t>(debut));
    if (p == std::string::npos || static_cast<int64_t>(p) >= fin) return "";
    const size_t v = p + cle.size();
    size_t q = v;
    while (q < t.size() && static_cast<int64_t>(q) < fin && t[q] != '"' && t[q] != CR && t[q] != LF) ++q;
    return cut(t.substr(v, q - v));
}

struct TPartieTexte {
    int64_t debut, fin;
    TNomsPartie noms;
};

// Games separated by blank lines (a line of one character counts as blank): each begins with its
// names line and ends at the separator; a part beginning with two spaces ends the list.
std::vector<TPartieTexte> parties_separees(const std::string& t) {
    std::vector<TPartieTexte> parties;
    const TZone z(t, static_cast<int64_t>(t.size()));
    int64_t debut = 0;
    while (static_cast<int32_t>(parties.size()) < PARTIES_TEXTE_MAX) {
        int64_t j = debut, suite = -1;
        for (; z(j) && j < TEXTE_FENETRE; ++j) {
            if (z(j) != CR) continue;
            if (z(j + 2) == CR)
                suite = j + 3;
            else if (z(j + 3) == CR)
                suite = j + 4;
            if (suite >= 0) break;
        }
        parties.push_back({debut, j, noms_ligne(TZone(t, j), debut)});
        if (suite < 0) break;
        while (z(suite) == CR || z(suite) == LF) ++suite;
        if (!z(suite) || suite >= TEXTE_FENETRE || (z(suite) == ' ' && z(suite + 1) == ' ')) break;
        debut = suite;
    }
    return parties;
}

// Tagged games: each begins at a move number "1. " that starts a line, its tags are those since
// the previous game's start.
std::vector<TPartieTexte> parties_etiquetees(const std::string& t) {
    std::vector<TPartieTexte> parties;
    const TZone z(t, static_cast<int64_t>(t.size()));
    int64_t tags = 0;
    for (int64_t q = 4; z(q) && q < TEXTE_FENETRE; ++q) {
        if (z(q) != LF || z(q + 1) != '1' || z(q + 2) != '.' || z(q + 3) != ' ') continue;
        if (static_cast<int32_t>(parties.size()) == PARTIES_TEXTE_MAX) break;
        if (!parties.empty()) parties.back().fin = q + 1;
        parties.push_back({q + 1, z.fin(), {etiquette(t, tags, q, "White"), etiquette(t, tags, q, "Black")}});
        tags = q + 1;
    }
    return parties;
}

int32_t chercher(const char* a, int32_t premier, int32_t dernier, char c1, char c2) {
    if (c1 == ' ') c1 = '0';
    for (int32_t s = premier; s <= dernier; ++s)
        if ((a + 3 * s)[0] == c1 && (a + 3 * s)[1] == c2) return s;
    return 0;
}
int32_t case_nommee(const TZone& z, int64_t i) {
    return chercher(&noms_cases[0][0], 1, NB_CASES, z(i), z(i + 1));
}
int32_t case_lettree(const TZone& z, int64_t i) {
    return chercher(&noms_cases_alphanumeriques[0][0], 1, 32, z(i), z(i + 1));
}

// The half-moves of one game from its first move number's '.', into depart and arrivee.
int32_t lire_coups(const TZone& z, int64_t debut, int32_t* depart, int32_t* arrivee) {
    int64_t p = debut;
    while (z(p) && z(p) != CR && !z.numero(p)) ++p;
    while (z(p) && z(p) != '.') ++p;
    if (!z(p)) return 0;
    if (z(p + 1) == ' ') ++p;
    int32_t i = 0;
    bool finie = false;
    while (p < TEXTE_FENETRE && !finie && i + 1 < DEMI_COUPS_IMPORTES_MAX) {
        int64_t x = 0, m = 0;
        const int64_t debut_coup = p;
        if (z(p + 1) == ' ') ++p;
        // A one-digit from square right after the number's space.
        if (z(p + 2) == '-' || z(p + 2) == 'x') --p;
        int32_t de = case_nommee(z, p + 1);
        while (z(p + 6 + x) == 'x') x += 3;
        int32_t a = case_nommee(z, p + 4 + x);
        if (!de || !a) {
            if (const int32_t l = case_lettree(z, p + 1)) de = l;
            while (z(p + 6 + m) == '-') m += 3;
            if (const int32_t l = case_lettree(z, p + 4 + m + x)) a = l;
        }
        int32_t nd = 0, na = 0;
        if (z.fin() > p + m + x + 7) {
            const int64_t depart_noir = p + 7 + m + x;
            nd = case_nommee(z, depart_noir);
            while (z(p + 12 + x) == 'x') x += 3;
            na = case_nommee(z, p + 10 + m + x);
            if (!nd || !na) {
                if (const int32_t l = case_lettree(z, depart_noir)) nd = l;
                while (z(p + 12 + m) == '-') m += 3;
                if (const int32_t l = case_lettree(z, p + 10 + m + x)) na = l;
            }
        }
        depart[i] = de;
        arrivee[i] = a;
        depart[i + 1] = nd;
        arrivee[i + 1] = na;
        i += 2;
        // The next move's '.' lies past this one's, even after the step back over a one-digit square.
        p = std::max(p + m + 1, debut_coup + 1);
        for (;;) {
            if (!z(p) || p >= TEXTE_FENETRE || (z(p) == CR && z(p + 2) == CR)) {
                finie = true;
                break;
            }
            if (z(p) == '.') break;
            ++p;
        }
    }
    return i;
}

// A names line is text (no control character) holding the '-' between the names, and a line: it
// ends in a line end or at the first move number, where a binary file's text ends at a zero byte.
bool ligne_de_noms(const std::string& t, const TPartieTexte& p) {
    const TZone z(t, static_cast<int64_t>(t.size()));
    bool tiret = false;
    int64_t i = p.debut;
    for (; i < p.fin && z(i) && z(i) != CR && !z.numero(i); ++i) {
        const auto c = static_cast<unsigned char>(z(i));
        if (c < 0x20 && c != '\t') return false;
        tiret = tiret || c == '-';
    }
    return tiret && (z(i) == CR || z.numero(i));
}

// A game has its names line or at least one half-move whose squares are both known: a line of
// plain words, or the bytes of a binary file, is none. A tagged game starts at its move number.
bool est_une_partie(const std::string& t, const TPartieTexte& p, bool etiquetee) {
    if (etiquetee || ligne_de_noms(t, p)) return true;
    const TZone z(t, p.fin);
    int32_t depart[DEMI_COUPS_IMPORTES_MAX], arrivee[DEMI_COUPS_IMPORTES_MAX];
    const int32_t n = lire_coups(z, p.debut, depart, arrivee);
    for (int32_t i = 0; i < n; ++i)
        if (depart[i] && arrivee[i]) return true;
    return false;
}

std::vector<TPartieTexte> parties(const std::string& t) {
    if (t.empty()) return {};
    const bool etiquetee = t[0] == '[';
    std::vector<TPartieTexte> liste = etiquetee ? parties_etiquetees(t) : parties_separees(t);
    std::erase_if(liste, [&](const TPartieTexte& p) { return !est_une_partie(t, p, etiquetee); });
    return liste;
}

} // namespace

std::string texte_demi_coup(uint8_t depart, uint8_t arrivee, bool prise, const char* sans_coup) {
    if (depart == 0) return sans_coup;
    auto nom = [](uint8_t s) { return noms_cases[s < TAILLE_DAMIER ? s : 0]; };
    return std::string(nom(depart)) + (prise ? "x" : "-") + nom(arrivee);
}

const char* suffixe_resultat(int etat) {
    switch (etat) {
    case 2: return "  2-0";
    case 1: return "  1-1";
    case 0: return "  0-2";
    default: return " ";
    }
}

std::vector<std::string> lignes_coups(const TInstantane* record, int32_t n) {
    std::vector<std::string> lignes;
    std::string blancs;
    bool blanc_precedent = false; // the previous half-move was White's
    char tampon[64];
    auto ajouter = [&](const std::string& b, const char* noir) {
        if (noir)
            std::snprintf(tampon, sizeof tampon, "%2d.%s %s", static_cast<int>(lignes.size() + 1), b.c_str(),
                          noir);
        else
            std::snprintf(tampon, sizeof tampon, "%2d.%s ", static_cast<int>(lignes.size() + 1), b.c_str());
        lignes.emplace_back(tampon);
    };
    for (int32_t k = 1; k <= n && k < NB_INSTANTANES; ++k) {
        const TInstantane& r = record[k];
        // The side is the moved piece's: the record keeps no side to move.
        const uint8_t piece = r.arrivee >= 1 && r.arrivee <= NB_CASES ? r.cases[r.arrivee] : VIDE;
        const bool blanc = piece == PION_BLANC || piece == DAME_BLANCHE ? true
                           : piece == PION_NOIR || piece == DAME_NOIRE  ? false
                                                                        : !blanc_precedent;
        const std::string texte = texte_demi_coup(r.depart, r.arrivee, r.nb_prises != 0, SANS_BLANCS);
        if (blanc) {
            if (blanc_precedent) ajouter(blancs, nullptr);
            blancs = texte;
        } else {
            ajouter(blanc_precedent ? blancs : SANS_BLANCS, texte.c_str());
        }
        blanc_precedent = blanc;
    }
    if (blanc_precedent) ajouter(blancs, nullptr);
    return lignes;
}

std::string texte_export(const TNomsPartie& noms, int etat, const std::vector<std::string>& lignes) {
    const std::string blancs = cut(noms.blancs), noirs = cut(noms.noirs);
    // A lone '-' between names that hold one would not tell where the white name ends.
    const bool tiret = blancs.find('-') != std::string::npos || noirs.find('-') != std::string::npos;
    std::string t =
        blancs + (tiret ? SEPARATEUR_LONG : "-") + noirs + suffixe_resultat(etat) + "\r\n" + MARQUE + "\r\n";
    for (size_t i = 0; i < lignes.size(); i += 4) {
        for (size_t k = i; k < i + 4 && k < lignes.size(); ++k) t += lignes[k] + "  ";
        t += "\r\n";
    }
    return t;
}

bool lire_octets_texte(const char* chemin, std::string& octets, TLecture* etat) {
    FILE* f = ouvrir_en_lecture(chemin, etat);
    if (!f) return false;
    octets.assign(TEXTE_OCTETS_MAX, '\0');
    const size_t n = std::fread(octets.data(), 1, octets.size(), f);
    const bool erreur = std::ferror(f) != 0;
    std::fclose(f);
    octets.resize(n);
    return !erreur;
}

std::string preparer_texte(const std::string& octets) {
    std::string t;
    t.reserve(std::min<size_t>(octets.size() + 64, TEXTE_OCTETS_MAX));
    for (size_t i = 0; i < octets.size() && t.size() < static_cast<size_t>(TEXTE_OCTETS_MAX); ++i) {
        const char c = octets[i];
        if (c == 0) break;
        if (c == LF && (i == 0 || octets[i - 1] != CR)) t += CR;
        t += c;
    }
    if (t.size() > static_cast<size_t>(TEXTE_OCTETS_MAX)) t.resize(TEXTE_OCTETS_MAX);
    return t;
}

std::vector<TNomsPartie> lister_parties(const std::string& texte) {
    std::vector<TNomsPartie> noms;
    for (const TPartieTexte& p : parties(texte)) noms.push_back(p.noms);
    return noms;
}

TNomsPartie lire_partie_texte(const std::string& texte, int32_t choix) {
    nb_coups_importes = 0;
    const std::vector<TPartieTexte> liste = parties(texte);
    if (choix < 0 || choix >= static_cast<int32_t>(liste.size())) return {};
    const TPartieTexte& p = liste[static_cast<size_t>(choix)];
    nb_coups_importes = lire_coups(TZone(texte, p.fin), p.debut, import_depart, import_arrivee);
    return p.noms;
}

bool jouer_demi_coup_importe(int32_t i, const TCoup* coups, uint16_t nb, TDamier& position, TCoup& joue) {
    if (i < 0 || i >= nb_coups_importes || i >= DEMI_COUPS_IMPORTES_MAX) return false;
    for (uint16_t k = 0; k < nb; ++k) {
        const TCoup& c = coups[k];
        if (c.depart != import_depart[i] || c.arrivee != import_arrivee[i]) continue;
        joue = c;
        const uint8_t piece = code_a_l_arrivee(position[c.depart], c.arrivee);
        position[c.depart] = VIDE;
        for (uint8_t j = 0; j < c.nb_prises && j < PRISES_MAX; ++j) position[c.prises[j]] = VIDE;
        position[c.arrivee] = piece;
        return true;
    }
    return false;
}
