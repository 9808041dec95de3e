#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

/// The bytes that the whole server keeps waiting: half-read frames, unsent ones and held ones.
struct Budget {
    static constexpr std::size_t kDefaultTotal = 96 << 20;
    /// What one buffer may hold even when the total is spent, so that hoarders cannot starve honest players.
    static constexpr std::size_t kAlwaysAllowed = 16 << 10;

    std::size_t total = kDefaultTotal;
    std::size_t used = 0;

    /// Why a peer whose `what` found no room is dropped, as the log puts it after "it".
    std::string DescribeShortage(std::string_view what) const {
        return fmt::format("found no room for {}: the server's {} MiB for waiting bytes are taken", what, total >> 20);
    }
};

/// One buffer's part of the budget.
class Claim {
public:
    enum class Refusal { kNone, kOverLimit, kOverBudget };

    Claim(Budget& budget, std::size_t limit) : budget_(budget), limit_(limit) {}
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    ~Claim() { budget_.used -= bytes_; }

    /// Changes nothing, and answers why, when the buffer may not grow to that size. Shrinking is always allowed.
    Refusal Resize(std::size_t bytes) {
        const std::size_t total = budget_.used - bytes_ + bytes;
        if (bytes > bytes_) {
            if (bytes > limit_) return Refusal::kOverLimit;
            if (total > budget_.total && bytes > Budget::kAlwaysAllowed) return Refusal::kOverBudget;
        }
        budget_.used = total;
        bytes_ = bytes;
        return Refusal::kNone;
    }

private:
    Budget& budget_;
    std::size_t limit_;
    std::size_t bytes_ = 0;
};

}  // namespace server
