// What the readers take: regular files only, never waiting on a FIFO, and no more than their
// bound; what the writers leave: every file of a save whole, or none of them changed, and none of
// the temporaries a killed save left. The platform's file reader and writers are these.
#include "engine/apprentissage.h"
#include "engine/fichier_sur.h"
#include "engine/finales.h"
#include "engine/hachage.h"
#include "engine/host.h"
#include "tests/commun/disque_plein.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/fifo_gardee.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// While set, the process runs on a file system that takes no mode: fchmod fails.
std::atomic<bool> modes_refuses{false};
} // namespace

// Every fchmod of this program comes here rather than to the C library's.
extern "C" int fchmod(int fd, mode_t mode) noexcept {
    if (modes_refuses) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fchmod, fd, mode));
}

namespace {

std::vector<std::string> erreurs_fichier;
void noter_erreur_fichier(const char* message) {
    erreurs_fichier.push_back(message);
}

class FichierSur : public ::testing::Test {
protected:
    void SetUp() override {
        erreurs_fichier.clear();
        THoteMoteur h{};
        h.signaler_erreur = noter_erreur_fichier;
        installer_hote(h);
        std::ofstream(dossier / "texte.txt", std::ios::binary) << "douze octets";
        fs::create_symlink(dossier / "texte.txt", dossier / "lien.txt");
        fs::create_symlink("/dev/zero", dossier / "zero");
        fs::create_directories(dossier / "dossier");
    }
    void TearDown() override { installer_hote(hote_sans_fenetre()); }
    std::string chemin(const char* nom) const { return (dossier / nom).string(); }
    std::string contenu(const char* nom) const {
        std::string lu;
        lire_fichier_entier(chemin(nom).c_str(), 1 << 20, lu);
        return lu;
    }
    // The names in the folder, to see that no temporary stays.
    std::set<std::string> noms(const fs::path& ou) const {
        std::set<std::string> n;
        for (const auto& e : fs::directory_iterator(ou)) n.insert(e.path().filename().string());
        return n;
    }

    DossierTemporaire temporaire{"dalvor_fichier_sur"};
    fs::path dossier = temporaire.path;
};

TEST_F(FichierSur, OnlyRegularFilesAreOpenedAndWholeFilesStayWithinTheirBound) {
    FifoGardee fifo(chemin("fifo"));
    const struct {
        const char* nom;
        size_t limite;
        TLecture attendu;
        const char* lu;
    } cas[] = {
        {"texte.txt", 12, TLecture::Lue, "douze octets"}, {"lien.txt", 100, TLecture::Lue, "douze octets"},
        {"texte.txt", 11, TLecture::TropGrande, ""},      {"absent.txt", 100, TLecture::Illisible, ""},
        {"dossier", 100, TLecture::PasOrdinaire, ""},     {"zero", 100, TLecture::PasOrdinaire, ""},
        {"fifo", 100, TLecture::PasOrdinaire, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string octets = "ancien";
        EXPECT_EQ(lire_fichier_entier(chemin(c.nom).c_str(), c.limite, octets), c.attendu);
        EXPECT_EQ(octets, c.lu);
        TLecture etat = TLecture::Lue;
        std::FILE* f = ouvrir_en_lecture(chemin(c.nom).c_str(), &etat);
        EXPECT_EQ(f != nullptr, c.attendu == TLecture::Lue || c.attendu == TLecture::TropGrande);
        if (f) {
            std::fclose(f);
        } else {
            EXPECT_EQ(etat, c.attendu);
        }
    }
    EXPECT_FALSE(fifo.ouverte());
}

// A file reached through a symbolic link is replaced where it stands: the link stays a link, and
// the temporary is made beside the file, not beside the link.
TEST_F(FichierSur, AReplacedFileKeepsTheLinkThatNamesIt) {
    fs::create_directories(dossier / "ailleurs");
    std::ofstream(dossier / "ailleurs" / "partie.dam", std::ios::binary) << "ancienne";
    fs::create_symlink(dossier / "ailleurs" / "partie.dam", dossier / "partie.dam");
    ASSERT_TRUE(remplacer_fichier(chemin("partie.dam").c_str(), "nouvelle", 8));
    EXPECT_TRUE(fs::is_symlink(dossier / "partie.dam"));
    std::string lu;
    EXPECT_EQ(lire_fichier_entier(chemin("ailleurs/partie.dam").c_str(), 100, lu), TLecture::Lue);
    EXPECT_EQ(lu, "nouvelle");
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier / "ailleurs"), fs::directory_iterator()), 1);
    // A link to nothing is replaced like a missing file.
    fs::create_symlink(dossier / "ailleurs" / "absente.dam", dossier / "perdue.dam");
    ASSERT_TRUE(remplacer_fichier(chemin("perdue.dam").c_str(), "nouvelle", 8));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dossier / "perdue.dam")));
    EXPECT_EQ(contenu("perdue.dam"), "nouvelle");
}

