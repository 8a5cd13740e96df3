#include "tools/problemes/preuve.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>

#include "engine/generation.h"
#include "engine/perft.h"
#include "game/texte_partie.h"

namespace {

std::string texte(const TCoup& c) {
    return texte_demi_coup(c.depart, c.arrivee, c.nb_prises != 0, "");
}

// A move by what it does: the generator lists a capture once per jumping order, and every order
// of the same pieces reaches the same position.
struct TIdentite {
    uint8_t depart = 0, arrivee = 0;
    std::array<uint8_t, 9> prises{};
    bool operator==(const TIdentite&) const = default;
    bool operator<(const TIdentite& o) const {
        return std::tie(depart, arrivee, prises) < std::tie(o.depart, o.arrivee, o.prises);
    }
};

TIdentite identite(const TCoup& c) {
    TIdentite id{c.depart, c.arrivee, {}};
    for (int k = 0; k < c.nb_prises; ++k)
        id.prises[(c.prises[k] - 1) / 8] |= uint8_t(1u << ((c.prises[k] - 1) % 8));
    return id;
}

enum TResultat : int8_t { NON, OUI, EPUISE };

// Two independent hashes of the board, the side to move and the ply: a false match of both is
// out of reach of any tree the budget allows.
struct TCle {
    uint64_t a, b;
    bool operator==(const TCle&) const = default;
};
struct TEntree {
    TCle cle{0, 0};
    TResultat resultat = NON;
    int16_t coup = -1; // the move that decided, an index in the node's move list
};

// Positions already decided, one slot each, the newest in place of the oldest: a lost entry is
// only searched again.
constexpr size_t ENTREES_TABLE = size_t{1} << 20;

class TPreuveur {
public:
    TPreuveur(int8_t attaquant, const TPromesse& promesse, const std::vector<std::string>& ligne, int plis,
              int64_t noeuds_max)
        : attaquant_(attaquant), promesse_(promesse), ligne_(ligne), plis_(plis), noeuds_max_(noeuds_max),
          depart_(compter_damier()) {}

    TResultat noeud(int ply, int8_t camp) {
        if (noeuds_ >= noeuds_max_) return EPUISE;
        ++noeuds_;
        if (ply >= plis_) {
            if (calme()) return feuille(ply, camp) ? OUI : NON;
            if (ply >= plis_ + PROLONGATION_MAX) return NON;
        }
        const TCle cle = cle_de(ply, camp);
        if (const TEntree* e = trouver(cle)) return e->resultat;

        const std::vector<uint16_t> coups = lister(ply, camp);
        const bool defense = camp != attaquant_;
        if (coups.empty()) return garder(cle, defense ? OUI : NON, -1);
        std::vector<int> ordre(coups.size());
        for (size_t i = 0; i < coups.size(); ++i) ordre[i] = static_cast<int>(i);
        // The line's move at this ply, on the line or off it (the answers then read as the line's),
        // then the move that decided at the same ply last time.
        const std::string* suggere = ply < static_cast<int>(ligne_.size()) ? &ligne_[ply] : nullptr;
        std::vector<uint8_t> rangs(coups.size(), 3);
        const TDamier ici = damier;
        for (size_t i = 0; i < coups.size(); ++i) {
            const TCoup& c = listes_coups[ply + 1][coups[i]];
            if (suggere && texte(c) == *suggere) {
                rangs[i] = 0;
            } else if (tueurs_[ply] == identite(c)) {
                rangs[i] = 1;
            } else if (!defense) {
                // Then the attacker's moves that leave nothing to take.
                profondeur = static_cast<int8_t>(ply + 1);
                jouer_coup_simple(coups[i]);
                if (!prise_obligatoire(autre_camp(camp))) rangs[i] = 2;
                damier = ici;
            }
        }
        std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) { return rangs[a] < rangs[b]; });

