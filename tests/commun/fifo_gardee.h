// A FIFO in a file's place. A reader that opens it would wait for a writer for good; the guard
// plays that writer as soon as someone holds the FIFO open for reading (and closes it at once), so
// a test that reaches the fault still ends, and tells that it was reached.
#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

class FifoGardee {
public:
    explicit FifoGardee(std::string chemin) : chemin_(std::move(chemin)) {
        if (::mkfifo(chemin_.c_str(), 0644) != 0) std::abort();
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
        garde_.join();
        ::unlink(chemin_.c_str());
    }
    FifoGardee(const FifoGardee&) = delete;
    FifoGardee& operator=(const FifoGardee&) = delete;

    // Whether anyone opened the FIFO for reading.
    bool ouverte() const { return ouverte_; }

private:
    std::string chemin_;
    std::atomic<bool> fin_{false}, ouverte_{false};
    std::thread garde_;
};
