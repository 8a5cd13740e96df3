// The real program in a copy of its folder, under an X server and a window manager of its own,
// played by X events only (xdotool's mouse moves, clicks and keys). The program's state is read
// back from the trace it writes when DALVOR_JOURNAL names a file: the half-moves it records, what
// it shows when it waits for the user, and where the squares are on the screen.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/chemins.h"
#include "engine/damier.h"
#include "engine/generation.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Horloge = std::chrono::steady_clock;

// This process's environment with the given variables in place of its own (the first of two
// entries of one name is the one a program reads).
std::vector<std::string> environnement(const std::vector<std::string>& env) {
    std::vector<std::string> tout = env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        bool remplace = false;
        for (const std::string& n : env)
            remplace = remplace || v.compare(0, n.find('=') + 1, n, 0, n.find('=') + 1) == 0;
        if (!remplace) tout.push_back(v);
    }
    return tout;
}

// The strings as the exec calls take them, ended by a null pointer.
std::vector<char*> pointeurs(const std::vector<std::string>& s) {
    std::vector<char*> p;
    for (const std::string& e : s) p.push_back(const_cast<char*>(e.c_str()));
    p.push_back(nullptr);
    return p;
}

// A child process, ended with its group when the object goes.
class Processus {
public:
    // fd3, when given, becomes the child's descriptor 3.
    Processus(const std::vector<std::string>& argv, const std::vector<std::string>& env,
              const std::string& dossier = {}, int fd3 = -1) {
        const std::vector<std::string> tout = environnement(env);
        std::vector<char*> a = pointeurs(argv), v = pointeurs(tout);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        if (!dossier.empty()) posix_spawn_file_actions_addchdir_np(&fa, dossier.c_str());
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        if (fd3 >= 0) posix_spawn_file_actions_adddup2(&fa, fd3, 3);
        posix_spawnattr_t at;
        posix_spawnattr_init(&at);
        posix_spawnattr_setflags(&at, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&at, 0);
        if (posix_spawnp(&pid_, a[0], &fa, &at, a.data(), v.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
        posix_spawnattr_destroy(&at);
    }
    ~Processus() {
        if (pid_ <= 0) return;
        kill(-pid_, SIGTERM);
        for (int i = 0; i < 100 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(20ms);
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    Processus(const Processus&) = delete;
    Processus& operator=(const Processus&) = delete;
    bool vivant() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

private:
    pid_t pid_ = -1;
};

// Runs a command to its end; its exit code.
int executer(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    const std::vector<std::string> tout = environnement(env);
    std::vector<char*> a = pointeurs(argv), v = pointeurs(tout);
    pid_t pid;
    if (posix_spawnp(&pid, a[0], nullptr, nullptr, a.data(), v.data()) != 0) return -1;
    int etat = 0;
    waitpid(pid, &etat, 0);
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
}

struct Point {
    int x = -1, y = -1;
};

Point lire_point(const std::string& s) {
    Point p;
    std::sscanf(s.c_str(), "%d,%d", &p.x, &p.y);
    return p;
}

// What the program shows while it waits for the user.
struct Attente {
    int demi_coup = -1;
    char trait = '?';
    int choisie = -1;
    std::string vue, position;
    Point cases[73];
    int niveau = -1;
    Point menu_niveau;
    std::vector<Point> niveaux; // the level menu's items, while it is open
    std::vector<Point> liste;
};

std::optional<Attente> lire_attente(const std::string& ligne) {
    std::istringstream in(ligne);
    std::string mot;
    Attente a;
    in >> mot;
    if (mot != "attente") return std::nullopt;
    in >> a.demi_coup >> mot >> a.trait >> mot >> a.choisie >> mot >> a.vue >> mot >> a.position >> mot;
    for (int s = 1; s <= 72; ++s) {
        in >> mot;
        a.cases[s] = lire_point(mot);
    }
    in >> mot >> a.niveau >> mot >> mot;
    a.menu_niveau = lire_point(mot);
    while (in >> mot && mot != "liste") a.niveaux.push_back(lire_point(mot));
    while (in >> mot) a.liste.push_back(lire_point(mot));
    return a;
}

// A half-move the program recorded.
struct Coup {
    int n, depart, arrivee, prises;
};

// The trace, read as it grows.
class Journal {
public:
    explicit Journal(std::string chemin) : chemin_(std::move(chemin)) {}
    // The lines written since the last call.
    std::vector<std::string> nouvelles() {
        std::ifstream in(chemin_);
        in.seekg(static_cast<std::streamoff>(lu_));
        std::string ligne;
        std::vector<std::string> r;
        while (std::getline(in, ligne)) {
            if (in.eof()) break; // a line still being written
            lu_ += ligne.size() + 1;
            r.push_back(ligne);
        }
        return r;
    }

private:
    std::string chemin_;
    size_t lu_ = 0;
};

void xdotool(const std::string& display, std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    ASSERT_EQ(executer(args, {"DISPLAY=" + display}), 0) << args[1];
}

void cliquer(const std::string& display, Point p, int fois = 1) {
    xdotool(display, {"mousemove", std::to_string(p.x), std::to_string(p.y)});
    if (fois == 1)
        xdotool(display, {"click", "1"});
    else
        xdotool(display, {"click", "--repeat", std::to_string(fois), "--delay", "60", "1"});
}

// The user's move chosen on the position shown: every legal move is one, and a move after which
// the computer has no capture is preferred, so that games last.
struct Choix {
    int depart;
    std::vector<int> etapes; // the landing squares, in their order
    int arrivee;
    int prises;
};

Choix choisir_coup(const Attente& a, std::mt19937& hasard) {
    TDamier d{};
    d[0] = CASE_BORD;
    for (int s = 1; s <= 72; ++s) d[s] = static_cast<uint8_t>(a.position[static_cast<size_t>(s - 1)] - '0');
    const int8_t camp = a.trait == 'B' ? BLANCS : NOIRS;
    damier = d;
    const int n = lister_coups_legaux(camp);
    std::vector<int> departs;
    for (int i = 0; i < n; ++i) departs.push_back(listes_coups[1][i].depart);
    std::vector<Choix> tous, surs;
    for (const int de : departs) {
        damier = d;
        lister_coups_legaux(camp);
        const int prises = nb_prises_max;
        const int m = lister_coups_piece(static_cast<uint8_t>(de), camp);
        for (int r = 0; r < m; ++r) {
            Choix c{de, {}, listes_coups[1][r].arrivee, prises};
            for (int k = 1; k <= std::max(prises, 1); ++k) c.etapes.push_back(chemins_etapes[r][k]);
            bool deja = false;
            for (const Choix& t : tous) deja = deja || (t.depart == c.depart && t.etapes == c.etapes);
            if (deja) continue;
            TDamier apres = d;
            for (int k = 1; k <= prises; ++k) apres[chemins_prises[r][k]] = VIDE;
            apres[c.arrivee] = apres[de];
            apres[de] = VIDE;
            damier = apres;
            tous.push_back(c);
            if (!prise_obligatoire(autre_camp(camp))) surs.push_back(c);
        }
    }
    damier = d;
    const std::vector<Choix>& parmi = surs.empty() ? tous : surs;
    return parmi.at(std::uniform_int_distribution<size_t>(0, parmi.size() - 1)(hasard));
}

struct Cas {
    const char* nom;
    const char* bouton; // the intro's board button
    const char* ecran;
    int coups;
};

class Reel : public ::testing::TestWithParam<Cas> {
protected:
    void SetUp() override {
        for (const char* outil : {"Xvfb", "openbox", "xdotool"})
            if (executer({"sh", "-c", std::string("command -v ") + outil + " >/dev/null"}, {}) != 0)
                GTEST_SKIP() << outil << " is missing";
        // The server takes a display number nobody holds and tells it (cases run side by side,
        // and other X servers may come and go meanwhile).
        const Cas& c = GetParam();
        int tube[2];
        ASSERT_EQ(pipe2(tube, O_CLOEXEC), 0);
        serveur_.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", c.ecran, "-nolisten", "tcp"},
            std::vector<std::string>{}, std::string{}, tube[1]);
        close(tube[1]);
        std::string numero;
        char ch;
        while (read(tube[0], &ch, 1) == 1 && ch != '\n') numero += ch;
        close(tube[0]);
        ASSERT_FALSE(numero.empty()) << "no X server";
        display_ = ":" + numero;
        gestionnaire_.emplace(std::vector<std::string>{"openbox"},
                              std::vector<std::string>{"DISPLAY=" + display_});
        char modele[] = "/tmp/dalvor_reel_XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier_ = modele;
        fs::copy(DALVOR_PROGRAM_DIR, dossier_ + "/jeu", fs::copy_options::recursive);
        journal_chemin_ = dossier_ + "/journal.txt";
        journal_.emplace(journal_chemin_);
        programme_.emplace(std::vector<std::string>{"./Dalvor3D"},
                           std::vector<std::string>{"DISPLAY=" + display_,
                                                    "DALVOR_JOURNAL=" + journal_chemin_,
                                                    "QT_QPA_PLATFORM=xcb"},
                           dossier_ + "/jeu");
    }
    void TearDown() override {
        // What the program did last, to read a failure by.
        if (HasFailure())
            for (size_t i = lues_.size() > 40 ? lues_.size() - 40 : 0; i < lues_.size(); ++i)
                std::printf("  journal: %.90s\n", lues_[i].c_str());
        // REEL_GARDER=PREFIX keeps the trace and a picture of the screen of a failed case.
        if (HasFailure() && getenv("REEL_GARDER")) {
            const std::string garde = std::string(getenv("REEL_GARDER")) + "_" + GetParam().nom;
            fs::copy_file(journal_chemin_, garde, fs::copy_options::overwrite_existing);
            executer({"import", "-window", "root", garde + ".png"}, {"DISPLAY=" + display_});
        }
        programme_.reset();
        gestionnaire_.reset();
        serveur_.reset();
        if (!dossier_.empty()) fs::remove_all(dossier_);
    }

    static bool attendre(const std::function<bool()>& fait, Horloge::duration delai) {
        const auto fin = Horloge::now() + delai;
        while (Horloge::now() < fin) {
            if (fait()) return true;
            std::this_thread::sleep_for(20ms);
        }
        return fait();
    }

    // Reads the trace until a line satisfies `fait`; the lines read are kept in `lues_`.
    bool lire_jusqu_a(const std::function<bool(const std::string&)>& fait, Horloge::duration delai = 30s) {
        return attendre(
            [&] {
                for (const std::string& l : journal_->nouvelles()) a_lire_.push_back(l);
                while (!a_lire_.empty()) {
                    const std::string l = a_lire_.front();
                    a_lire_.erase(a_lire_.begin());
                    lues_.push_back(l);
                    if (l.rfind("attente", 0) == 0) derniere_ = *lire_attente(l);
                    if (fait(l)) return true;
                }
                return false;
            },
            delai);
    }

    std::vector<Coup> coups_lus(size_t depuis) const {
        std::vector<Coup> r;
        for (size_t i = depuis; i < lues_.size(); ++i) {
            Coup c{};
            if (std::sscanf(lues_[i].c_str(), "coup %d %d %d %d", &c.n, &c.depart, &c.arrivee, &c.prises) ==
                4)
                r.push_back(c);
        }
        return r;
    }

    // Waits until the program waits for the user at half-move n.
    bool attendre_le_tour(int n, Horloge::duration delai = 30s) {
        return lire_jusqu_a(
            [&](const std::string& l) {
                const auto a = lire_attente(l);
                return a && a->demi_coup >= n;
            },
            delai);
    }

    // Picks the level from the Niveau menu by the mouse: its item of that rank, from 0.
    void choisir_niveau(int rang, int niveau) {
        cliquer(display_, derniere_.menu_niveau);
        ASSERT_TRUE(lire_jusqu_a([&](const std::string& l) {
            const auto a = lire_attente(l);
            return a && a->niveaux.size() > static_cast<size_t>(rang) &&
                   a->niveaux[static_cast<size_t>(rang)].x >= 0;
        })) << "the level menu did not open";
        cliquer(display_, derniere_.niveaux[static_cast<size_t>(rang)]);
        ASSERT_TRUE(lire_jusqu_a([&](const std::string& l) {
            const auto a = lire_attente(l);
            return a && a->niveau == niveau;
        })) << "level "
            << niveau << " not taken";
    }

    std::string display_, dossier_, journal_chemin_;
    std::optional<Processus> serveur_, gestionnaire_, programme_;
    std::optional<Journal> journal_;
    std::vector<std::string> lues_, a_lire_;
    Horloge::time_point derniere_pression_{};
    Attente derniere_;
};

TEST_P(Reel, EachPressActsOnceAndTheUsersMoveIsTheOneClicked) {
    const Cas& c = GetParam();
    ASSERT_TRUE(lire_jusqu_a([](const std::string& l) { return l.rfind("intro", 0) == 0; })) << "no intro";
    std::istringstream intro(lues_.back());
    std::string mot, p2d, pclassique;
    intro >> mot >> mot >> p2d >> mot >> pclassique;
    cliquer(display_, lire_point(std::string(c.bouton) == "2d" ? p2d : pclassique));
    ASSERT_TRUE(attendre_le_tour(0)) << "the game did not start";
    ASSERT_EQ(derniere_.vue, c.bouton == std::string("2d") ? "2d" : "3d");
    choisir_niveau(1, 1);

    const double delais[] = {0.15, 0.5, 1.0};
    std::mt19937 hasard(12345);
    int prises_jouees = 0, joues = 0;
    for (int k = 0; k < c.coups; ++k) {
        const Attente avant = derniere_;
        if (avant.trait != 'B' || avant.choisie != 0) {
            ADD_FAILURE() << "move " << k << ": the user's turn is not clean (trait " << avant.trait
                          << ", piece picked " << avant.choisie << ")";
            break;
        }
        const Choix choix = choisir_coup(avant, hasard);
        const double delai = delais[k % 3];
        const size_t depuis = lues_.size();
        // The user looks at the answer before his next move: two presses on one square closer than
        // the system's double-click time would make a double click of them.
        std::this_thread::sleep_until(derniere_pression_ + 600ms);
        cliquer(display_, avant.cases[choix.depart]);
        for (const int e : choix.etapes) {
            std::this_thread::sleep_for(std::chrono::duration<double>(delai));
            cliquer(display_, avant.cases[e]);
        }
        derniere_pression_ = Horloge::now();
        const std::string trace = std::string(c.nom) + ", move " + std::to_string(k) + " (" +
                                  std::to_string(choix.depart) + "-" + std::to_string(choix.arrivee) + ", " +
                                  std::to_string(delai) + " s)";
        ASSERT_TRUE(attendre_le_tour(avant.demi_coup + 2)) << trace << ": no reply";
        const std::vector<Coup> coups = coups_lus(depuis);
        ASSERT_EQ(coups.size(), 2u) << trace;
        EXPECT_EQ(coups[0].n, avant.demi_coup + 1) << trace;
        EXPECT_EQ(coups[0].depart, choix.depart) << trace;
        EXPECT_EQ(coups[0].arrivee, choix.arrivee) << trace;
        EXPECT_EQ(derniere_.demi_coup, avant.demi_coup + 2) << trace;
        EXPECT_EQ(derniere_.choisie, 0) << trace << ": a piece stands picked";
        if (HasFailure()) break;
        prises_jouees += choix.prises > 0;
        ++joues;
        // A game the user has no move left in ends the round.
        TDamier d{};
        d[0] = CASE_BORD;
        for (int s = 1; s <= 72; ++s)
            d[s] = static_cast<uint8_t>(derniere_.position[static_cast<size_t>(s - 1)] - '0');
        damier = d;
        if (lister_coups_legaux(BLANCS) == 0) break;
    }
    EXPECT_GE(joues, c.coups * 2 / 3) << "the game ended early";
    RecordProperty("captures", prises_jouees);

    // A double click on a line of the move list while the computer thinks: the board goes to that
    // line and the computer waits there; nothing of the double click reaches the board.
    if (HasFailure()) return;
    choisir_niveau(5, 5);
    const Attente avant = derniere_;
    const Choix choix = choisir_coup(avant, hasard);
    cliquer(display_, avant.cases[choix.depart]);
    for (const int e : choix.etapes) cliquer(display_, avant.cases[e]);
    ASSERT_TRUE(lire_jusqu_a([](const std::string& l) { return l.rfind("ordinateur", 0) == 0; }));
    const size_t depuis = lues_.size();
    // A line in view before the last ones: line i holds half-moves 2i + 1 and 2i + 2, and the
    // board goes to the first of them, where Black, the computer, is to move.
    std::vector<int> en_vue;
    for (size_t i = 0; i < avant.liste.size(); ++i)
        if (avant.liste[i].x >= 0) en_vue.push_back(static_cast<int>(i));
    ASSERT_GE(en_vue.size(), 4u);
    const int ligne = en_vue[en_vue.size() - 4];
    cliquer(display_, avant.liste[static_cast<size_t>(ligne)], 2);
    // The new move's line may scroll the list by one before the click lands.
    ASSERT_TRUE(lire_jusqu_a([&](const std::string& l) {
        const auto a = lire_attente(l);
        return a && (a->demi_coup == 2 * ligne + 1 || a->demi_coup == 2 * ligne + 3);
    })) << "the double click did not take the board to the line";
    EXPECT_EQ(derniere_.choisie, 0);
    // The computer waits in the middle of the record: its search of the move is given up.
    std::this_thread::sleep_for(1s);
    lire_jusqu_a([](const std::string&) { return false; }, 0s);
    EXPECT_TRUE(coups_lus(depuis).empty()) << "a move was recorded after the double click";

    // Esc closes a dialog, and the game is as it was.
    xdotool(display_, {"key", "ctrl+o"});
    ASSERT_EQ(executer({"xdotool", "search", "--sync", "--onlyvisible", "--name", "Ouvrir"},
                       {"DISPLAY=" + display_}),
              0);
    xdotool(display_, {"key", "Escape"});
    EXPECT_TRUE(attendre(
        [&] {
            return executer({"xdotool", "search", "--onlyvisible", "--name", "^Ouvrir"},
                            {"DISPLAY=" + display_}) != 0;
        },
        10s))
        << "Esc left the dialog open";
    lire_jusqu_a([](const std::string&) { return false; }, 0s);
    EXPECT_TRUE(coups_lus(depuis).empty());
    EXPECT_TRUE(programme_->vivant());
}

INSTANTIATE_TEST_SUITE_P(Plateaux, Reel,
                         ::testing::Values(Cas{"Damier2D", "2d", "1366x768x24", 30},
                                           Cas{"Classique", "classique", "1024x768x24", 30}),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

} // namespace
