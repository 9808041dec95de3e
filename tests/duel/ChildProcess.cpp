/*
 * Forks and executes a program with one end of a socket pair as both its input and output, and
 * talks to it over the other end. ReadLine keeps what arrived beyond a line in `unread_` for the
 * next call. End reaps the program and sets `pid_` to 0, so a later End or the destructor does not
 * signal it again.
 */
#include "duel/ChildProcess.hpp"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <utility>

ChildProcess::ChildProcess(std::vector<std::string> command) {
    command.front() = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command.front());
    // The extra last element stays null, which is how execv finds the end of the list.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t index = 0; index < command.size(); ++index) arguments[index] = command[index].data();

    // A socket instead of pipes, since only that can be written to without a signal when the program has died.
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throw std::runtime_error("Cannot start " + command.front());
    }
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("Cannot start " + command.front());
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        close_range(STDERR_FILENO + 1, ~0U, 0);
        execv(arguments.front(), arguments.data());
        _exit(127);
    }
    // While this copy stayed open, reading would never meet the end of the stream after the
    // program's death.
    close(ends[1]);
    socket_ = ends[0];
}

ChildProcess::~ChildProcess() {
    if (IsRunning()) End(SIGKILL);
    close(socket_);
}

void ChildProcess::Write(std::string_view text) const { send(socket_, text.data(), text.size(), MSG_NOSIGNAL); }

std::optional<std::string> ChildProcess::ReadLine() {
    std::size_t end = 0;
    while ((end = unread_.find('\n')) == std::string::npos) {
        std::array<char, 4096> chunk{};
        const ssize_t size = read(socket_, chunk.data(), chunk.size());
        if (size <= 0) return std::nullopt;
        unread_.append(chunk.data(), size);
    }
    std::string line = unread_.substr(0, end);
    unread_.erase(0, end + 1);
    return line;
}

bool ChildProcess::End(int signal) {
    if (!IsRunning()) return false;
    kill(pid_, signal);
    // Closes only the sending side, so the program's last output can still be read; draining it
    // keeps the program from blocking on a full socket before it exits.
    shutdown(socket_, SHUT_WR);
    while (ReadLine()) continue;
    int status = 0;
    waitpid(std::exchange(pid_, 0), &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
