#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace relay_bench {

/// A relay in a process of its own, so that its processor time and memory can be told from the players'.
class RelayProcess {
public:
    /// Returns once the program has printed the port that it listens on.
    explicit RelayProcess(std::vector<std::string> command);
    RelayProcess(const RelayProcess&) = delete;
    RelayProcess& operator=(const RelayProcess&) = delete;
    ~RelayProcess();

    int GetPort() const { return port_; }
    double GetCpuSeconds() const;
    double GetPeakMebibytes() const;

private:
    pid_t pid_ = 0;
    int port_ = 0;
    std::FILE* output_ = nullptr;
    std::thread drain_;
};

}  // namespace relay_bench
