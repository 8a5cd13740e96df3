#include "engine/fichier_sur.h"

#include <cstdio>
#include <cstdlib>
#include <string>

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
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            f = ::fdopen(fd, "rb");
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
    if (::fstat(::fileno(f), &st) == 0 && static_cast<unsigned long long>(st.st_size) > limite) {
        std::fclose(f);
        return TLecture::TropGrande;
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

bool remplacer_fichier(const char* nom, const void* octets, size_t taille) {
    // A symbolic link stays a link: the file it names is the one replaced, beside itself. A link
    // to nothing is replaced like a missing file.
    std::string cible = nom;
    struct stat lien {};
    if (::lstat(nom, &lien) == 0 && S_ISLNK(lien.st_mode)) {
        if (char* vrai = ::realpath(nom, nullptr)) {
            cible = vrai;
            std::free(vrai);
        }
    }
    const char* chemin = cible.c_str();
    // The rename would replace a read-only file without a question, and root passes access():
    // the file's own write bits decide, as they would for a write in place.
    struct stat existant {};
    const bool existe = ::stat(chemin, &existant) == 0;
    if (existe &&
        (!S_ISREG(existant.st_mode) || (existant.st_mode & 0222) == 0 || ::access(chemin, W_OK) != 0))
        return false;

    std::string temporaire = std::string(chemin) + ".XXXXXX";
    const int fd = ::mkstemp(temporaire.data());
    if (fd < 0) return false;
    // mkstemp creates the file for its owner only: a replaced file keeps its mode, a new one gets
    // the usual permissions.
    mode_t mode;
    if (existe) {
        mode = existant.st_mode & 07777;
    } else {
        const mode_t masque = ::umask(0);
        ::umask(masque);
        mode = 0666 & ~masque;
    }
    ::fchmod(fd, mode);

    std::FILE* fichier = ::fdopen(fd, "wb");
    if (!fichier) {
        ::close(fd);
        ::unlink(temporaire.c_str());
        return false;
    }
    bool ok = std::fwrite(octets, 1, taille, fichier) == taille;
    ok = std::fflush(fichier) == 0 && ok;
    ok = ::fsync(::fileno(fichier)) == 0 && ok;
    ok = std::fclose(fichier) == 0 && ok;
    ok = ok && std::rename(temporaire.c_str(), chemin) == 0;
    if (!ok) ::unlink(temporaire.c_str());
    return ok;
}