// A name as long as the system takes is saved, new or standing: the temporary has a short name
// of its own, and none stays.
TEST_F(FichierSur, ANameAsLongAsTheSystemTakesIsSaved) {
    auto attendus = noms(dossier);
    for (size_t longueur : {249u, 255u}) {
        const std::string nom = std::string(longueur - 4, 'n') + ".dam";
        attendus.insert(nom);
        for (const char* texte : {"nouvelle", "suivante"}) {
            SCOPED_TRACE(std::to_string(longueur) + " bytes: " + texte);
            EXPECT_TRUE(remplacer_fichier(chemin(nom.c_str()).c_str(), texte, 8));
            EXPECT_EQ(contenu(nom.c_str()), texte);
        }
        std::string temporaire;
        const int fd = creer_temporaire(chemin(nom.c_str()), temporaire);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(fs::path(temporaire).parent_path(), dossier);
        if (fd >= 0) ::close(fd);
        fs::remove(temporaire);
    }
    EXPECT_EQ(noms(dossier), attendus);
}

// The files of one save take their places together: contents, modes and links as one file's
// replacement leaves them, and no temporary beside any.
TEST_F(FichierSur, ASetOfFilesIsReplacedWhole) {
    fs::create_directories(dossier / "ailleurs");
    std::ofstream(dossier / "ailleurs" / "partie_n.ouv", std::ios::binary) << "ancienne";
    fs::create_symlink(dossier / "ailleurs" / "partie_n.ouv", dossier / "partie_n.ouv");
    std::ofstream(dossier / "partie_b.ouv", std::ios::binary) << "ancienne";
    fs::permissions(dossier / "partie_b.ouv", fs::perms(0640));
    const auto avant = noms(dossier);
    const std::string b = chemin("partie_b.ouv"), n = chemin("partie_n.ouv"), poignee = chemin("partie.ovv");
    const TFichierEcrit fichiers[] = {
        {b.c_str(), "blancs", 6}, {n.c_str(), "noirs", 5}, {poignee.c_str(), "", 0}};
    const mode_t masque = ::umask(022);
    const bool ecrits = remplacer_fichiers(fichiers);
    ::umask(masque);
    ASSERT_TRUE(ecrits);
    EXPECT_EQ(contenu("partie_b.ouv"), "blancs");
    EXPECT_EQ(contenu("ailleurs/partie_n.ouv"), "noirs");
    EXPECT_TRUE(fs::exists(dossier / "partie.ovv"));
    EXPECT_EQ(fs::status(dossier / "partie_b.ouv").permissions(), fs::perms(0640));
    EXPECT_EQ(fs::status(dossier / "partie.ovv").permissions(), fs::perms(0644)) << "0666 under the umask";
    EXPECT_TRUE(fs::is_symlink(dossier / "partie_n.ouv"));
    auto apres = avant;
    apres.insert("partie.ovv");
    EXPECT_EQ(noms(dossier), apres);
    EXPECT_EQ(noms(dossier / "ailleurs"), std::set<std::string>{"partie_n.ouv"});
}

