/*
 * Keeps the connections within a total and a bound per address. Admit decides, Count enters a peer
 * and Release takes it out; byGroup_, bySize_ and count_ have to change together, and Resized
 * keeps the sizes in step. On a full server Admit may have a connection of the most crowded group
 * dropped to let the newcomer in.
 */
#include "server/Census.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace server {
asio::ip::address Census::GroupOf(const asio::ip::address& address) {
    if (!address.is_v6()) return address;
    const asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6);
    asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    // Clears bytes 8 to 15, so that addresses which differ only there compare equal as map keys.
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes);
}

bool Census::Admit(const asio::ip::address& group) {
    // Checked first, so that nobody is dropped for a newcomer whose own group is full.
    if (mostPerAddress_ != 0 && CountOf(group) >= mostPerAddress_) {
        LogRefusal(group, fmt::format("that address holds its most, {} connections", mostPerAddress_));
        return false;
    }
    if (mostConnections_ != 0 && count_ >= mostConnections_ && !MakeRoomFor(group)) {
        LogRefusal(group, fmt::format("the server holds its most, {} connections", mostConnections_));
        return false;
    }
    return true;
}

void Census::Count(const asio::ip::address& group, Peer& peer) {
    std::list<Peer*>& members = byGroup_[group];
    members.push_back(&peer);
    ++count_;
    Resized(group, members.size() - 1);
}

void Census::Release(const asio::ip::address& group, Peer& peer) {
    const auto found = byGroup_.find(group);
    if (found == byGroup_.end()) return;
    std::list<Peer*>& members = found->second;
    const auto member = std::ranges::find(members, &peer);
    if (member == members.end()) return;
    members.erase(member);
    --count_;
    Resized(group, members.size() + 1);
    if (members.empty()) byGroup_.erase(found);
}

std::size_t Census::CountOf(const asio::ip::address& group) const {
    const auto found = byGroup_.find(group);
    return found == byGroup_.end() ? 0 : found->second.size();
}

// The address that holds the most gives way only to one that holds at least two fewer, so that two crowded addresses
// cannot take each other's places for ever.
bool Census::MakeRoomFor(const asio::ip::address& group) {
    if (bySize_.empty()) return false;
    const auto [most, crowded] = *bySize_.rbegin();
    // With 5 in the most crowded group, a group of 4 is refused (5 <= 5), while a group of 3 gets
    // in and both end with 4.
    if (most <= CountOf(group) + 1) return false;
    // Its newest that is not in a duel: a player who plays, or has waited long, keeps its place.
    const std::list<Peer*>& members = byGroup_.at(crowded);
    const auto idle =
        std::ranges::find_if(members.rbegin(), members.rend(), [](const Peer* peer) { return !peer->room; });
    // When all of them are in duels, the newest goes all the same.
    Peer& yielding = *(idle != members.rend() ? *idle : members.back());
    // Released before the drop, so that the place is free at once; the release in the connection's
    // destructor then finds nothing to do.
    Release(crowded, yielding);
    yielding.Drop(fmt::format("gave way, as the server was full, to an address that held fewer than its {}", most));
    return true;
}

void Census::Resized(const asio::ip::address& group, std::size_t before) {
    // The size is part of the sorted key, so the old pair has to be found by the old size and
    // replaced. An empty group leaves no entry.
    if (before != 0) bySize_.erase({before, group});
    if (const std::size_t after = CountOf(group); after != 0) bySize_.emplace(after, group);
}

void Census::LogRefusal(const asio::ip::address& group, std::string_view why) {
    if (!refusals_.Allows(group)) return;
    spdlog::warn("Refused a connection from {}: {}; further refusals there go unlogged for a minute", Describe(group),
                 why);
}

std::string Census::Describe(const asio::ip::address& group) {
    return group.is_v6() ? group.to_string() + "/64" : group.to_string();
}

}  // namespace server
