#pragma once

#include "engine/entities/Entity.hpp"
#include "runtime/scene/Template.hpp"

namespace rt {
class ParticleEmitter;
}

namespace Tolvane::Engine {

/// The monument at a side's base, whose fall decides the match. It also pays an income and carries the laser.
class Statue final : public Entity {
public:
    Statue() : Entity(EntityType::kStatue) {}

    rt::Ref<rt::ParticleEmitter> sunBeam;
    /// The label that floats up with each payment.
    rt::Template addGoldText;

    // Both as they are drawn, from the statue's foot.
    static rt::Vec3 GetSpawnPosition() { return {0, 4, 0}; }
    static rt::Vec3 GetShootPosition() { return {-0.2f, 3.7f, -10}; }

    bool IsAlly() const;
    void ShowSunBeam() const;

    /// Sends in the units that the last defeat granted, once the player's statue is hurt badly enough.
    void CheckBonus() const;

    bool KillMe() override;
    void ForceDie() { KillMe(); }

    void OnWake() override;

private:
    void Init();
    void SetupWeapon();
    void OnSpawn() const;
    void ApplyDamage(float amount) const;
    void OnIncapacitated();
    void SendInBonus(EntityType type, int count) const;
};

}  // namespace Tolvane::Engine
