#pragma once

#include "engine/entities/LineSoldier.hpp"

namespace Tolvane::Engine {

/// The spearman, who can take a blow on his shield while he stands.
class Spear final : public LineSoldier {
public:
    void UpdateAnimation(ActionAnimation animation) override;
    void FightFromInformation(Entity& enemy, ActionAnimation animation) override;

private:
    void Init() override;
    void SetupWeapon() override;
    void OnShoot();
    void DefenseDamage();
};

}  // namespace Tolvane::Engine
