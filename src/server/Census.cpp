#include "server/Census.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr auto kQuietTime = 1min;
/// Beyond this many addresses refused within a minute, the rest of them go unlogged until some of those are older.
constexpr std::size_t kMostRemembered = 4096;

}  // namespace

asio::ip::address Census::GroupOf(const asio::ip::address& address) {
    if (!address.is_v6()) return address;
    const asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6);
    asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes);
}

bool Census::Admit(const asio::ip::address& group) {
    if (mostConnections_ != 0 && count_ >= mostConnections_) {
        LogRefusal(group, fmt::format("the server holds its most, {} connections", mostConnections_));
        return false;
    }
    std::size_t& ofGroup = byGroup_[group];
    if (mostPerAddress_ != 0 && ofGroup >= mostPerAddress_) {
        LogRefusal(group, fmt::format("that address holds its most, {} connections", mostPerAddress_));
        return false;
    }
    ++ofGroup;
    ++count_;
    return true;
}

void Census::Release(const asio::ip::address& group) {
    --count_;
    const auto found = byGroup_.find(group);
    if (--found->second == 0) byGroup_.erase(found);
}

void Census::LogRefusal(const asio::ip::address& group, std::string_view why) {
    const Clock::time_point now = Clock::now();
    if (const auto found = lastLogged_.find(group); found != lastLogged_.end()) {
        if (now - found->second < kQuietTime) return;
        lastLogged_.erase(found);
    }
    if (lastLogged_.size() >= kMostRemembered) {
        std::erase_if(lastLogged_, [now](const auto& entry) { return now - entry.second >= kQuietTime; });
        if (lastLogged_.size() >= kMostRemembered) return;
    }
    lastLogged_.emplace(group, now);
    const std::string from = group.is_v6() ? group.to_string() + "/64" : group.to_string();
    spdlog::warn("Refused a connection from {}: {}; further refusals there go unlogged for a minute", from, why);
}

}  // namespace server
