/*
 * Owns the spawner that pays out a statue's gold and passes it each time step from the updater.
 */
#include "engine/components/GoldSpawnable.hpp"

#include "engine/components/Updater.hpp"

namespace Tolvane::Engine {

void GoldSpawnable::OnWake() { Get<Updater>().OnUpdate({*this, &GoldSpawnable::Update}); }

GoldSpawnable& GoldSpawnable::SetSpawner(std::unique_ptr<IWeapon> spawner) {
    // The spawner held before, if any, is destroyed here.
    Spawner = std::move(spawner);
    return *this;
}

GoldSpawnable& GoldSpawnable::SetSpawnPosition(rt::Callback<rt::Vec3()> position) {
    spawnPosition_ = std::move(position);
    return *this;
}

void GoldSpawnable::Update(float delta) const {
    // Without a spawner, time passes with no effect.
    if (Spawner) Spawner->Update(delta);
}

}  // namespace Tolvane::Engine
