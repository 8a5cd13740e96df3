// Files read and written safely. Every reader of the program opens its file through here, so
// that a FIFO, a device or a folder in a file's place is refused at once instead of holding the
// window for good, and every whole-file reader states the most it takes. Every writer of a file
// that may stand already replaces it whole or not at all, so that a full disk, a crash or a
// refused write never leaves a broken file in its place. A save of several files writes them all
// before it replaces any, so that a full disk or a refused file changes none of them; only a
// rename failing after others (a disk that fails, a folder taken away meanwhile) leaves some new
// and some old.
#pragma once
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>

// Why a file was not read.
enum class TLecture {
    Lue,
    Illisible,    // missing, not allowed, or a read error
    PasOrdinaire, // a FIFO, a device, a socket or a folder (also behind a symbolic link)
    TropGrande,   // longer than the reader takes
};

// Opens chemin for binary reading when it is a regular file (or a symbolic link to one), without
// ever waiting on it. nullptr otherwise, with the reason in *etat when given.
std::FILE* ouvrir_en_lecture(const char* chemin, TLecture* etat = nullptr);

// The whole of a regular file of at most `limite` bytes into octets (emptied on any failure).
TLecture lire_fichier_entier(const char* chemin, size_t limite, std::string& octets);

// Why a file was not written.
enum class TEcriture {
    Ecrite,
    Refusee, // no regular file stands there (a folder, a FIFO, a device), or it stands read-only
    Echouee, // no temporary could be made beside it, or the bytes did not reach the disk whole
};

// The file that a save to chemin replaces: the one a symbolic link names (the link stays), else
// chemin itself. A link to nothing is replaced like a missing file.
std::string fichier_remplace(const char* chemin);

// Opens for writing a new file in the folder of cible (a name fichier_remplace gave), under a
// short name of its own (cible's name with a suffix could pass the system's limit on a name) and
// with the mode cible would have: its own when it stands, else 0666 under the umask. Returns its
// descriptor, or -1, nothing left behind and the reason in *etat when given. The program's own
// temporaries that a killed save left in that folder over a minute ago are removed first.
int creer_temporaire(const std::string& cible, std::string& temporaire, TEcriture* etat = nullptr);

// One file of a save: where it goes and its whole new content.
struct TFichierEcrit {
    const char* chemin;
    const void* octets;
    size_t taille;
};

// Writes every file of one save beside its target under a temporary name, and puts them all in
// their places only once every one is written, synced and closed and every target has been
// looked at again: a save that fails before the renames (a full disk, a file that stands
// read-only) leaves every target as it was, with the reason in *etat when given. The renames
// come in the order of the list: should one fail, which only a failing disk or a folder changed
// under the save makes happen, the files before it in the list are new, it and those after it
// stay as they were, and false is returned. No temporary stays behind. A file that stands
// read-only is kept, whoever runs the program; a replaced file keeps its permissions and a new one
// gets the usual ones (0666 under the umask); a symbolic link stays, and the file it names is
// replaced. A target named twice takes the later content.
bool remplacer_fichiers(std::span<const TFichierEcrit> fichiers, TEcriture* etat = nullptr);

// The same for a save of one file.
bool remplacer_fichier(const char* chemin, const void* octets, size_t taille, TEcriture* etat = nullptr);

// For a writer that writes its own file (a printer): puts in cible's place (a name
// fichier_remplace gave) the temporary that creer_temporaire made for it, once its writer has
// closed it, as a save of one file would. Its bytes are synced, and cible is looked at again, as
// such a writer takes its time; when either fails the temporary is removed and cible stays as it
// was, with the reason in *etat when given.
bool remplacer_par_temporaire(const std::string& temporaire, const std::string& cible,
                              TEcriture* etat = nullptr);
