#pragma once

#include "engine/entities/Entity.hpp"

namespace Tolvane::Engine {

/// The patch of ground, centred on its node, in which ambush soldiers appear.
class AmbushSpot final : public rt::Component {
public:
    rt::Vec3 m_Center;
    rt::Vec3 m_Size{1, 1, 1};

    rt::Vec3 GetScaledSize() const { return {m_Size.XY() * GetNode().scale, m_Size.z}; }
};

/// Carries out the player's boosters in a level. Its node also has an `Updater` and a `Boostable`.
class BoosterControl final : public Entity {
public:
    rt::Callback<void(BoosterType, float progress)> ProcessCallback;
    rt::Ref<AmbushSpot> m_AmbushSpot;

    void ApplyCountDownBooster(BoosterType type, IDBooster id, EntityType target, int amount, int timeEffect);
    /// One more unit at the spawn point.
    void ApplyProvideBooster(EntityType target, bool limited);
    /// Heals the player's statue by a percentage of its health.
    void ApplyHealthBooster(int amount);
    void ApplyAmbushBooster(EntityType target, int amount);

    void OnWake() override;

private:
    void Init();
    void Boost(IDBooster id, EntityType target, int amount);
    void EndBoost(IDBooster id, EntityType target);
    void Process(BoosterType type, float progress);
};

}  // namespace Tolvane::Engine
