#include "tools/commun/ouvriers.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

namespace {

// A worker sends each result as a frame: the task, the length (ECHEC for a task that threw),
// then the bytes.
constexpr uint64_t ECHEC = UINT64_MAX;

bool tout_ecrire(int fd, const void* octets, size_t taille) {
    const auto* p = static_cast<const char*>(octets);
    size_t total = 0;
    while (total < taille) {
        const ssize_t k = write(fd, p + total, taille - total);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        total += static_cast<size_t>(k);
    }
    return true;
}

bool envoyer(int fd, uint64_t k, const std::string* resultat) {
    const uint64_t entete[2] = {k, resultat ? resultat->size() : ECHEC};
    return tout_ecrire(fd, entete, sizeof entete) &&
           (!resultat || tout_ecrire(fd, resultat->data(), resultat->size()));
}

struct TOuvrier {
    int resultats = -1;    // read end of the results
    int commande = -1;     // write end of the go-aheads (alternating workers only)
    size_t suivante;       // the next task of this worker
    size_t pas;            // between its tasks
    bool en_cours = false; // task `suivante` has been started and has not answered
    std::string recu;
};

// Frames complete in w.recu, each handed on; what is left is the start of the next.
template <class F> void lire_trames(TOuvrier& w, F&& trame) {
    size_t lu = 0;
    while (w.recu.size() - lu >= 2 * sizeof(uint64_t)) {
        uint64_t entete[2];
        std::memcpy(entete, w.recu.data() + lu, sizeof entete);
        const size_t taille = entete[1] == ECHEC ? 0 : entete[1];
        if (w.recu.size() - lu - sizeof entete < taille) break;
        if (entete[1] == ECHEC)
            trame(entete[0], std::optional<std::string>());
        else
            trame(entete[0], std::optional<std::string>(w.recu.substr(lu + sizeof entete, taille)));
        lu += sizeof entete + taille;
    }
    w.recu.erase(0, lu);
}

} // namespace

std::vector<std::optional<std::string>>
repartir(size_t n, int processus, const std::function<std::string(size_t)>& travail,
         const std::function<bool(size_t, const std::optional<std::string>&)>& fait, TProcessus mode) {
    std::vector<std::optional<std::string>> resultats(n);
    processus = std::max(1, processus);
    const bool alternance = mode == TProcessus::EnAlternance;
    // A go-ahead to a worker that has died must not end the caller.
    struct sigaction ignorer {
    }, avant{};
    ignorer.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignorer, &avant);

    std::map<pid_t, TOuvrier> ouvriers;
    size_t prochaine = 0; // ParTache: the next task to start; EnAlternance: the next worker
    bool suite = true;
    auto finir = [&](size_t k, std::optional<std::string> r) {
        resultats[k] = std::move(r);
        if (fait && !fait(k, resultats[k])) suite = false;
    };
    auto lancer = [&](size_t premiere, size_t pas) {
        int r[2], c[2] = {-1, -1};
        if (pipe(r) != 0) return false;
        if (alternance && pipe(c) != 0) {
            close(r[0]);
            close(r[1]);
            return false;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(r[0]);
            if (alternance) close(c[1]);
            // The other workers' pipes are theirs: a copy held here would keep them from ending.
            for (const auto& [autre, o] : ouvriers) {
                close(o.resultats);
                if (o.commande >= 0) close(o.commande);
            }
            for (size_t k = premiere; k < n; k += pas) {
                char go = 0;
                if (alternance && read(c[0], &go, 1) != 1) break;
                std::optional<std::string> resultat;
                try {
                    resultat = travail(k);
                } catch (...) {
                }
                if (!envoyer(r[1], k, resultat ? &*resultat : nullptr)) _exit(1);
            }
            _exit(0);
        }
        close(r[1]);
        if (alternance) close(c[0]);
        if (pid < 0) {
            close(r[0]);
            if (alternance) close(c[1]);
            return false;
        }
        TOuvrier w{r[0], alternance ? c[1] : -1, premiere, pas, true, {}};
        if (alternance && !tout_ecrire(w.commande, "g", 1)) w.en_cours = false;
        ouvriers[pid] = std::move(w);
        return true;
    };

    for (;;) {
        if (alternance) {
            while (prochaine < std::min<size_t>(n, processus)) {
                const size_t w = prochaine++;
                if (!lancer(w, processus)) finir(w, std::nullopt);
            }
        } else {
            while (suite && prochaine < n && static_cast<int>(ouvriers.size()) < processus) {
                const size_t k = prochaine++;
                if (!lancer(k, n)) finir(k, std::nullopt);
            }
        }
        if (ouvriers.empty()) break;

        // Read as the results come: a long one would fill its pipe before the task could end.
        std::vector<pollfd> attente;
        std::vector<pid_t> pids;
        for (const auto& [pid, w] : ouvriers) {
            attente.push_back({w.resultats, POLLIN, 0});
            pids.push_back(pid);
        }
        if (poll(attente.data(), attente.size(), -1) < 0) {
            if (errno == EINTR) continue;
            // Nothing more can be heard from them: their tasks failed.
            for (auto& [pid, w] : ouvriers) {
                kill(pid, SIGKILL);
                close(w.resultats);
                if (w.commande >= 0) close(w.commande);
                while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
                }
                if (w.en_cours) finir(w.suivante, std::nullopt);
            }
            break;
        }
        for (size_t i = 0; i < attente.size(); ++i) {
            if (attente[i].revents == 0) continue;
            TOuvrier& w = ouvriers[pids[i]];
            char tampon[65536];
            const ssize_t lu = read(w.resultats, tampon, sizeof tampon);
            if (lu < 0 && errno == EINTR) continue;
            if (lu > 0) {
                w.recu.append(tampon, static_cast<size_t>(lu));
                lire_trames(w, [&](uint64_t k, std::optional<std::string> r) {
                    if (!w.en_cours || k != w.suivante) return;
                    finir(k, std::move(r));
                    w.suivante += w.pas;
                    w.en_cours = false;
                    if (!alternance || w.suivante >= n || !suite) {
                        if (w.commande >= 0) close(w.commande);
                        w.commande = -1;
                    } else if (tout_ecrire(w.commande, "g", 1)) {
                        w.en_cours = true;
                    }
                });
                continue;
            }
            // The worker has ended: a task it had begun and not answered failed.
            close(w.resultats);
            if (w.commande >= 0) close(w.commande);
            while (waitpid(pids[i], nullptr, 0) < 0 && errno == EINTR) {
            }
            const bool echec = w.en_cours;
            const size_t k = w.suivante;
            ouvriers.erase(pids[i]);
            if (echec) finir(k, std::nullopt);
        }
    }
    sigaction(SIGPIPE, &avant, nullptr);
    return resultats;
}
