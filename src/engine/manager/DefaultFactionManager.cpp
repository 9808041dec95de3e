/*
 * Answers searches for members of `_factionType` by walking the world's `FactionComponent` list
 * and filtering it with `IsCandidate`. `GetNearestEnemyInRange` goes by rank and draws among
 * equals, without comparing distances; `GetNearestInRange` does compare them, but only among the
 * wounded. Both return null if nobody qualifies, and `GetEnemiesInRange` an empty list.
 */
#include "engine/manager/DefaultFactionManager.hpp"

#include "engine/components/DamageReceiver.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Health.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/manager/IFightManager.hpp"
#include "engine/utils/Geometry.hpp"
#include "runtime/core/Random.hpp"

namespace Tolvane::Engine {
namespace {

/// A receiver with this many dealers on it is left to them while there are others.
constexpr int kCrowd = 2;
// Must stay above every rank that `RankAsTarget` computes for the others; the highest of those is
// 2 + 1 = 3.
constexpr int kStatueRank = 4;

/// Visits every side's members in the list's order, with what a candidate's check reads asked for a few members
/// ahead: the member, then its node, once the member has come.
template <typename Visit>
void ForEachMember(IEntityManager& world, Visit visit) {
    const auto members = world.FindComponents<FactionComponent>();
    const std::size_t count = members.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (index + 2 * rt::kPrefetchAhead < count) members[index + 2 * rt::kPrefetchAhead]->Prefetch();
        if (index + rt::kPrefetchAhead < count) rt::Prefetch(&members[index + rt::kPrefetchAhead]->GetNode());
        visit(*members[index]);
    }
}

}  // namespace

// Distances are compared squared, which saves a root: a range of 5 admits a squared distance of
// 24.9 but not 25, as the edge is excluded.
bool DefaultFactionManager::IsCandidate(const FactionComponent& member, rt::Vec3 position, float range) const {
    return member.GetFaction() == _factionType && member.Receiver != ReceiverType::kNotReceiver &&
           !member.IsBehindTheBase && DistanceXY::DistancePower2(position, member.GetPosition()) < range * range &&
           member.IsAlive();
}

std::vector<DamageReceiver*> DefaultFactionManager::GetEnemiesInRange(rt::Vec3 position, float range) {
    std::vector<DamageReceiver*> receivers;
    ForEachMember(_entityManager, [&](const FactionComponent& member) {
        if (IsCandidate(member, position, range) && member.DamageReceiver)
            receivers.push_back(member.DamageReceiver.Get());
    });
    return receivers;
}

// Lower is better: free soldiers, free others, crowded soldiers, crowded others, statues.
int DefaultFactionManager::RankAsTarget(const FactionComponent& member) const {
    if (member.Receiver == ReceiverType::kStatue) return kStatueRank;
    const bool crowded =
        member.DamageReceiver && _entityManager.FightManager->GetNumOfDealer(*member.DamageReceiver) >= kCrowd;
    // A free soldier gets 0 and a crowded one 2, so a free member of another kind, at 1, goes
    // between them.
    return (crowded ? 2 : 0) + (member.Receiver == ReceiverType::kSoldier ? 0 : 1);
}

Entity* DefaultFactionManager::GetNearestEnemyInRange(rt::Vec3 position, float range) {
    // Starting at the statues' rank lets them in by equality, and the first better candidate
    // empties the list.
    int bestRank = kStatueRank;
    bestTargets_.clear();
    ForEachMember(_entityManager, [&](const FactionComponent& member) {
        if (!IsCandidate(member, position, range)) return;
        const int rank = RankAsTarget(member);
        if (rank < bestRank) {
            bestRank = rank;
            bestTargets_.clear();
        }
        if (rank == bestRank) bestTargets_.push_back(&member.GetEntity());
    });

    if (bestTargets_.empty()) return nullptr;
    // Among several statues the last in the list is taken, without a draw.
    if (bestRank == kStatueRank) return bestTargets_.back();
    // Drawn from the simulation's generator, so the order of members and the number of draws both
    // shape the outcome.
    return bestTargets_[rt::SimulationRandom().Below(static_cast<int>(bestTargets_.size()))];
}

Entity* DefaultFactionManager::GetNearestInRange(rt::Vec3 position, float range) {
    Entity* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    ForEachMember(_entityManager, [&](const FactionComponent& member) {
        if (!IsCandidate(member, position, range) || member.Receiver == ReceiverType::kStatue) return;
        // Leaves out those without `Health` and those with nothing to heal.
        if (!member.Health || member.Health->HealthIsFull()) return;
        const float distance = DistanceXY::DistancePower2(position, member.GetPosition());
        // On equal distances the member earlier in the list stays.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &member.GetEntity();
        }
    });
    return nearest;
}

}  // namespace Tolvane::Engine
