#pragma once

#include <map>
#include <string_view>

#include "engine/strategy/booster/EntityBooster.hpp"
#include "engine/strategy/booster/IBoosterManager.hpp"
#include "runtime/core/Callback.hpp"

namespace Tolvane::Engine {

class BoosterControl;
class IEntityManager;

/// The booster table; in a match it also hands a booster's effects to the level's `BoosterControl`.
class DefaultBoosterManager final : public rt::Object, public IBoosterManager {
public:
    /// Told in every step how far each running effect has come, from 0 to 1.
    using ProgressCallback = rt::Callback<void(BoosterType, float progress)>;

    /// The table alone, for the menus.
    DefaultBoosterManager() { Init(); }
    /// For a match. Throws when the world has no `BoosterControl`.
    DefaultBoosterManager(IEntityManager& entityManager, ProgressCallback callback);

    // Both answer `kUnknown` for a text that means nothing.
    static IDBooster ConvertToIDBooster(std::string_view text);
    static EntityType ConvertToEntityType(std::string_view text);

    // Both throw for a booster that the table lacks.
    const EntityBooster& GetBooster(BoosterType boosterType) const override;
    void ApplyBooster(BoosterType boosterType) override;

    void ApplyBoosterElement(BoosterType type, IDBooster id, EntityType target, int amount, int timeEffect);

    // The effects that last `timeEffect` seconds.
    void ApplySpeedDig(BoosterType type, EntityType target, int amount, int timeEffect) const;
    void ApplySpeedAttack(BoosterType type, EntityType target, int amount, int timeEffect) const;
    void ApplyDefense(BoosterType type, EntityType target, int amount, int timeEffect) const;
    void ApplyDamage(BoosterType type, EntityType target, int amount, int timeEffect) const;
    void ApplyLaserAttack(BoosterType type, EntityType target, int amount, int timeEffect) const;
    void ApplySpeedTraining(BoosterType type, EntityType target, int amount, int timeEffect) const;

    // The effects that happen at once.
    void ApplyProvider(EntityType target) const;
    void ApplyHealth(int amount) const;
    void ApplyAmbush(EntityType target, int amount) const;

private:
    struct BoosterConfig {
        std::map<BoosterType, EntityBooster> EntityBoosters;
    };

    void Init();
    void Process(BoosterType type, float progress) const { ProcessCallback(type, progress); }

    rt::Ref<BoosterControl> _boosterControl;
    ProgressCallback ProcessCallback;
    BoosterConfig boosterConfig;
};

}  // namespace Tolvane::Engine
