/*
 * Puts a tag at the head of a row and feeds it from the duel connection. OnWake subscribes to the
 * pongs and starts the lag monitor; from then on each pong updates the text, the color and the
 * running minimum, maximum and sum. OnDestroy stops the monitor and passes the totals to the log
 * and to analytics.
 */
#include "duel/match/PingText.hpp"

#include <algorithm>

#include "analytics/events/AnalyticsController.hpp"
#include "dialogs/kit/Kit.hpp"
#include "duel/connection/GameServerConnection.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/text/Format.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {
namespace {

constexpr float kSecondsBetweenPings = 2;
constexpr int kFastBelow = 50;
constexpr int kMediumBelow = 150;

}  // namespace

PingText& PingText::AddTo(rt::Node& row) {
    kit::Tag& tag = kit::PriceTag(row, "Ping", kit::Icon("signal"), "-").Width(104);
    tag.GetNode().SetSiblingIndex(0);
    auto& ping = tag.GetNode().Add<PingText>();
    ping.text = tag.label;
    ping.pingColor = {rt::Color::Hex(0x9cf06a), kit::kYellow, rt::Color::Hex(0xff7a66)};
    return ping;
}

void PingText::OnWake() {
    client = GameServerConnection::Connection();
    if (!client) return;
    client->On<net::event::PingPong>().Add(*this, [this](const net::event::PingPong& pong) { Show(pong.lagValue); });
    client->StartLagMonitor(kSecondsBetweenPings);
}

void PingText::OnDestroy() {
    if (client) client->StopLagMonitor();
    TrackLatency();
}

void PingText::SetLatencyInformation(int latency) {
    minLatency = std::min(minLatency, latency);
    maxLatency = std::max(maxLatency, latency);
    totalLatency += latency;
    ++numLatency;
}

void PingText::Show(int latency) {
    SetLatencyInformation(latency);
    text->SetText(rt::Readable("{0}ms", latency));
    // Each comparison adds 0 or 1: a latency of 49 gives grade 0, 50 gives 1 and 150 gives 2.
    const std::size_t grade = (latency >= kFastBelow) + (latency >= kMediumBelow);
    // A list with fewer colors lends its last one to the higher grades. The check for an empty
    // list has to come first, because size() - 1 would wrap around.
    if (!pingColor.empty()) text->color = pingColor[std::min(grade, pingColor.size() - 1)];
}

void PingText::TrackLatency() const {
    // Without a measurement the division below would be by zero, and minLatency would still hold
    // the largest int.
    if (numLatency == 0) return;
    const auto average = static_cast<int>(totalLatency / numLatency);
    rt::log::Info("TrackLatency: min = {0}, max = {1}, average = {2}", minLatency, maxLatency, average);
    AnalyticsController::GetInstance().TrackLatency(minLatency, maxLatency, average);
}

}  // namespace Tolvane