// A save that cannot be written whole, whichever of its files fails, changes none of them: the
// files written before the failure never take their places, and no temporary stays.
TEST_F(FichierSur, ASetThatCannotBeWrittenWholeChangesNoFile) {
    const std::string grand(10000, 'x');
    const struct {
        const char* nom;
        bool disque_plein;
        const char* dernier; // the last file of the save, the one that fails
    } cas[] = {
        {"a full disk", true, "partie_n.ouv"},
        {"a read-only file", false, "lecture_seule.ouv"},
        {"a folder in the place", false, "dossier"},
    };
    std::ofstream(dossier / "lecture_seule.ouv", std::ios::binary) << "ancienne";
    fs::permissions(dossier / "lecture_seule.ouv", fs::perms(0444));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::ofstream(dossier / "partie_b.ouv", std::ios::binary) << "ancienne";
        std::ofstream(dossier / "partie_n.ouv", std::ios::binary) << "ancienne";
        const auto avant = noms(dossier);
        const std::string b = chemin("partie_b.ouv"), poignee = chemin("partie.ovv"),
                          dernier = chemin(c.dernier);
        const TFichierEcrit fichiers[] = {{poignee.c_str(), "poignee", 7},
                                          {b.c_str(), "blancs", 6},
                                          {dernier.c_str(), grand.data(), grand.size()}};
        bool ecrit;
        {
            std::unique_ptr<DisquePlein> plein;
            if (c.disque_plein) plein = std::make_unique<DisquePlein>();
            ecrit = remplacer_fichiers(fichiers);
        }
        EXPECT_FALSE(ecrit);
        EXPECT_EQ(contenu("partie_b.ouv"), "ancienne");
        EXPECT_EQ(contenu("partie_n.ouv"), "ancienne");
        EXPECT_EQ(contenu("lecture_seule.ouv"), "ancienne");
        EXPECT_EQ(noms(dossier), avant) << "no handle and no temporary";
    }
}

