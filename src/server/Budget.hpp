#pragma once

#include <cstddef>

namespace server {

/// The bytes that the whole server keeps waiting: half-read frames, unsent ones and held ones.
struct Budget {
    static constexpr std::size_t kTotal = 96 << 20;
    /// What one buffer may hold even when the total is spent, so that hoarders cannot starve honest players.
    static constexpr std::size_t kAlwaysAllowed = 16 << 10;

    std::size_t used = 0;
};

/// One buffer's part of the budget.
class Claim {
public:
    Claim(Budget& budget, std::size_t limit) : budget_(budget), limit_(limit) {}
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    ~Claim() { budget_.used -= bytes_; }

    /// Answers false, and changes nothing, when the buffer may not grow to that size.
    bool Resize(std::size_t bytes) {
        const std::size_t total = budget_.used - bytes_ + bytes;
        const bool overspends = total > Budget::kTotal && bytes > Budget::kAlwaysAllowed;
        if (bytes > bytes_ && (bytes > limit_ || overspends)) return false;
        budget_.used = total;
        bytes_ = bytes;
        return true;
    }

private:
    Budget& budget_;
    std::size_t limit_;
    std::size_t bytes_ = 0;
};

}  // namespace server
