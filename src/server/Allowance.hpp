#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace server {

/// How many bytes a peer may have relayed: `bytesPerSecond` on average, and up to `seconds` of that at once. A rate of
/// 0 bounds nothing.
class Allowance {
public:
    using Clock = std::chrono::steady_clock;

    Allowance() = default;
    Allowance(std::size_t bytesPerSecond, double seconds)
        : rate_(static_cast<double>(bytesPerSecond)), capacity_(rate_ * seconds), left_(capacity_) {}

    /// Answers false, and takes nothing, when `bytes` would go beyond what is allowed by `now`.
    bool Take(std::size_t bytes, Clock::time_point now = Clock::now()) {
        if (rate_ == 0) return true;
        left_ = std::min(capacity_, left_ + rate_ * std::chrono::duration<double>(now - last_).count());
        last_ = now;
        if (static_cast<double>(bytes) > left_) return false;
        left_ -= static_cast<double>(bytes);
        return true;
    }

    std::size_t GetBytesPerSecond() const { return static_cast<std::size_t>(rate_); }

private:
    double rate_ = 0;
    double capacity_ = 0;
    double left_ = 0;
    Clock::time_point last_ = Clock::now();
};

}  // namespace server