// Why one file is not saved: what stands in its place refuses the save (the platform's "cannot
// create"), a disk that cannot take it makes it fail ("cannot write"). Either way the file stays
// as it was, nothing waits on a FIFO and no temporary stays; a temporary asked for is refused the
// same. A file system that takes no mode fails the save rather than leave the file for its
// owner only.
TEST_F(FichierSur, AFileThatCannotBeSavedStaysAndTellsWhy) {
    FifoGardee fifo(chemin("fifo.dam"));
    std::ofstream(dossier / "lecture_seule.dam", std::ios::binary) << "ancienne";
    fs::permissions(dossier / "lecture_seule.dam", fs::perms(0444));
    std::ofstream(dossier / "partie.dam", std::ios::binary) << "ancienne";
    fs::permissions(dossier / "partie.dam", fs::perms(0644));
    const std::string grand(10000, 'x');
    const struct {
        const char* nom;
        const char* cible;
        TEcriture raison;
        bool disque_plein = false, modes_refuses = false;
    } cas[] = {
        {"a read-only file", "lecture_seule.dam", TEcriture::Refusee},
        {"a folder in the place", "dossier", TEcriture::Refusee},
        {"a FIFO in the place", "fifo.dam", TEcriture::Refusee},
        {"a link to a device", "zero", TEcriture::Refusee},
        {"a missing folder", "absent/partie.dam", TEcriture::Echouee},
        {"a full disk", "partie.dam", TEcriture::Echouee, true},
        {"no mode taken", "partie.dam", TEcriture::Echouee, false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto avant = noms(dossier);
        TEcriture raison = TEcriture::Ecrite, raison_temporaire = TEcriture::Ecrite;
        bool ecrit;
        int fd;
        std::string temporaire = "ancien";
        {
            std::unique_ptr<DisquePlein> plein;
            if (c.disque_plein) plein = std::make_unique<DisquePlein>();
            modes_refuses = c.modes_refuses;
            ecrit = remplacer_fichier(chemin(c.cible).c_str(), grand.data(), grand.size(), &raison);
            fd = c.disque_plein ? -1 : creer_temporaire(chemin(c.cible), temporaire, &raison_temporaire);
            modes_refuses = false;
        }
        EXPECT_FALSE(ecrit);
        EXPECT_EQ(raison, c.raison);
        if (!c.disque_plein) {
            EXPECT_EQ(fd, -1);
            EXPECT_EQ(raison_temporaire, c.raison);
            EXPECT_EQ(temporaire, "");
        }
        EXPECT_TRUE(contenu("lecture_seule.dam") == "ancienne");
        EXPECT_TRUE(contenu("partie.dam") == "ancienne");
        EXPECT_EQ(fs::status(dossier / "partie.dam").permissions(), fs::perms(0644));
        EXPECT_EQ(noms(dossier), avant) << "no temporary";
    }
    EXPECT_FALSE(fifo.ouverte());
}

// A save removes from the folder it saves into the temporaries a killed save left there: regular
// files of this user, of no other name, under the program's own temporary name exactly and
// untouched for over a minute. A link is never followed, and nothing else is touched, in that
// folder or any other.
TEST_F(FichierSur, ASaveRemovesTheTemporariesAKilledSaveLeftAndNothingElse) {
    fs::create_directories(dossier / "ailleurs");
    const fs::path dehors = dossier / "ailleurs" / "dehors.dam";
    std::ofstream(dehors, std::ios::binary) << "dehors";
    const auto vieillir = [](const fs::path& p, int secondes) {
        const timespec t{std::time(nullptr) - secondes, 0};
        const timespec temps[2] = {t, t};
        ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), temps, AT_SYMLINK_NOFOLLOW), 0) << p;
    };
    vieillir(dehors, 3600);
    const auto fichier = [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "restes"; };
    const struct {
        const char* nom;
        std::function<void(const fs::path&)> faire;
        int age;
        bool retire;
    } cas[] = {
        {".dalvor.aB3xY9", fichier, 120, true},
        {".dalvor.000000", fichier, 3600, true},
        {".dalvor.rEcent", fichier, 10, false},
        {".dalvor.aB3xY", fichier, 120, false},
        {".dalvor.aB3xY90", fichier, 120, false},
        {".dalvor.aB3-Y9", fichier, 120, false},
        {"dalvor.aB3xY9", fichier, 120, false},
        {".dalvor.aB3xY9~", fichier, 120, false},
        {".dalvor.Lien01", [&](const fs::path& p) { fs::create_symlink(dehors, p); }, 120, false},
        {".dalvor.Meme01", [&](const fs::path& p) { fs::create_hard_link(dehors, p); }, 3600, false},
        {".dalvor.Doss01", [](const fs::path& p) { fs::create_directory(p); }, 120, false},
        {".dalvor.Fifo01", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, 120, false},
        // Only root can give a file to another user; any other runs the rows above alone.
        {::geteuid() == 0 ? ".dalvor.Autre1" : nullptr,
         [&](const fs::path& p) {
             fichier(p);
             ASSERT_EQ(::lchown(p.c_str(), 65534, 65534), 0);
         },
         120, false},
    };
    std::set<std::string> restants = noms(dossier);
    for (const auto& c : cas) {
        if (!c.nom) continue;
        c.faire(dossier / c.nom);
        vieillir(dossier / c.nom, c.age);
        if (!c.retire) restants.insert(c.nom);
    }
    const auto tous = noms(dossier);
    ASSERT_TRUE(remplacer_fichier(chemin("ailleurs/autre.dam").c_str(), "autre", 5));
    EXPECT_EQ(noms(dossier), tous) << "a save into another folder";
    ASSERT_TRUE(remplacer_fichier(chemin("partie.dam").c_str(), "nouvelle", 8));
    restants.insert("partie.dam");
    EXPECT_EQ(noms(dossier), restants);
    EXPECT_EQ(contenu("ailleurs/dehors.dam"), "dehors");
    EXPECT_EQ(noms(dossier / "ailleurs"), (std::set<std::string>{"autre.dam", "dehors.dam"}));
}

// Each reader of the engine, given a FIFO, a link to /dev/zero or a folder in its file's place,
// returns at once and takes nothing.
TEST_F(FichierSur, TheEngineReadersRefuseWhatIsNoFile) {
    FifoGardee fifo(chemin("fifo"));
    const struct {
        const char* lecteur;
        std::function<bool(const std::string&)> lire;
    } lecteurs[] = {
        {"lesson", [](const std::string& c) { return charger_lecons(c.c_str()); }},
        {"keys", [](const std::string& c) { return lire_fichier_cles(c.c_str()); }},
        {"endgame table",
         [this](const std::string& c) {
             const fs::path tables = dossier / "tables";
             fs::remove_all(tables);
             fs::create_directories(tables);
             fs::create_symlink(c, tables / "dod.bic");
             charger_bases_finales_depuis(tables.c_str());
             return bases_presentes[0] != 0;
         }},
    };
    for (const auto& l : lecteurs)
        for (const char* nom : {"fifo", "zero", "dossier"}) {
            SCOPED_TRACE(std::string(l.lecteur) + " from " + nom);
            EXPECT_FALSE(l.lire(chemin(nom)));
        }
    EXPECT_FALSE(fifo.ouverte());
}

} // namespace
