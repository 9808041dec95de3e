/*
 * Drops the soft file-size limit to zero and restores it on destruction.
 */
#pragma once

#include <sys/resource.h>

#include <csignal>

/// No file of this process can grow while this lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &earlier_);
        // Keeps the hard limit, since an unprivileged process could not raise it again.
        const rlimit nothing{0, earlier_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &earlier_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit earlier_{};
    // Ignored, the signal no longer ends the process; writes fail with EFBIG.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};
