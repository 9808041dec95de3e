#include "duel/loadtest/FakePvpEntity.hpp"

#include "duel/loadtest/FakeEntityPvpManager.hpp"
#include "runtime/core/Random.hpp"

namespace Tolvane {

void FakePvpEntity::SendFakeData() {
    constexpr int kReach = 100;
    constexpr int kAnimations = 10;
    rt::Random& random = rt::SimulationRandom();
    const auto coordinate = [&random] { return static_cast<float>(random.Below(-kReach, kReach)); };

    localPosition = {coordinate(), coordinate(), coordinate()};
    SendVelocity({coordinate(), coordinate()});
    SendFaceTo(random.Below(2) == 1);
    SendAnimation(static_cast<Engine::ActionAnimation>(random.Below(kAnimations)));
}

void FakePvpEntity::UpdateBeforeSend() const {
    AddBundle(EntityPvpBundle::Velocity(lastVelocity));
    AddBundle(EntityPvpBundle::Position(localPosition));
}

void FakePvpEntity::AddBundle(EntityPvpBundle bundle) const { entityManager.AddBundle(entityID, std::move(bundle)); }

}  // namespace Tolvane
