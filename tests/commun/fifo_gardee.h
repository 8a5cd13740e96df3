// A FIFO in a file's place. An open for reading would wait for a writer for good, and an open
// for writing for a reader: the guard plays the other end so that a test that reaches the fault
// still ends, and tells that it was reached.
// - As the writer (the default), it opens the FIFO as soon as someone holds it open for reading,
//   and closes it at once.
// - As the reader, it holds the FIFO open for reading for as long as it lives, so a writer's open
//   never waits.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

class FifoGardee {
public:
    enum class Joue { Ecrivain, Lecteur };

    explicit FifoGardee(std::string chemin, Joue joue = Joue::Ecrivain) : chemin_(std::move(chemin)) {
        if (::mkfifo(chemin_.c_str(), 0644) != 0) std::abort();
        if (joue == Joue::Lecteur) {
            // Opening for reading without waiting succeeds with no writer yet.
            lecteur_ = ::open(chemin_.c_str(), O_RDONLY | O_NONBLOCK);
            if (lecteur_ < 0) std::abort();
            return;
        }
        garde_ = std::thread([this] {
            while (!fin_) {
                // Only succeeds while a reader has the FIFO open.
                const int fd = ::open(chemin_.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ouverte_ = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~FifoGardee() {
        fin_ = true;
        if (garde_.joinable()) garde_.join();
        if (lecteur_ >= 0) ::close(lecteur_);
        ::unlink(chemin_.c_str());
    }
    FifoGardee(const FifoGardee&) = delete;
    FifoGardee& operator=(const FifoGardee&) = delete;

    // Whether anyone opened the FIFO at the other end from the guard's.
    bool ouverte() const {
        if (lecteur_ >= 0 && !ouverte_) {
            // A writer that holds the FIFO leaves nothing to read yet (EAGAIN rather than the end);
            // one that came and went leaves a hang-up; one that wrote leaves bytes.
            pollfd p{lecteur_, POLLIN, 0};
            char octet;
            const bool fini = ::poll(&p, 1, 0) == 1 && (p.revents & POLLHUP);
            const ssize_t n = ::read(lecteur_, &octet, 1);
            if (fini || n > 0 || (n < 0 && errno == EAGAIN)) ouverte_ = true;
        }
        return ouverte_;
    }

private:
    std::string chemin_;
    int lecteur_ = -1;
    std::atomic<bool> fin_{false};
    mutable std::atomic<bool> ouverte_{false};
    std::thread garde_;
};
