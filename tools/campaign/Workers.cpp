/*
 * Plays each match in a forked child process and brings the result back through a pipe.
 * `PlayMatches` keeps up to `jobs` children running, waits for any of them to end, and reports
 * results in the order of the plans. A child sends one fixed-size message and exits; if the parent
 * cannot read a whole message, it counts the match as crashed.
 */
#include "campaign/Workers.hpp"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace campaign {
namespace {

/// A result on its way through a pipe. It fits the pipe's buffer, so a worker can end before it is read.
struct Message {
    Tolvane::LevelMode mode;
    Outcome outcome;
    float seconds;
    UnitKinds enemiesMet;
    Figures figures;
    Lives lives;
    std::uint64_t fingerprint;
    // Stored inline, because a `std::string` would carry a pointer into the child's memory, which
    // means nothing to the parent.
    std::array<char, 1024> complaint{};
};
// POSIX writes up to `PIPE_BUF` bytes to a pipe in one piece, so a message does not arrive in
// fragments.
static_assert(sizeof(Message) <= PIPE_BUF);

struct Worker {
    std::size_t planIndex;
    int pipe;
};

int Checked(int answer, const char* call) {
    // `errno` has to be read here, before another call can overwrite it.
    if (answer < 0) throw std::system_error(errno, std::generic_category(), call);
    return answer;
}

// Runs in the child and must not return, or the child would carry on with the parent's loop and
// fork workers of its own.
[[noreturn]] void Work(const MatchPlan& plan, int pipe) {
    MatchResult result;
    try {
        result = PlayMatch(plan);
    } catch (const std::exception& error) {
        result.complaint = error.what();
    }
    Message message{result.mode,    result.outcome, result.seconds,    result.enemiesMet,
                    result.figures, result.lives,   result.fingerprint};
    // Cuts the text at 1023 characters. The array starts out zeroed, so the last byte still ends
    // the string.
    result.complaint.copy(message.complaint.data(), message.complaint.size() - 1);
    // `_Exit` skips the flushing of output buffers copied from the parent by the fork, which would
    // otherwise print their contents a second time.
    std::_Exit(write(pipe, &message, sizeof message) == sizeof message ? EXIT_SUCCESS : EXIT_FAILURE);
}

MatchResult Collect(int pipe, int status) {
    Message message{};
    // The child has ended and the parent has closed its own writing end, so an empty pipe reads as
    // zero bytes here instead of blocking.
    const bool isWhole = read(pipe, &message, sizeof message) == sizeof message;
    close(pipe);
    if (!isWhole) return {.complaint = fmt::format("the match crashed with status {}", status)};
    return {message.mode,    message.outcome, message.seconds,     message.enemiesMet,
            message.figures, message.lives,   message.fingerprint, message.complaint.data()};
}

}  // namespace

void PlayMatches(std::span<const MatchPlan> plans, unsigned jobs,
                 const std::function<void(const MatchPlan&, const MatchResult&)>& report) {
    std::vector<std::optional<MatchResult>> results(plans.size());
    std::map<pid_t, Worker> workers;
    std::size_t started = 0;
    std::size_t reported = 0;

    while (reported < plans.size()) {
        for (; started < plans.size() && workers.size() < jobs; ++started) {
            std::array<int, 2> ends{};
            Checked(pipe(ends.data()), "pipe");
            const pid_t child = Checked(fork(), "fork");
            if (child == 0) Work(plans[started], ends[1]);
            // Closed before the next fork, so that no later child inherits a writing end and keeps
            // this pipe open.
            close(ends[1]);
            workers[child] = {started, ends[0]};
        }

        int status = 0;
        if (const auto ended = workers.extract(Checked(wait(&status), "wait"))) {
            results[ended.mapped().planIndex] = Collect(ended.mapped().pipe, status);
        }
        // Children end in any order. If the third plan finishes first, its result waits in
        // `results` until the first two have been reported.
        for (; reported < plans.size() && results[reported]; ++reported) report(plans[reported], *results[reported]);
    }
}

}  // namespace campaign
