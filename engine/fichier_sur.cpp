#include "engine/fichier_sur.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::FILE* ouvrir_en_lecture(const char* chemin, TLecture* etat) {
    TLecture e = TLecture::Illisible;
    std::FILE* f = nullptr;
    struct stat avant {};
    // The type is looked at before any open: opening a FIFO waits for a writer, and opening a
    // device may act on it. The open itself does not wait either, should the name change meanwhile.
    if (::stat(chemin, &avant) == 0 && !S_ISREG(avant.st_mode)) {
        e = TLecture::PasOrdinaire;
    } else if (const int fd = ::open(chemin, O_RDONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) {
        struct stat ouvert {};
        if (::fstat(fd, &ouvert) != 0) {
            ::close(fd);
        } else if (!S_ISREG(ouvert.st_mode)) {
            e = TLecture::PasOrdinaire;
            ::close(fd);
        } else {
            // Reads of a regular file never wait; the flag only goes for the readers' sake.
            const int drapeaux = ::fcntl(fd, F_GETFL);
            if (drapeaux >= 0 && ::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK) == 0) f = ::fdopen(fd, "rb");
            if (f)
                e = TLecture::Lue;
            else
                ::close(fd);
        }
    }
    if (etat) *etat = e;
    return f;
}

TLecture lire_fichier_entier(const char* chemin, size_t limite, std::string& octets) {
    octets.clear();
    TLecture etat;
    std::FILE* f = ouvrir_en_lecture(chemin, &etat);
    if (!f) return etat;
    struct stat st {};
    const bool mesure = ::fstat(::fileno(f), &st) == 0;
    if (!mesure || static_cast<unsigned long long>(st.st_size) > limite) {
        std::fclose(f);
        return mesure ? TLecture::TropGrande : TLecture::Illisible;
    }
    // Read to one byte past the bound: a file that grew since is refused as well.
    char tampon[65536];
    while (octets.size() <= limite) {
        const size_t n = std::fread(tampon, 1, sizeof tampon, f);
        if (n == 0) break;
        octets.append(tampon, n);
    }
    const bool erreur = std::ferror(f) != 0;
    std::fclose(f);
    if (erreur || octets.size() > limite) {
        const TLecture r = erreur ? TLecture::Illisible : TLecture::TropGrande;
        octets.clear();
        return r;
    }
    return TLecture::Lue;
}

namespace {

// The program's temporaries: the prefix, then the six letters and digits mkstemp puts in place
// of its X's.
constexpr char PREFIXE_TEMPORAIRE[] = ".dalvor.";
constexpr size_t LONGUEUR_PREFIXE = sizeof PREFIXE_TEMPORAIRE - 1;
constexpr char MODELE_TEMPORAIRE[] = ".dalvor.XXXXXX";
constexpr size_t LETTRES_TEMPORAIRE = sizeof MODELE_TEMPORAIRE - sizeof PREFIXE_TEMPORAIRE;
// A save writes its temporary in a moment: one left untouched this long belongs to a save that
// was killed before it could remove it.
constexpr time_t AGE_TEMPORAIRE_ABANDONNE = 60;

bool lettre_de_temporaire(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool nom_de_temporaire(const char* nom) {
    if (std::strncmp(nom, PREFIXE_TEMPORAIRE, LONGUEUR_PREFIXE) != 0) return false;
    for (size_t i = 0; i < LETTRES_TEMPORAIRE; ++i)
        if (!lettre_de_temporaire(nom[LONGUEUR_PREFIXE + i])) return false;
    return nom[LONGUEUR_PREFIXE + LETTRES_TEMPORAIRE] == '\0';
}

// Removes from the folder the temporaries a killed save left: entries of the program's own name
// that are regular files of this user with no other name, untouched for over a minute. A link
// is never followed, and nothing else is touched.
void retirer_temporaires_abandonnes(const std::string& dossier) {
    DIR* d = ::opendir(dossier.empty() ? "." : dossier.c_str());
    if (!d) return;
    const int fd = ::dirfd(d);
    const uid_t utilisateur = ::geteuid();
    const time_t maintenant = std::time(nullptr);
    while (const dirent* e = fd >= 0 ? ::readdir(d) : nullptr) {
        if (!nom_de_temporaire(e->d_name)) continue;
        struct stat st {};
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != utilisateur || st.st_nlink != 1) continue;
        if (maintenant - st.st_mtime <= AGE_TEMPORAIRE_ABANDONNE) continue;
        ::unlinkat(fd, e->d_name, 0);
    }
    ::closedir(d);
}

// Whether a save may put a new file in cible's place: none stands there, or a regular file that
// may be written. The rename would replace a read-only file without a question, and root passes
// access(): the file's own write bits decide, as they would for a write in place.
bool remplacable(const std::string& cible, struct stat& existant, bool& existe) {
    existe = ::stat(cible.c_str(), &existant) == 0;
    return !existe || (S_ISREG(existant.st_mode) && (existant.st_mode & 0222) != 0 &&
                       ::access(cible.c_str(), W_OK) == 0);
}

// A file of the save written beside its target, waiting to take its place.
struct TTemporaire {
    std::string cible, nom;
};

// Puts every temporary, each whole on the disk, in its target's place. The targets are looked at
// again first, as a file may have turned read-only or been replaced by a folder or a FIFO since
// its temporary was made: then no target changes. A rename that fails after others leaves the
// targets before it new and the others old. No temporary stays.
bool mettre_en_place(std::span<const TTemporaire> prets, TEcriture& etat) {
    bool ok = true;
    for (const TTemporaire& t : prets) {
        struct stat existant {};
        bool existe = false;
        if (!remplacable(t.cible, existant, existe)) ok = false;
    }
    etat = ok ? TEcriture::Ecrite : TEcriture::Refusee;
    for (const TTemporaire& t : prets) {
        if (ok && std::rename(t.nom.c_str(), t.cible.c_str()) == 0) continue;
        if (ok) etat = TEcriture::Echouee;
        ok = false;
        ::unlink(t.nom.c_str());
    }
    return ok;
}

// Writes the bytes to a new file beside the target, with the mode the target would have.
// False, nothing left behind and the reason in etat, when any step fails.
bool ecrire_temporaire(const TFichierEcrit& f, TTemporaire& t, TEcriture& etat) {
    t.cible = fichier_remplace(f.chemin);
    const int fd = creer_temporaire(t.cible, t.nom, &etat);
    if (fd < 0) return false;
    std::FILE* fichier = ::fdopen(fd, "wb");
    if (!fichier) {
        ::close(fd);
        ::unlink(t.nom.c_str());
        etat = TEcriture::Echouee;
        return false;
    }
    bool ok = std::fwrite(f.octets, 1, f.taille, fichier) == f.taille;
    ok = std::fflush(fichier) == 0 && ok;
    ok = ::fsync(::fileno(fichier)) == 0 && ok;
    ok = std::fclose(fichier) == 0 && ok;
    if (!ok) {
        ::unlink(t.nom.c_str());
        etat = TEcriture::Echouee;
    }
    return ok;
}

} // namespace

