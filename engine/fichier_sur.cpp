#include "engine/fichier_sur.h"

#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool remplacer_fichier(const char* chemin, const void* octets, size_t taille) {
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
