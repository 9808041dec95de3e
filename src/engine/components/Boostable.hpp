#pragma once

#include <memory>
#include <vector>

#include "engine/components/EntityComponent.hpp"
#include "engine/strategy/booster/IBooster.hpp"

namespace Tolvane::Engine {

/// Runs the timed effects of the boosters that the player has used, in battle time.
class Boostable final : public EntityComponent {
public:
    rt::Callback<void(IDBooster, EntityType, int amount)> BoostCallback;
    rt::Callback<void(IDBooster, EntityType)> TimeEndCallback;
    rt::Callback<void(BoosterType, float progress)> ProcessCallback;

    /// Starts the effect, or lengthens it if it is running. It keeps the target and amount of its first use.
    void ApplyBooster(BoosterType type, IDBooster id, EntityType target, int amount, int timeEffect);
    /// Stops the effect's countdown without reporting its end.
    void StopBooster(BoosterType type, IDBooster id);

    void OnWake() override;

private:
    struct Effect {
        IDBooster id;
        std::unique_ptr<IBooster> booster;
    };

    IBooster* FindBooster(BoosterType type, IDBooster id) const;
    void Update(float delta);
    void Boost(BoosterType type, IDBooster id, EntityType target, int amount);
    void EndBoost(BoosterType type, IDBooster id, EntityType target);
    void Process(BoosterType type, float progress);

    /// At most one for each booster type and effect, in the order of their first use.
    std::vector<Effect> Boosters;
};

}  // namespace Tolvane::Engine