std::string fichier_remplace(const char* chemin) {
    struct stat lien {};
    if (::lstat(chemin, &lien) == 0 && S_ISLNK(lien.st_mode)) {
        if (char* vrai = ::realpath(chemin, nullptr)) {
            std::string cible = vrai;
            std::free(vrai);
            return cible;
        }
    }
    return chemin;
}

int creer_temporaire(const std::string& cible, std::string& temporaire, TEcriture* etat) {
    TEcriture e = TEcriture::Refusee;
    int fd = -1;
    struct stat existant {};
    bool existe = false;
    if (remplacable(cible, existant, existe)) {
        e = TEcriture::Echouee;
        const size_t barre = cible.rfind('/');
        const std::string dossier = barre == std::string::npos ? std::string() : cible.substr(0, barre + 1);
        retirer_temporaires_abandonnes(dossier);
        temporaire = dossier + MODELE_TEMPORAIRE;
        fd = ::mkstemp(temporaire.data());
        if (fd >= 0) {
            // mkstemp creates the file for its owner only: a replaced file keeps its mode, a new
            // one gets the usual permissions.
            mode_t mode;
            if (existe) {
                mode = existant.st_mode & 07777;
            } else {
                const mode_t masque = ::umask(0);
                ::umask(masque);
                mode = 0666 & ~masque;
            }
            if (::fchmod(fd, mode) == 0) {
                e = TEcriture::Ecrite;
            } else {
                ::close(fd);
                ::unlink(temporaire.c_str());
                fd = -1;
            }
        }
    }
    if (fd < 0) temporaire.clear();
    if (etat) *etat = e;
    return fd;
}

bool remplacer_fichiers(std::span<const TFichierEcrit> fichiers, TEcriture* etat) {
    TEcriture e = TEcriture::Ecrite;
    std::vector<TTemporaire> prets;
    prets.reserve(fichiers.size());
    for (const TFichierEcrit& f : fichiers) {
        TTemporaire t;
        if (!ecrire_temporaire(f, t, e)) {
            for (const TTemporaire& p : prets) ::unlink(p.nom.c_str());
            if (etat) *etat = e;
            return false;
        }
        prets.push_back(std::move(t));
    }
    // Every file is whole on the disk: only the renames are left, each within the folder its
    // temporary was just made in.
    const bool ok = mettre_en_place(prets, e);
    if (etat) *etat = e;
    return ok;
}

bool remplacer_par_temporaire(const std::string& temporaire, const std::string& cible, TEcriture* etat) {
    TEcriture e = TEcriture::Echouee;
    bool ok = false;
    // Its writer closed it without a word on the disk's answer: the sync says whether it is whole.
    if (const int fd = ::open(temporaire.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        ok = ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
    }
    const TTemporaire t{cible, temporaire};
    if (ok)
        ok = mettre_en_place({&t, 1}, e);
    else
        ::unlink(temporaire.c_str());
    if (etat) *etat = e;
    return ok;
}

bool remplacer_fichier(const char* chemin, const void* octets, size_t taille, TEcriture* etat) {
    const TFichierEcrit f{chemin, octets, taille};
    return remplacer_fichiers({&f, 1}, etat);
}
