// A full disk for as long as it lives, without root: the process may write no file beyond a few
// bytes (the write fails with EFBIG, the signal that would end the process is ignored).
#pragma once
#include <csignal>

#include <sys/resource.h>

class DisquePlein {
public:
    explicit DisquePlein(rlim_t octets = 2000) {
        getrlimit(RLIMIT_FSIZE, &avant_);
        signal_avant_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = avant_;
        r.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~DisquePlein() {
        setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, signal_avant_);
    }
    DisquePlein(const DisquePlein&) = delete;
    DisquePlein& operator=(const DisquePlein&) = delete;

private:
    rlimit avant_{};
    void (*signal_avant_)(int) = nullptr;
};
