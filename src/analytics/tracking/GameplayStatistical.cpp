/*
 * Holds at most one match's counts in a slot that belongs to the run. Create fills the slot, each
 * spawn raises a count in it, and the end of the match sends the counts and empties it. Spawns
 * outside a match find the slot empty and are dropped.
 */
#include "analytics/tracking/GameplayStatistical.hpp"

#include <map>
#include <optional>

#include "analytics/events/AnalyticsController.hpp"
#include "runtime/core/Global.hpp"
#include "runtime/core/Log.hpp"

namespace Tolvane {
namespace {

std::optional<GameplayStatistical>& Current() { return rt::Global<std::optional<GameplayStatistical>>(); }

}  // namespace

// Destroys an earlier count first, so pointers and references to it must not be kept across this
// call.
GameplayStatistical& GameplayStatistical::Create() { return Current().emplace(); }

GameplayStatistical* GameplayStatistical::Instance() { return Current() ? &*Current() : nullptr; }

void GameplayStatistical::Release() { Current().reset(); }

void GameplayStatistical::OnSpawn(EntityType entity, std::string_view classResult) {
    GameplayStatistical* match = Instance();
    if (!match) return;
    for (GameplayStatisticalValue& count : match->m_Values) {
        if (count.Entity == entity && count.Result == classResult) {
            ++count.Value;
            return;
        }
    }
    // The first unit of its type and origin; `Value` starts at 1, so this spawn is already
    // counted.
    match->m_Values.push_back({entity, std::string(classResult)});
}

void GameplayStatistical::OnGameOver(std::string_view /*category*/, std::string_view result) {
    for (const GameplayStatisticalValue& count : m_Values) {
        AnalyticsController::GetInstance().TrackEventPlay(result, Convert(count.Entity), count.Result, count.Value);
    }
    // Destroys this very object, so nothing after this line may touch a member.
    Release();
}

std::string_view GameplayStatistical::Convert(EntityType entity) {
    using enum EntityType;
    static const std::map<EntityType, std::string_view> kNames{
        {kMiner, "miner"},
        {kSword, "sword"},
        {kArcher, "archer"},
        {kSpear, "spear"},
        {kWizard, "wizard"},
        {kGiant, "giant"},
        {kArcherTower, "archer_tower"},
        {kMinion, "minion"},
        {kBoss, "boss"},
        {kSpearLegend, "spear_legend"},
        {kHealer, "healer"},
        {kCatapult, "catapult"},
    };
    // The caller still sends its event for a type that is not listed, with an empty name.
    if (const auto name = kNames.find(entity); name != kNames.end()) return name->second;
    rt::log::Error("{}", rt::EnumName(entity));
    return {};
}

}  // namespace Tolvane
