// The support of the fuzz targets, and a driver for builds without libFuzzer: it runs the seed
// files, then a fixed number of seeded mutations of them (bit flips, byte stores, cuts, inserts,
// splices of two seeds), then the seeds grown to the target's bounds, so that the test command
// covers the same paths in a few seconds.
#include "tests/fuzz/pilote.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include <unistd.h>

#include "engine/cles.h"
#include "engine/damier.h"
#include "engine/generation.h"
#include "engine/hachage.h"
#include "engine/host.h"
#include "engine/partie.h"
#include "engine/recherche.h"

namespace fs = std::filesystem;

namespace fuzz {

std::string ecrire_temporaire(const char* nom, const uint8_t* donnees, size_t taille) {
    const fs::path dossier = fs::temp_directory_path() / ("dalvor_fuzz_" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    const std::string chemin = (dossier / nom).string();
    std::ofstream(chemin, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
    return chemin;
}

namespace {
int32_t heure = 0;
int32_t lire_heure_fuzz() {
    return ++heure;
}
void silence(const char*) {}

// The file's own time control may leave the clock no say (the longest allows hours of it), and
// on a board crowded with kings even a depth of 2 is long: the search stops at its first look
// at the clock past this many nodes.
constexpr int64_t NOEUDS_COURTS = 20000;
// What a short search may take: the budget, and the nodes until the search next looks.
constexpr int64_t NOEUDS_COURTS_MAX = 50 * NOEUDS_COURTS;
void borner_noeuds() {
    if (noeuds >= NOEUDS_COURTS) arret_recherche = 1;
}

std::vector<size_t>& bornes_declarees() {
    static std::vector<size_t> b;
    return b;
}
} // namespace

TBornes::TBornes(std::initializer_list<size_t> b) {
    bornes_declarees().insert(bornes_declarees().end(), b.begin(), b.end());
}

const std::vector<size_t>& bornes() {
    return bornes_declarees();
}

void preparer_moteur() {
    static bool fait = false;
    THoteMoteur hote;
    hote.lire_heure = lire_heure_fuzz;
    hote.signaler_erreur = silence;
    hote.traiter_messages = borner_noeuds;
    installer_hote(hote);
    if (fait) return;
    fait = true;
    taille_hachage = 10;
    redimensionner_hachage();
    if (!lire_fichier_cles(DALVOR_PROGRAM_DIR "/hashkey73.dat")) std::abort();
}

void chercher_court(uint8_t camp) {
    profondeur_limite = 2;
    reflexion_adverse = 0;
    analyse_partie = 0;
    utiliser_bibliotheque = 0;
    recherche_annulee = 0;
    arret_recherche = 0;
    damier[0] = CASE_BORD;
    recompter_pieces();
    const int32_t r = chercher_coup(camp);
    if (est_indice_coup(r) && r >= nb_coups[1]) std::abort();
    if (noeuds > NOEUDS_COURTS_MAX) std::abort();
    recherche_annulee = 0;
    arret_recherche = 0;
}

} // namespace fuzz

#ifdef DALVOR_LIBFUZZER
// libFuzzer grows inputs no further than its largest seed unless told: past the readers' bounds
// here, unless the command line says otherwise.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (fuzz::bornes().empty()) return 0;
    for (int i = 1; i < *argc; ++i)
        if (std::string((*argv)[i]).rfind("-max_len=", 0) == 0) return 0;
    static std::string option;
    option = "-max_len=" + std::to_string(*std::max_element(fuzz::bornes().begin(), fuzz::bornes().end()) +
                                          fuzz::MARGE_BORNES);
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    arguments.insert(arguments.begin() + 1, option.data());
    arguments.push_back(nullptr);
    *argc += 1;
    *argv = arguments.data();
    return 0;
}
#else
namespace {

using Octets = std::vector<uint8_t>;

void lire_graines(const fs::path& p, std::vector<Octets>& graines) {
    if (fs::is_directory(p)) {
        for (const auto& e : fs::directory_iterator(p))
            if (e.is_regular_file()) lire_graines(e.path(), graines);
        return;
    }
    std::ifstream in(p, std::ios::binary);
    graines.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A seed of `taille` bytes made of the seeds' own bytes, one after the other and again.
Octets grandir(const std::vector<Octets>& graines, size_t taille) {
    Octets v;
    v.reserve(taille);
    while (v.size() < taille) {
        bool ajoute = false;
        for (const Octets& s : graines) {
            const size_t n = std::min(s.size(), taille - v.size());
            v.insert(v.end(), s.begin(), s.begin() + static_cast<long>(n));
            ajoute = ajoute || n > 0;
        }
        if (!ajoute) v.resize(taille, 'a');
    }
    return v;
}

Octets muter(const Octets& depart, const std::vector<Octets>& graines, std::mt19937& g, size_t longueur_max) {
    auto au_hasard = [&g](size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(g) : 0; };
    Octets v = depart;
    const int n = 1 + static_cast<int>(au_hasard(8));
    for (int i = 0; i < n; ++i) {
        switch (au_hasard(v.empty() ? 2 : 8)) {
        case 0:
            v.insert(v.begin() + static_cast<long>(au_hasard(v.size() + 1)), static_cast<uint8_t>(g()));
            break;
        case 1: {
            const Octets& autre = graines[au_hasard(graines.size())];
            if (!autre.empty()) {
                const size_t d = au_hasard(autre.size()),
                             l = 1 + au_hasard(std::min<size_t>(autre.size() - d, 64));
                v.insert(v.begin() + static_cast<long>(au_hasard(v.size() + 1)),
                         autre.begin() + static_cast<long>(d), autre.begin() + static_cast<long>(d + l));
            }
            break;
        }
        case 2: v[au_hasard(v.size())] ^= static_cast<uint8_t>(1u << au_hasard(8)); break;
        case 3: v[au_hasard(v.size())] = static_cast<uint8_t>(g()); break;
        case 4: v[au_hasard(v.size())] = au_hasard(2) ? 0xFF : 0; break;
        case 5: v.resize(au_hasard(v.size())); break;
        case 6: {
            const size_t d = au_hasard(v.size());
            v.erase(v.begin() + static_cast<long>(d),
                    v.begin() + static_cast<long>(d + 1 + au_hasard(v.size() - d)));
            break;
        }
        default: {
            // A 32-bit field at its limits, where arithmetic breaks first.
            const size_t d = au_hasard(v.size() >= 4 ? v.size() - 3 : 1);
            const uint32_t bornes[] = {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0u};
            const uint32_t b = bornes[au_hasard(4)];
            for (size_t k = 0; k < 4 && d + k < v.size(); ++k) v[d + k] = static_cast<uint8_t>(b >> (8 * k));
        }
        }
    }
    if (v.size() > longueur_max) v.resize(longueur_max);
    return v;
}

} // namespace

// fuzz_<reader> [--runs N] [--seed S] SEED_FILE_OR_FOLDER...
int main(int argc, char** argv) {
    long runs = 1000;
    unsigned graine = 1;
    std::vector<Octets> graines;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc)
            runs = std::atol(argv[++i]);
        else if (a == "--seed" && i + 1 < argc)
            graine = static_cast<unsigned>(std::atol(argv[++i]));
        else
            lire_graines(a, graines);
    }
    if (graines.empty()) graines.emplace_back();
    for (const Octets& s : graines) LLVMFuzzerTestOneInput(s.data(), s.size());
    std::mt19937 g(graine);
    auto au_hasard = [&g](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(g); };
    const std::vector<size_t>& bornes = fuzz::bornes();
    const size_t longueur_max =
        bornes.empty() ? SIZE_MAX : *std::max_element(bornes.begin(), bornes.end()) + fuzz::MARGE_BORNES;
    for (long i = 0; i < runs; ++i) {
        const Octets v = muter(graines[au_hasard(graines.size())], graines, g, longueur_max);
        LLVMFuzzerTestOneInput(v.data(), v.size());
    }
    // Each bound, reached and passed by one byte, and a mutation about it: the inputs are long
    // (seconds each under the sanitizers), so they are few.
    constexpr int MUTATIONS_PAR_BORNE = 1;
    for (const size_t b : bornes) {
        Octets v = grandir(graines, b);
        LLVMFuzzerTestOneInput(v.data(), v.size());
        for (int i = 0; i < MUTATIONS_PAR_BORNE; ++i) {
            const Octets m = muter(v, graines, g, longueur_max);
            LLVMFuzzerTestOneInput(m.data(), m.size());
        }
        v.push_back(v.front());
        LLVMFuzzerTestOneInput(v.data(), v.size());
    }
    std::error_code e;
    fs::remove_all(fs::temp_directory_path() / ("dalvor_fuzz_" + std::to_string(::getpid())), e);
    std::printf("%zu seeds, %ld mutations, %zu bounds: no fault\n", graines.size(), runs, bornes.size());
    return 0;
}
#endif
