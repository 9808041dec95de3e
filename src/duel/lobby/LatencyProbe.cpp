#include "duel/lobby/LatencyProbe.hpp"

#include <algorithm>

namespace Tolvane {
namespace {

namespace event = net::event;

constexpr float kPingInterval = 2;

}  // namespace

LatencyProbe::LatencyProbe(const std::vector<ConnectionSettings>& cfgs) {
    for (const ConnectionSettings& cfg : cfgs) probes_.push_back({cfg});
    for (Probe& probe : probes_) Start(probe);
}

void LatencyProbe::Start(Probe& probe) {
    const auto fail = [&probe](const auto&) { probe.Finish(kFailed); };
    DuelClient& client = *probe.client;
    client.On<event::Connection>().Add(*this, [&probe](const event::Connection& connection) {
        connection.success ? probe.client->LoginAsGuest(probe.cfg.zone) : probe.Finish(kFailed);
    });
    client.On<event::Login>().Add(*this, [&client](const event::Login&) { client.StartLagMonitor(kPingInterval); });
    client.On<event::PingPong>().Add(
        *this, [&probe](const event::PingPong& pong) { probe.Finish(std::max(pong.lagValue, 1)); });
    client.On<event::LoginError>().Add(*this, fail);
    client.On<event::ConnectionLost>().Add(*this, fail);
    client.Connect(probe.cfg);
}

void LatencyProbe::Probe::Finish(int result) {
    latency = result;
    client->Disconnect();
}

void LatencyProbe::Update(float seconds) {
    FindLatencyProcess += seconds;
    for (Probe& probe : probes_) {
        probe.client->Pump();
        if (probe.latency == kNoAnswerYet && FindLatencyProcess >= FindLatencyTimeOut) probe.Finish(kFailed);
    }
}

bool LatencyProbe::IsDone() const {
    return std::ranges::none_of(probes_, [](const Probe& probe) { return probe.latency == kNoAnswerYet; });
}

std::optional<LatencyProbe::Result> LatencyProbe::GetBest() const {
    std::optional<Result> best;
    for (const Probe& probe : probes_) {
        if (probe.latency > 0 && (!best || probe.latency < best->latency)) best = Result{probe.cfg, probe.latency};
    }
    return best;
}

}  // namespace Tolvane
