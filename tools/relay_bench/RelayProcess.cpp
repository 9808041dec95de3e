/*
 * Runs a program as a child with its output on a pipe, learns its port from the first line, and
 * reads its processor time and peak memory from the system until the destructor ends it.
 */
#include "relay_bench/RelayProcess.hpp"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <fstream>

namespace relay_bench {

RelayProcess::RelayProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    // execv needs a null after the last argument.
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("Cannot start " + command.front());
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("Cannot start " + command.front());
    if (pid_ == 0) {
        // The kernel kills the child if the thread that forked it ends, so no relay is left
        // behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        execv(arguments.front(), arguments.data());
        // Reached only if execv fails; the parent then finds the pipe at its end.
        _exit(127);
    }
    // With this copy open, the pipe would never end, even after the child's death.
    close(ends[1]);
    output_ = fdopen(ends[0], "r");

    std::array<char, 256> line{};
    if (!std::fgets(line.data(), line.size(), output_) || !std::strrchr(line.data(), ':')) {
        throw std::runtime_error(command.front() + " did not start");
    }
    port_ = std::stoi(std::strrchr(line.data(), ':') + 1);
    // Its log must go somewhere, or it would stop at a full pipe.
    drain_ = std::thread([this] {
        while (std::fgetc(output_) != EOF) continue;
    });
}

RelayProcess::~RelayProcess() {
    // The order matters: the child's exit ends the pipe, which ends the draining thread, and only
    // then may the stream be closed.
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    drain_.join();
    std::fclose(output_);
}

double RelayProcess::GetCpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(pid_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("The relay has gone");
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double RelayProcess::GetPeakMebibytes() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    // Stays 0 if the entry is not found.
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

}  // namespace relay_bench
