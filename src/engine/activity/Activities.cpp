#include "engine/activity/Activities.hpp"

#include "engine/behavior/HasBehavior.hpp"
#include "engine/components/Updater.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/manager/IFightManager.hpp"

namespace Tolvane::Engine {
namespace {

/// Room enough for any match; a snapshot grows if it has to.
constexpr std::size_t MaxInstances = 1000;

// What a pass runs may add and remove entities, so it walks a copy of the list. Plain pointers are safe in it
// because nothing is destroyed before the end of the frame.
template <typename T>
const std::vector<T*>& TakeSnapshot(IEntityManager& world, std::vector<T*>& snapshot) {
    const auto live = world.FindComponents<T>();
    snapshot.assign(live.begin(), live.end());
    return snapshot;
}

}  // namespace

void DestructionActivity::ProcessUpdate(float /*delta*/) { world_.ProcessDestroy(); }

UpdateActivity::UpdateActivity(IEntityManager& world) : world_(world) { snapshot_.reserve(MaxInstances); }

void UpdateActivity::ProcessUpdate(float delta) {
    for (const Updater* updater : TakeSnapshot(world_, snapshot_)) updater->ProcessUpdate(delta);
}

BehaviorActivity::BehaviorActivity(IEntityManager& world, float timeStep) : world_(world), timeStep_(timeStep) {
    snapshot_.reserve(MaxInstances);
}

void BehaviorActivity::ProcessUpdate(float delta) {
    for (HasBehavior* behavior : TakeSnapshot(world_, snapshot_)) {
        if (!behavior->IsEnabled()) continue;
        behavior->TimeStep = timeStep_;
        rt::Contain(*behavior, [behavior, delta] { behavior->Tick(delta); });
    }
}

void FightingActivity::ProcessUpdate(float /*delta*/) {
    world_.PrepairManager->ProcessFighting();
    world_.FightManager->ProcessFighting();
}

}  // namespace Tolvane::Engine
