#pragma once

#include <optional>
#include <string>
#include <vector>

/// One of the project's programs, spoken to through its standard input and output. It ends with this object, or with
/// the test's process.
class ChildProcess {
public:
    /// `command` starts with the name of a program that lies beside the test's own.
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool IsRunning() const { return pid_ > 0; }
    void Write(std::string_view text) const;
    /// Nothing once the program has ended.
    std::optional<std::string> ReadLine();

    /// Sends `signal`, unless it is 0, closes the program's input, and answers whether it then exits with success.
    bool End(int signal = 0);

private:
    int pid_ = 0;
    int socket_ = -1;
    std::string unread_;
};