        const TDamier avant = damier;
        for (int i : ordre) {
            // The problem's first move is its own: the proof is of that move.
            if (ply == 0 && rangs[i] != 0) continue;
            const TCoup& c = listes_coups[ply + 1][coups[i]];
            const TIdentite id = identite(c);
            profondeur = static_cast<int8_t>(ply + 1);
            jouer_coup_simple(coups[i]);
            const TResultat r = noeud(ply + 1, autre_camp(camp));
            damier = avant;
            if (r == EPUISE) return EPUISE;
            if (defense && r == NON) {
                tueurs_[ply] = id;
                return garder(cle, NON, static_cast<int16_t>(i));
            }
            if (!defense && r == OUI) {
                tueurs_[ply] = id;
                return garder(cle, OUI, static_cast<int16_t>(i));
            }
        }
        return garder(cle, defense ? OUI : NON, -1);
    }

    // The moves of camp at the ply, one per distinct move, in a fixed order: indices into the
    // ply's list.
    std::vector<uint16_t> lister(int ply, int8_t camp) {
        profondeur = static_cast<int8_t>(ply + 1);
        const uint16_t n = generer_coups(camp);
        std::vector<std::pair<TIdentite, uint16_t>> tries;
        for (uint16_t i = 0; i < n; ++i) tries.push_back({identite(listes_coups[ply + 1][i]), i});
        std::sort(tries.begin(), tries.end());
        std::vector<uint16_t> coups;
        for (size_t k = 0; k < tries.size(); ++k)
            if (k == 0 || !(tries[k].first == tries[k - 1].first)) coups.push_back(tries[k].second);
        return coups;
    }

    // The entry of the node, searched again if the table has lost it (with a budget of its own:
    // the node was proved once).
    const TEntree* entree(int ply, int8_t camp) {
        if (const TEntree* e = trouver(cle_de(ply, camp))) return e;
        noeuds_max_ = noeuds_ + NOEUDS_PREUVE_MAX;
        noeud(ply, camp);
        return trouver(cle_de(ply, camp));
    }
    int64_t noeuds() const { return noeuds_; }

    // A line of the defence that holds, from the root of a proof that failed: the attacker's line
    // while it lasts, then its first move, against the defender's refuting moves.
    std::vector<std::string> refutation() {
        std::vector<std::string> ligne;
        int8_t camp = attaquant_;
        bool sur_ligne = true;
        for (int ply = 0; ply < plis_ + PROLONGATION_MAX; ++ply, camp = autre_camp(camp)) {
            if (ply >= plis_ && calme()) break;
            const std::vector<uint16_t> coups = lister(ply, camp);
            if (coups.empty()) break;
            const TCoup* liste = listes_coups[ply + 1];
            int choisi = 0;
            if (camp == attaquant_) {
                for (size_t i = 0; sur_ligne && i < coups.size(); ++i)
                    if (ply < static_cast<int>(ligne_.size()) && texte(liste[coups[i]]) == ligne_[ply]) {
                        choisi = static_cast<int>(i);
                        break;
                    }
            } else {
                const TEntree* e = entree(ply, camp);
                if (!e || e->coup < 0) break;
                choisi = e->coup;
                lister(ply, camp);
            }
            const std::string t = texte(liste[coups[choisi]]);
            sur_ligne = sur_ligne && ply < static_cast<int>(ligne_.size()) && t == ligne_[ply];
            ligne.push_back(t);
            profondeur = static_cast<int8_t>(ply + 1);
            jouer_coup_simple(coups[choisi]);
        }
        return ligne;
    }

private:
    static bool calme() { return !prise_obligatoire(BLANCS) && !prise_obligatoire(NOIRS); }

    // A quiet position where the tree stops: a side without a move has lost the game, whatever
    // the count says.
    bool feuille(int ply, int8_t camp) {
        profondeur = static_cast<int8_t>(ply + 1);
        if (generer_coups(camp) == 0) return camp != attaquant_;
        return promesse_.pieces != GAIN_PARTIE &&
               promesse_tenue(promesse_, depart_, compter_damier(), attaquant_);
    }

    static TCle cle_de(int ply, int8_t camp) {
        uint64_t mots[NB_CASES / 8];
        std::memcpy(mots, damier.cases + 1, sizeof mots);
        uint64_t a = 0x9e3779b97f4a7c15ull * static_cast<uint64_t>(camp * 64 + ply + 1), b = ~a;
        for (uint64_t m : mots) {
            a = melanger(a ^ m);
            b = melanger(b + m * 0xd6e8feb86659fd93ull);
        }
        return {a, b};
    }

    static uint64_t melanger(uint64_t x) {
        x ^= x >> 30;
        x *= 0xbf58476d1ce4e5b9ull;
        x ^= x >> 27;
        x *= 0x94d049bb133111ebull;
        return x ^ (x >> 31);
    }

    const TEntree* trouver(const TCle& cle) const {
        const TEntree& e = table_[cle.a & (ENTREES_TABLE - 1)];
        return e.cle == cle ? &e : nullptr;
    }

    TResultat garder(const TCle& cle, TResultat r, int16_t coup) {
        table_[cle.a & (ENTREES_TABLE - 1)] = {cle, r, coup};
        return r;
    }

    int8_t attaquant_;
    TPromesse promesse_;
    std::vector<std::string> ligne_;
    int plis_;
    int64_t noeuds_max_, noeuds_ = 0;
    TCompte depart_;
    std::vector<TEntree> table_ = std::vector<TEntree>(ENTREES_TABLE);
    std::array<TIdentite, NB_LISTES> tueurs_{};
};

} // namespace

