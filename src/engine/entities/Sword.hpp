#pragma once

#include "engine/entities/LineSoldier.hpp"

namespace Tolvane::Engine {

/// The swordsman: his blows come in combinations and can send a man flying.
class Sword final : public LineSoldier {
public:
    void PrepareToFight(const rt::TreeTask& task) override;
    void FightFromInformation(Entity& enemy, ActionAnimation animation) override;
    /// He has no block to show.
    void AnimationDefense() {}

private:
    void SetupWeapon() override;
    void PrepareToFirstFight(const rt::TreeTask& task);
    ActionAnimation ChooseSwing();
    void OnShoot();
    void TakeDamageMelee() override;

    bool isFirstAttack = true;
    /// Hits since the last combination began.
    int combo = 0;
};

}  // namespace Tolvane::Engine
