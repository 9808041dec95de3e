#include "engine/activity/Activities.hpp"

#include "engine/behavior/HasBehavior.hpp"
#include "engine/components/Updater.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/manager/IFightManager.hpp"

namespace Tolvane::Engine {
namespace {

/// Room enough for any match; a snapshot grows if it has to.
constexpr std::size_t MaxInstances = 1000;
// The walks ask for what the next units' step will read in stages, each reading what the one before asked for a few
// units earlier: it hides the wait for their objects, which lie apart, and changes nothing else.
constexpr int kUpdaterStages = 3;
constexpr int kBehaviorStages = 3;

/// Asks for stage s of what the object `(Stages - s) * rt::kPrefetchAhead` places after `list[index]` will read.
template <int Stages, typename T>
void PrefetchAhead(const std::vector<T*>& list, std::size_t index) {
    for (int stage = 0; stage < Stages; ++stage) {
        const std::size_t ahead = index + static_cast<std::size_t>(Stages - stage) * rt::kPrefetchAhead;
        if (ahead < list.size()) list[ahead]->Prefetch(stage);
    }
}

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
    const std::vector<Updater*>& updaters = TakeSnapshot(world_, snapshot_);
    const std::size_t count = updaters.size();
    for (std::size_t index = 0; index < count; ++index) {
        PrefetchAhead<kUpdaterStages>(updaters, index);
        updaters[index]->ProcessUpdate(delta);
    }
}

BehaviorActivity::BehaviorActivity(IEntityManager& world, float timeStep) : world_(world), timeStep_(timeStep) {
    snapshot_.reserve(MaxInstances);
}

void BehaviorActivity::ProcessUpdate(float delta) {
    const std::vector<HasBehavior*>& behaviors = TakeSnapshot(world_, snapshot_);
    const std::size_t count = behaviors.size();
    for (std::size_t index = 0; index < count; ++index) {
        PrefetchAhead<kBehaviorStages>(behaviors, index);
        HasBehavior* behavior = behaviors[index];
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
