// The real program in a copy of its folder, under an X server and a window manager of its own,
// played by X events only (xdotool's mouse moves, clicks and keys). The program's state is read
// back from the trace it writes when DALVOR_JOURNAL names a file: the half-moves it records, what
// it shows when it waits for the user, and where the squares are on the screen.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
#include "game/fichier_partie.h"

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

// A child process, ended with its group when the object goes, and killed by the system if this
// process ends first (a crash, ctest's timeout), so that no server outlives the suite.
class Processus {
public:
    // fd3, when given, becomes the child's descriptor 3; the child's output goes to `sortie` when
    // given, to /dev/null otherwise.
    Processus(const std::vector<std::string>& argv, const std::vector<std::string>& env,
              const std::string& dossier = {}, int fd3 = -1, const std::string& sortie = {}) {
        const std::vector<std::string> tout = environnement(env);
        std::vector<char*> a = pointeurs(argv), v = pointeurs(tout);
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ != 0) return;
        // The child, up to exec: system calls only.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        if (!dossier.empty() && chdir(dossier.c_str()) != 0) _exit(127);
        const int nul = sortie.empty() ? open("/dev/null", O_WRONLY)
                                       : open(sortie.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (nul < 0 || dup2(nul, 1) < 0 || dup2(nul, 2) < 0) _exit(127);
        if (fd3 >= 0 && (fd3 == 3 ? fcntl(3, F_SETFD, 0) : dup2(fd3, 3)) < 0) _exit(127);
        execvpe(a[0], a.data(), v.data());
        _exit(127);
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
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

// Runs a command to its end, or for `delai` at most (then it is killed with its group); its exit
// code, -1 when it could not run or was killed.
int executer(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             std::chrono::milliseconds delai = std::chrono::seconds(20)) {
    const std::vector<std::string> tout = environnement(env);
    std::vector<char*> a = pointeurs(argv), v = pointeurs(tout);
    posix_spawnattr_t at;
    posix_spawnattr_init(&at);
    posix_spawnattr_setflags(&at, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&at, 0);
    pid_t pid;
    const bool lance = posix_spawnp(&pid, a[0], nullptr, &at, a.data(), v.data()) == 0;
    posix_spawnattr_destroy(&at);
    if (!lance) return -1;
    int etat = 0;
    const auto fin = std::chrono::steady_clock::now() + delai;
    while (waitpid(pid, &etat, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= fin) {
            kill(-pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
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
    int etat = -1; // the game's result state: 3 while it goes on
    Point nul;     // the 3D board's draw offer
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
    in >> a.demi_coup >> mot >> a.trait >> mot >> a.choisie >> mot >> a.vue >> mot >> a.etat >> mot >> mot;
    a.nul = lire_point(mot);
    in >> mot >> a.position >> mot;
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

// One command for the move and the click: the time between two clicks is the one the case means,
// with one process start in it.
void cliquer(const std::string& display, Point p, int fois = 1) {
    std::vector<std::string> args{"mousemove", std::to_string(p.x), std::to_string(p.y), "click"};
    if (fois > 1) args.insert(args.end(), {"--repeat", std::to_string(fois), "--delay", "60"});
    args.push_back("1");
    xdotool(display, args);
}

// The user's move chosen on the position shown: every legal move is one, and a move after which
// the computer has no capture is preferred, so that games last. Asked for, a move the piece plays
// on its pick (its only one) is preferred before all.
struct Choix {
    int depart;
    std::vector<int> etapes; // the landing squares, in their order
    int arrivee;
    int prises;
    bool sur_le_choix; // the piece's only move
    TDamier apres;     // the board after it
};

TDamier damier_de(const std::string& position) {
    TDamier d{};
    d[0] = CASE_BORD;
    for (int s = 1; s <= 72; ++s) d[s] = static_cast<uint8_t>(position[static_cast<size_t>(s - 1)] - '0');
    return d;
}

// The number of White's legal moves from square s on the board d (0 for a piece that may not move
// there, when a capture is due elsewhere).
int coups_blancs_de(const TDamier& d, int s) {
    damier = d;
    const int n = lister_coups_legaux(BLANCS);
    int k = 0;
    for (int i = 0; i < n; ++i) k += listes_coups[1][i].depart == s;
    return k;
}

Choix choisir_coup(const Attente& a, std::mt19937& hasard, bool sur_le_choix = false) {
    const TDamier d = damier_de(a.position);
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
            Choix c{de, {}, listes_coups[1][r].arrivee, prises, false, {}};
            for (int k = 1; k <= std::max(prises, 1); ++k) c.etapes.push_back(chemins_etapes[r][k]);
            bool deja = false;
            for (const Choix& t : tous) deja = deja || (t.depart == c.depart && t.etapes == c.etapes);
            if (deja) continue;
            TDamier apres = d;
            for (int k = 1; k <= prises; ++k) apres[chemins_prises[r][k]] = VIDE;
            apres[c.arrivee] = apres[de];
            apres[de] = VIDE;
            damier = apres;
            c.apres = apres;
            tous.push_back(c);
            if (!prise_obligatoire(autre_camp(camp))) surs.push_back(c);
        }
    }
    damier = d;
    // One path from its square: the move input plays it on the pick.
    for (std::vector<Choix>* l : {&tous, &surs})
        for (Choix& c : *l)
            c.sur_le_choix = std::count_if(tous.begin(), tous.end(),
                                           [&c](const Choix& t) { return t.depart == c.depart; }) == 1;
    std::vector<Choix> parmi = surs.empty() ? tous : surs;
    std::vector<Choix> seuls;
    for (const Choix& c : parmi)
        if (c.sur_le_choix) seuls.push_back(c);
    if (sur_le_choix && !seuls.empty()) parmi = seuls;
    return parmi.at(std::uniform_int_distribution<size_t>(0, parmi.size() - 1)(hasard));
}

// A move after which the computer has a choice, so that it searches (a single move is played at
// once), when one of a few drawn is.
Choix choisir_coup_a_chercher(const Attente& a, std::mt19937& hasard) {
    Choix c = choisir_coup(a, hasard);
    for (int i = 0; i < 20; ++i, c = choisir_coup(a, hasard)) {
        damier = c.apres;
        if (lister_coups_legaux(NOIRS) > 1) break;
    }
    return c;
}

// Writes into the game file at `chemin` a game that starts from `plateau`, Black to move.
void ecrire_partie(const std::string& chemin, const char* plateau) {
    static TFichierPartie f;
    ASSERT_TRUE(charger_fichier_partie(chemin.c_str(), f)) << chemin;
    poser_nb_demi_coups(f, 0);
    f.demi_coup = 0;
    f.trait = NOIRS;
    ASSERT_EQ(std::strlen(plateau), static_cast<size_t>(NB_CASES));
    for (int s = 1; s <= NB_CASES; ++s) {
        const char p = plateau[s - 1];
        f.instantanes[0].cases[s] = p == 'W' ? DAME_BLANCHE : p == 'B' ? DAME_NOIRE : VIDE;
    }
    ASSERT_TRUE(enregistrer_fichier_partie(chemin.c_str(), f)) << chemin;
}

// The processor time the process has used so far, all its threads.
std::chrono::duration<double> temps_processeur(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string ligne;
    std::getline(in, ligne);
    // The fields after the command's name, which may hold spaces, in parentheses.
    std::istringstream champs(ligne.substr(ligne.rfind(')') + 2));
    std::string mot;
    for (int i = 3; i < 14; ++i) champs >> mot;
    double utilisateur = 0, systeme = 0;
    champs >> utilisateur >> systeme;
    return std::chrono::duration<double>((utilisateur + systeme) / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

// This process's folder for its copy of the program, under `racine` and named by its pid. A case
// killed by its time-out leaves its copy: each case first removes those of processes that are gone,
// never those of live ones (cases run side by side), and one of its own pid (a process gone).
std::string preparer_copie(const fs::path& racine) {
    std::error_code e;
    for (const fs::directory_entry& d : fs::directory_iterator(racine, e)) {
        const std::string nom = d.path().filename().string();
        if (!nom.empty() && nom.size() < 10 && nom.find_first_not_of("0123456789") == std::string::npos &&
            kill(std::stoi(nom), 0) != 0 && errno == ESRCH)
            fs::remove_all(d.path(), e);
    }
    const fs::path dossier = racine / std::to_string(getpid());
    fs::remove_all(dossier, e);
    fs::create_directories(dossier);
    return dossier.string();
}

// In this process's own copy folder (which a killed run leaves as any other), a copy of a process
// that is gone and one of a live process (this one's parent).
TEST(ProgramCopies, ThoseOfEndedProcessesGoLiveOnesStay) {
    const fs::path racine = preparer_copie(DALVOR_REEL_COPIES);
    const pid_t fini = fork();
    if (fini == 0) _exit(0);
    ASSERT_GT(fini, 0);
    waitpid(fini, nullptr, 0);
    const fs::path perimee = racine / std::to_string(fini), vivante = racine / std::to_string(getppid());
    for (const fs::path& p : {perimee, vivante}) {
        fs::create_directories(p / "jeu");
        std::ofstream(p / "jeu" / "Dalvor3D") << "copy";
    }
    preparer_copie(racine);
    EXPECT_FALSE(fs::exists(perimee)) << "the copy of an ended process is still there";
    EXPECT_TRUE(fs::exists(vivante / "jeu" / "Dalvor3D")) << "the copy of a live process went";
    fs::remove_all(racine);
}

struct Cas {
    const char* nom;
    const char* bouton; // the intro's board button
    const char* ecran;
    int coups;
    // The game last72.dam holds, which a 3D board resumes: its start position square by square,
    // '.' empty, 'W' and 'B' kings, Black (the computer) to move; none for the one the build
    // writes.
    const char* partie = nullptr;
};

// The case's name stands for it in GoogleTest's output.
void PrintTo(const Cas& c, std::ostream* os) {
    *os << c.nom;
}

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
        const auto fin = Horloge::now() + 20s;
        for (char ch = 0; ch != '\n' && Horloge::now() < fin;) {
            pollfd p{tube[0], POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            if (read(tube[0], &ch, 1) != 1) break; // the server ended
            if (ch != '\n') numero += ch;
        }
        close(tube[0]);
        ASSERT_FALSE(numero.empty()) << "no X server";
        display_ = ":" + numero;
        dossier_ = preparer_copie(DALVOR_REEL_COPIES);
        // The program starts under the window manager, which maximises its window: the manager
        // is up once it tells the desktops' number. When the cases start side by side, openbox
        // now and then ends at once, failing to open the display that the server has just
        // announced: it is started again, and what it said is shown if it never comes up.
        const std::string sortie_gestionnaire = dossier_ + "/openbox.txt";
        bool gere = false;
        int essais = 0;
        for (; essais < 3 && !gere; ++essais) {
            gestionnaire_.reset();
            gestionnaire_.emplace(std::vector<std::string>{"openbox"},
                                  std::vector<std::string>{"DISPLAY=" + display_}, std::string{}, -1,
                                  sortie_gestionnaire);
            attendre(
                [&] {
                    gere = executer({"xdotool", "get_num_desktops"}, {"DISPLAY=" + display_}) == 0;
                    return gere || !gestionnaire_->vivant();
                },
                10s);
            if (!gere) std::this_thread::sleep_for(200ms);
        }
        std::ifstream in(sortie_gestionnaire);
        const std::string dit((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_TRUE(gere) << "the window manager did not start; it said:\n" << dit;
        if (essais > 1)
            std::printf("the window manager came up at its start number %d; it said:\n%s", essais,
                        dit.c_str());
        fs::copy(DALVOR_PROGRAM_DIR, dossier_ + "/jeu", fs::copy_options::recursive);
        if (c.partie) {
            ASSERT_NO_FATAL_FAILURE(ecrire_partie(dossier_ + "/jeu/last72.dam", c.partie));
        }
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

    // Waits until the program waits for the user at half-move n or later; the last wait read,
    // by a look at the trace that took every line, may be that one already.
    bool attendre_le_tour(int n, Horloge::duration delai = 30s) {
        if (derniere_.demi_coup >= n) return true;
        return lire_jusqu_a(
            [&](const std::string& l) {
                const auto a = lire_attente(l);
                return a && a->demi_coup >= n;
            },
            delai);
    }

    // Chooses the case's board on the intro screen, and waits for the game's first wait.
    void commencer() {
        ASSERT_TRUE(lire_jusqu_a([](const std::string& l) { return l.rfind("intro", 0) == 0; }))
            << "no intro";
        std::istringstream intro(lues_.back());
        std::string mot, p2d, pclassique;
        intro >> mot >> mot >> p2d >> mot >> pclassique;
        const bool deux_d = GetParam().bouton == std::string("2d");
        cliquer(display_, lire_point(deux_d ? p2d : pclassique));
        ASSERT_TRUE(attendre_le_tour(0)) << "the game did not start";
        ASSERT_EQ(derniere_.vue, deux_d ? "2d" : "3d");
    }

    // Reads what the trace holds now, waiting for nothing.
    void lire_tout() {
        lire_jusqu_a([](const std::string&) { return false; }, 0s);
    }

    // The user plays White's move by its presses, and the computer answers.
    void jouer(const Choix& choix, const std::string& trace) {
        const Attente avant = derniere_;
        std::this_thread::sleep_until(derniere_pression_ + 600ms);
        cliquer(display_, avant.cases[choix.depart]);
        for (const int e : choix.etapes) cliquer(display_, avant.cases[e]);
        derniere_pression_ = Horloge::now();
        ASSERT_TRUE(attendre_le_tour(avant.demi_coup + 2)) << trace << ": no reply";
    }

    // Whether the trace read so far leaves the engine thinking on the user's time.
    bool en_reflexion() const {
        for (size_t i = lues_.size(); i-- > 0;) {
            if (lues_[i].rfind("reflexion_finie", 0) == 0) return false;
            if (lues_[i].rfind("reflexion ", 0) == 0) return true;
        }
        return false;
    }

    // Plays the user's moves, each answered, until the engine thinks on his time a second after
    // the answer: a position of the opening library, or a game just resumed, is not thought over.
    void attendre_la_reflexion() {
        std::mt19937 hasard(7);
        for (int essai = 0; essai < 8; ++essai) {
            lire_jusqu_a([](const std::string& l) { return l.rfind("reflexion ", 0) == 0; }, 2s);
            std::this_thread::sleep_for(1s);
            lire_tout();
            if (en_reflexion()) return;
            ASSERT_NO_FATAL_FAILURE(jouer(choisir_coup(derniere_, hasard), "move " + std::to_string(essai)));
        }
        FAIL() << "no search on the user's time after eight moves";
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

    // The user presses the man on square s once, on purpose (the board is at the user's turn): the
    // press must act, by picking the man (which a second press puts down again) or by playing its
    // only move (which the computer answers).
    void presser_a_dessein(int s, const std::string& trace) {
        std::this_thread::sleep_until(derniere_pression_ + 600ms);
        const int n = derniere_.demi_coup;
        cliquer(display_, derniere_.cases[s]);
        derniere_pression_ = Horloge::now();
        bool joue = false;
        ASSERT_TRUE(lire_jusqu_a(
            [&](const std::string& l) {
                if (const auto a = lire_attente(l)) return a->choisie != 0;
                Coup c{};
                joue =
                    std::sscanf(l.c_str(), "coup %d %d %d %d", &c.n, &c.depart, &c.arrivee, &c.prises) == 4 &&
                    c.depart == s;
                return joue;
            },
            10s))
            << trace << ": the press on the man did nothing";
        if (joue) {
            ASSERT_TRUE(attendre_le_tour(n + 2)) << trace << ": no reply";
            return;
        }
        std::this_thread::sleep_until(derniere_pression_ + 600ms);
        cliquer(display_, derniere_.cases[s]);
        derniere_pression_ = Horloge::now();
        ASSERT_TRUE(lire_jusqu_a(
            [](const std::string& l) {
                const auto a = lire_attente(l);
                return a && a->choisie == 0;
            },
            10s))
            << trace << ": the man stays picked";
    }

    // Waits until the program waits for the user at half-move n exactly.
    bool attendre_le_demi_coup(int n) {
        return lire_jusqu_a([n](const std::string& l) {
            const auto a = lire_attente(l);
            return a && a->demi_coup == n;
        });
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
    ASSERT_NO_FATAL_FAILURE(commencer());
    choisir_niveau(1, 1);

    const double delais[] = {0.15, 0.5, 1.0};
    std::mt19937 hasard(12345);
    int prises_jouees = 0, joues = 0;
    // Twice a game the user picks a man that plays its only move on the pick, and leaves it there.
    // After the answer he presses the man again on purpose: three seconds later the first time,
    // right after going back and forward (F1, F2) the second. Only the next click of the move's own
    // gesture is a press the program drops: these act.
    int reprises = 0;
    for (int k = 0; k < c.coups; ++k) {
        const Attente avant = derniere_;
        if (avant.trait != 'B' || avant.choisie != 0) {
            ADD_FAILURE() << "move " << k << ": the user's turn is not clean (trait " << avant.trait
                          << ", piece picked " << avant.choisie << ")";
            break;
        }
        const Choix choix = choisir_coup(avant, hasard, reprises < 2);
        const bool laisse = reprises < 2 && choix.sur_le_choix;
        const double delai = delais[k % 3];
        const size_t depuis = lues_.size();
        // The user looks at the answer before his next move: two presses on one square closer than
        // the system's double-click time would make a double click of them.
        std::this_thread::sleep_until(derniere_pression_ + 600ms);
        auto clic = Horloge::now();
        cliquer(display_, avant.cases[choix.depart]);
        for (const int e : choix.etapes) {
            if (laisse) break;
            clic += std::chrono::duration_cast<Horloge::duration>(std::chrono::duration<double>(delai));
            std::this_thread::sleep_until(clic);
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
        if (laisse && coups_blancs_de(damier_de(derniere_.position), choix.arrivee) > 0) {
            const int n = derniere_.demi_coup;
            if (reprises == 0) {
                std::this_thread::sleep_for(3s);
            } else {
                xdotool(display_, {"key", "F1"});
                ASSERT_TRUE(attendre_le_demi_coup(n - 1)) << trace << ": F1 did not take the answer back";
                xdotool(display_, {"key", "F2"});
                ASSERT_TRUE(attendre_le_demi_coup(n)) << trace << ": F2 did not play it again";
            }
            presser_a_dessein(choix.arrivee, trace + (reprises == 0 ? ", pressed 3 s after the answer"
                                                                    : ", pressed after F1 F2"));
            if (HasFailure()) break;
            ++reprises;
        }
        // A game the user has no move left in ends the round.
        damier = damier_de(derniere_.position);
        if (lister_coups_legaux(BLANCS) == 0) break;
    }
    EXPECT_GE(joues, c.coups * 2 / 3) << "the game ended early";
    EXPECT_EQ(reprises, 2) << "a man played on its pick was not pressed again";
    RecordProperty("captures", prises_jouees);

    // A press while the computer searches its own move (level 5) stops the search ("Arrêt réflexion
    // par clic souris" is on) and does nothing else: the man pressed, a man with one move on the
    // board the user saw when he can, is neither picked nor moved after the answer.
    if (HasFailure()) return;
    choisir_niveau(5, 5);
    bool pendant = false;
    for (int essai = 0; essai < 3 && !pendant; ++essai) {
        const Attente avant = derniere_;
        const Choix choix = choisir_coup_a_chercher(avant, hasard);
        int homme = 0, coups_homme = 0;
        for (int s = 1; s <= 72; ++s) {
            const bool blanc = choix.apres[s] == PION_BLANC || choix.apres[s] == DAME_BLANCHE;
            if (!blanc || s == choix.arrivee) continue;
            const int n = coups_blancs_de(choix.apres, s);
            const auto rang = [](int m) { return m == 1 ? 2 : m > 1 ? 1 : 0; };
            if (homme == 0 || rang(n) > rang(coups_homme)) {
                homme = s;
                coups_homme = n;
            }
        }
        ASSERT_NE(homme, 0) << "White has no piece left";
        const std::string trace = std::string(c.nom) + ", press on " + std::to_string(homme) + " (" +
                                  std::to_string(coups_homme) + " moves) during the computer's search";
        std::this_thread::sleep_until(derniere_pression_ + 600ms);
        const size_t depuis = lues_.size();
        cliquer(display_, avant.cases[choix.depart]);
        for (const int e : choix.etapes) cliquer(display_, avant.cases[e]);
        ASSERT_TRUE(lire_jusqu_a([](const std::string& l) { return l.rfind("ordinateur", 0) == 0; }))
            << trace << ": the computer did not start";
        std::this_thread::sleep_for(300ms);
        lire_jusqu_a([](const std::string&) { return false; }, 0s);
        const size_t avant_pression = lues_.size();
        if (coups_lus(depuis).size() < 2) {
            cliquer(display_, avant.cases[homme]);
            derniere_pression_ = Horloge::now();
        }
        ASSERT_TRUE(attendre_le_tour(avant.demi_coup + 2)) << trace << ": no reply";
        // The press reached the search when the program took it before it recorded the answer.
        for (size_t i = avant_pression; i < lues_.size() && lues_[i].rfind("coup", 0) != 0; ++i)
            pendant = pendant || lues_[i].rfind("pression", 0) == 0;
        // What the press did, if anything, is in the trace a moment later.
        std::this_thread::sleep_for(1500ms);
        lire_jusqu_a([](const std::string&) { return false; }, 0s);
        if (pendant) {
            EXPECT_EQ(coups_lus(depuis).size(), 2u) << trace << ": a move followed the answer";
            EXPECT_EQ(derniere_.demi_coup, avant.demi_coup + 2) << trace;
            EXPECT_EQ(derniere_.choisie, 0) << trace << ": the press picked a piece after the answer";
        } else if (coups_lus(depuis).size() > 2) {
            // The search had ended: the press was a move of the user's, which is answered.
            ASSERT_TRUE(attendre_le_tour(avant.demi_coup + 4)) << trace << ": no reply";
        } else if (derniere_.choisie != 0) {
            std::this_thread::sleep_until(derniere_pression_ + 600ms);
            cliquer(display_, avant.cases[homme]);
            derniere_pression_ = Horloge::now();
            ASSERT_TRUE(lire_jusqu_a([](const std::string& l) {
                const auto a = lire_attente(l);
                return a && a->choisie == 0;
            })) << trace;
        }
    }
    ASSERT_TRUE(pendant) << "no press reached the computer's search";

    // A double click on a line of the move list while the computer thinks: the board goes to that
    // line and the computer waits there; nothing of the double click reaches the board. A move the
    // computer answered before the double click leaves the case for the next.
    if (HasFailure()) return;
    size_t depuis = 0;
    for (int essai = 0;; ++essai) {
        ASSERT_LT(essai, 5) << "the computer answered every move before the double click";
        const Attente avant = derniere_;
        const Choix choix = choisir_coup_a_chercher(avant, hasard);
        std::this_thread::sleep_until(derniere_pression_ + 600ms);
        depuis = lues_.size();
        cliquer(display_, avant.cases[choix.depart]);
        for (const int e : choix.etapes) cliquer(display_, avant.cases[e]);
        derniere_pression_ = Horloge::now();
        ASSERT_TRUE(lire_jusqu_a([](const std::string& l) { return l.rfind("ordinateur", 0) == 0; }));
        lire_jusqu_a([](const std::string&) { return false; }, 0s);
        if (coups_lus(depuis).size() > 1) {
            ASSERT_TRUE(attendre_le_tour(avant.demi_coup + 2)) << "no reply";
            continue;
        }
        depuis = lues_.size();
        // A line in view before the last ones: line i holds half-moves 2i + 1 and 2i + 2, and the
        // board goes to the first of them, where Black, the computer, is to move.
        std::vector<int> en_vue;
        for (size_t i = 0; i < avant.liste.size(); ++i)
            if (avant.liste[i].x >= 0) en_vue.push_back(static_cast<int>(i));
        ASSERT_GE(en_vue.size(), 4u);
        const int ligne = en_vue[en_vue.size() - 4];
        cliquer(display_, avant.liste[static_cast<size_t>(ligne)], 2);
        // The new move's line may scroll the list by one before the click lands. An answer that
        // came first (on a loaded machine, between the check above and the click) gives the move
        // to White on that line, or lets the click go by while the answer is shown: the case
        // waits for the next move.
        bool repondu = false;
        ASSERT_TRUE(lire_jusqu_a([&](const std::string& l) {
            repondu = l.rfind("coup ", 0) == 0;
            const auto a = lire_attente(l);
            return repondu || (a && (a->demi_coup == 2 * ligne + 1 || a->demi_coup == 2 * ligne + 3));
        })) << "the double click did not take the board to the line";
        if (repondu) {
            // The next try starts at the end of the record, where the list does not shrink under
            // its move.
            lire_jusqu_a([](const std::string&) { return false; }, 3s);
            const int fin = avant.demi_coup + 2;
            if (derniere_.demi_coup != fin) {
                xdotool(display_, {"key", "ctrl+F2"});
                ASSERT_TRUE(attendre_le_demi_coup(fin)) << "Ctrl+F2 did not take the board to the end";
            }
            continue;
        }
        break;
    }
    EXPECT_EQ(derniere_.choisie, 0);
    // The computer waits in the middle of the record: its search of the move is given up.
    std::this_thread::sleep_for(1s);
    lire_jusqu_a([](const std::string&) { return false; }, 0s);
    EXPECT_TRUE(coups_lus(depuis).empty()) << "a move was recorded after the double click";

    // Esc closes a dialog, and the game is as it was.
    xdotool(display_, {"key", "ctrl+o"});
    ASSERT_TRUE(attendre(
        [&] {
            return executer({"xdotool", "search", "--onlyvisible", "--name", "^Ouvrir"},
                            {"DISPLAY=" + display_}) == 0;
        },
        20s))
        << "the open dialog did not show";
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

// The arrival squares of White's moves from square s on the position shown (no capture due).
std::vector<int> arrivees_blancs(const Attente& a, int s) {
    damier = damier_de(a.position);
    const int n = lister_coups_legaux(BLANCS);
    std::vector<int> r;
    for (int i = 0; i < n && nb_prises_max == 0; ++i)
        if (listes_coups[1][i].depart == s) r.push_back(listes_coups[1][i].arrivee);
    return r;
}

// The user's own gestures outside the moves: a double click on a man, and the computer given both
// sides while it thinks on the user's time.
using ReelGestes = Reel;

// A double click on a man with two moves leaves it picked, as a person who double-clicks it means.
// Then, with the thinking on the user's time under way after the computer's answer, "Ordinateur
// contre ordinateur" (Ctrl+C) has the computer play at once, not once that search has ended.
TEST_P(ReelGestes, ADoubleClickPicksAManAndTheComputerGivenBothSidesPlaysAtOnce) {
    ASSERT_NO_FATAL_FAILURE(commencer());
    int homme = 0;
    for (int s = 1; s <= 72 && homme == 0; ++s)
        if (derniere_.position[static_cast<size_t>(s - 1)] - '0' == PION_BLANC &&
            arrivees_blancs(derniere_, s).size() == 2)
            homme = s;
    ASSERT_NE(homme, 0) << "no man with two moves";
    const std::vector<int> arrivees = arrivees_blancs(derniere_, homme);
    const size_t depuis = lues_.size();
    cliquer(display_, derniere_.cases[homme], 2);
    derniere_pression_ = Horloge::now();
    ASSERT_TRUE(lire_jusqu_a([](const std::string& l) {
        const auto a = lire_attente(l);
        return a && a->choisie != 0;
    })) << "the double click picked nothing";
    // Its second press, flagged double, reached the board and left the man where it was.
    ASSERT_TRUE(lire_jusqu_a([](const std::string& l) {
        return l.rfind("pression", 0) == 0 && l.find(" double") != std::string::npos;
    })) << "no double click reached the board";
    std::this_thread::sleep_for(1s);
    lire_tout();
    EXPECT_NE(derniere_.choisie, 0) << "the double click's second press put the man down";
    ASSERT_EQ(derniere_.demi_coup, 0) << "the double click played a move";
    ASSERT_TRUE(coups_lus(depuis).empty());

    // The man picked, its move is one press more.
    std::this_thread::sleep_until(derniere_pression_ + 600ms);
    cliquer(display_, derniere_.cases[arrivees[0]]);
    derniere_pression_ = Horloge::now();
    ASSERT_TRUE(attendre_le_tour(2)) << "no reply";
    const std::vector<Coup> joues = coups_lus(depuis);
    ASSERT_EQ(joues.size(), 2u);
    EXPECT_EQ(joues[0].depart, homme);
    EXPECT_EQ(joues[0].arrivee, arrivees[0]);

    // "Ordinateur contre ordinateur" while the engine thinks on the user's time, whose search has no
    // end of its own: it ends at once and the computer plays White's move.
    ASSERT_NO_FATAL_FAILURE(attendre_la_reflexion());
    const size_t avant = lues_.size();
    const int n = derniere_.demi_coup;
    xdotool(display_, {"key", "ctrl+c"});
    EXPECT_TRUE(lire_jusqu_a([](const std::string& l) { return l.rfind("reflexion_finie", 0) == 0; }, 5s))
        << "the search on the user's time went on";
    ASSERT_TRUE(lire_jusqu_a([&](const std::string&) { return coups_lus(avant).size() >= 2; }, 40s))
        << "the computer given both sides played " << coups_lus(avant).size() << " half-moves in 40 s";
    EXPECT_EQ(coups_lus(avant)[0].n, n + 1) << "the computer's first move is not White's";
    xdotool(display_, {"key", "ctrl+c"});
}

INSTANTIATE_TEST_SUITE_P(Plateaux, ReelGestes,
                         ::testing::Values(Cas{"Damier2D", "2d", "1366x768x24", 0},
                                           Cas{"Classique", "classique", "1024x768x24", 0}),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

// A game that has ended is not thought over: after a draw the program waits, idle, for a move or a
// new game. Four white kings against three black ones, resumed by the 3D board: a position whose
// search on the user's time has no end within minutes, and where White, ahead, has his draw offer
// taken.
using ReelFin = Reel;

TEST_P(ReelFin, AfterADrawTheProgramWaitsIdle) {
    ASSERT_NO_FATAL_FAILURE(commencer());
    ASSERT_EQ(derniere_.etat, 3);
    ASSERT_NO_FATAL_FAILURE(attendre_la_reflexion());
    ASSERT_GE(derniere_.nul.x, 0) << "no draw offer on the screen";
    // Three kings against one: the computer takes the user's offer.
    cliquer(display_, derniere_.nul);
    ASSERT_TRUE(lire_jusqu_a([](const std::string& l) {
        const auto a = lire_attente(l);
        return a && a->etat == 1;
    })) << "the draw offer was not taken";
    EXPECT_TRUE(lire_jusqu_a([](const std::string& l) { return l.rfind("reflexion_finie", 0) == 0; }, 5s))
        << "the search on the user's time went on after the draw";
    const size_t apres = lues_.size();
    const pid_t pid = programme_->pid();
    std::this_thread::sleep_for(500ms);
    const auto t0 = temps_processeur(pid);
    std::this_thread::sleep_for(3s);
    const double occupe = (temps_processeur(pid) - t0).count();
    EXPECT_LT(occupe, 0.3) << "the program worked " << occupe << " s of 3 s after the drawn game";
    lire_tout();
    for (size_t i = apres; i < lues_.size(); ++i)
        EXPECT_NE(lues_[i].rfind("reflexion ", 0), 0u) << "a search started after the draw";
}

INSTANTIATE_TEST_SUITE_P(Rois, ReelFin,
                         // Row by row from the top, six squares a row: the black kings on the
                         // top row, the white ones on the bottom row, Black to move.
                         ::testing::Values(Cas{"Classique", "classique", "1366x768x24", 0,
                                               "B.B..B"
                                               "......"
                                               "......"
                                               "......"
                                               "......"
                                               "......"
                                               "......"
                                               "......"
                                               "......"
                                               "......"
                                               "......"
                                               "WWWW.."}),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

INSTANTIATE_TEST_SUITE_P(Plateaux, Reel,
                         ::testing::Values(Cas{"Damier2D", "2d", "1366x768x24", 30},
                                           Cas{"Classique", "classique", "1024x768x24", 30}),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

} // namespace