TCompte compter_damier() {
    TCompte c;
    for (int s = 1; s <= NB_CASES; ++s) switch (damier[s]) {
        case PION_BLANC: ++c.pions[BLANCS]; break;
        case DAME_BLANCHE: ++c.dames[BLANCS]; break;
        case PION_NOIR: ++c.pions[NOIRS]; break;
        case DAME_NOIRE: ++c.dames[NOIRS]; break;
        default: break;
        }
    return c;
}

bool promesse_tenue(const TPromesse& p, const TCompte& depart, const TCompte& fin, int8_t camp) {
    const int8_t eux = autre_camp(camp);
    auto pieces = [&](const TCompte& c) {
        return c.pions[camp] + c.dames[camp] - c.pions[eux] - c.dames[eux];
    };
    auto dames = [&](const TCompte& c) { return c.dames[camp] - c.dames[eux]; };
    // The defender never ends with a king more than it had: that would not be a gain a player
    // counts as such.
    return pieces(fin) - pieces(depart) >= p.pieces && dames(fin) - dames(depart) >= (p.dame ? 1 : 0);
}

bool couvre(const TPromesse& montree, const TPromesse& promesse) {
    if (montree.pieces == GAIN_PARTIE) return true;
    if (promesse.pieces == GAIN_PARTIE) return false;
    return montree.pieces >= promesse.pieces && (montree.dame || !promesse.dame);
}

TPreuve prouver(const std::string& position, const TPromesse& promesse, const std::vector<std::string>& ligne,
                int64_t noeuds_max) {
    TPreuve preuve;
    int8_t camp = BLANCS;
    if (!lire_position(position, camp) || ligne.empty()) return preuve;
    preuve.plis = static_cast<int>(ligne.size()) + MARGE_PREUVE;
    // Each ply of the tree has its own list.
    if (preuve.plis + PROLONGATION_MAX >= PLIS_MAX) return preuve;
    const TDamier depart = damier;
    const int8_t profondeur_avant = profondeur;
    TPreuveur preuveur(camp, promesse, ligne, preuve.plis, noeuds_max);
    const TResultat r = preuveur.noeud(0, camp);
    preuve.noeuds = preuveur.noeuds();
    damier = depart;
    if (r != OUI) {
        preuve.verdict = r == EPUISE ? TVerdict::Epuise : TVerdict::Refute;
        if (r == NON) preuve.refutation = preuveur.refutation();
        damier = depart;
        profondeur = profondeur_avant;
        return preuve;
    }
    preuve.verdict = TVerdict::Prouve;

    // The main line: the attacker's proving moves, the line's defences where they are legal.
    int8_t trait_ligne = camp;
    for (int ply = 0; ply < static_cast<int>(ligne.size()); ++ply, trait_ligne = autre_camp(trait_ligne)) {
        const std::vector<uint16_t> coups = preuveur.lister(ply, trait_ligne);
        if (coups.empty()) break;
        const TCoup* liste = listes_coups[ply + 1];
        int choisi = 0;
        if (trait_ligne == camp) {
            const TEntree* e = preuveur.entree(ply, trait_ligne);
            if (!e || e->coup < 0) break;
            choisi = e->coup;
        } else {
            for (size_t i = 0; i < coups.size(); ++i)
                if (texte(liste[coups[i]]) == ligne[ply]) {
                    choisi = static_cast<int>(i);
                    break;
                }
            const TDamier ici = damier;
            for (size_t i = 0; i < coups.size(); ++i) {
                if (static_cast<int>(i) == choisi) continue;
                TAutreDefense a{ply, texte(liste[coups[i]]), ""};
                profondeur = static_cast<int8_t>(ply + 1);
                jouer_coup_simple(coups[i]);
                const TEntree* e = preuveur.entree(ply + 1, camp);
                if (e && e->coup >= 0) {
                    const std::vector<uint16_t> reponses = preuveur.lister(ply + 1, camp);
                    a.reponse = texte(listes_coups[ply + 2][reponses[e->coup]]);
                }
                damier = ici;
                preuve.autres.push_back(a);
            }
        }
        preuve.ligne.push_back(texte(liste[coups[choisi]]));
        profondeur = static_cast<int8_t>(ply + 1);
        jouer_coup_simple(coups[choisi]);
    }
    damier = depart;
    profondeur = profondeur_avant;
    return preuve;
}
