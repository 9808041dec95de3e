#pragma once

#include <asio/ip/address.hpp>
#include <chrono>
#include <cstddef>
#include <map>

namespace server {

/// Lets one log line a minute through for each address, so that a crowd cannot fill the log. Beyond `kMostRemembered`
/// addresses heard of within a minute, the rest go unlogged until some of those are older.
class Hush {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr auto kQuietTime = std::chrono::minutes(1);
    static constexpr std::size_t kMostRemembered = 4096;

    /// Whether a line about `group` may be written now; when it may, the next waits for a minute.
    bool Allows(const asio::ip::address& group, Clock::time_point now = Clock::now()) {
        if (const auto found = lastLogged_.find(group); found != lastLogged_.end()) {
            if (now - found->second < kQuietTime) return false;
            lastLogged_.erase(found);
        }
        if (lastLogged_.size() >= kMostRemembered) {
            std::erase_if(lastLogged_, [now](const auto& entry) { return now - entry.second >= kQuietTime; });
            if (lastLogged_.size() >= kMostRemembered) return false;
        }
        lastLogged_.emplace(group, now);
        return true;
    }

private:
    std::map<asio::ip::address, Clock::time_point> lastLogged_;
};

}  // namespace server
