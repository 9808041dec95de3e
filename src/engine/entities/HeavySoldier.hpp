#pragma once

#include <span>

#include "engine/entities/Soldier.hpp"

namespace rt {
class ParticleEmitter;
}

namespace Tolvane::Engine {

class DamageReceiver;

/// What the giant and the boss share: a blow that strikes everyone in an area and knocks soldiers down.
class HeavySoldier : public Soldier {
public:
    /// Plays where a full swing comes down; its place on the body is also where that blow lands.
    rt::Ref<rt::ParticleEmitter> attackEffect;

    /// A target too near for a full swing is kicked or struck short.
    ActionAnimation ChooseActionAnimation(rt::Vec3 target, ActionAnimation fullSwing) const;

    /// Sets the radius of the swing's blow, and plays its effect.
    virtual void ShowAttackEffect(ActionAnimation swing) = 0;

    /// For trying a swing out, without damage: 1 and 2 are the short ones, 3 to 5 the full ones.
    void Attack(int index);
    void Attack1_1() { Attack(1); }
    void Attack1_2() { Attack(2); }
    void Attack1() { Attack(3); }
    void Attack2() { Attack(4); }
    void Attack3() { Attack(5); }

protected:
    static bool IsShortSwing(ActionAnimation swing);
    static ActionAnimation DrawFullSwing();
    /// Together with the effects below its node.
    static void PlayEffect(const rt::ParticleEmitter& effect);

    void SetupWeapon() override;
    virtual void OnShoot() = 0;
    /// Deals the damage and knocks down, in the order that suits the unit.
    virtual void Crush(std::span<DamageReceiver* const> receivers, ActionAnimation swing) = 0;

    void Swing(ActionAnimation fullSwing, rt::Vec3 target);
    void PlayHarmless(ActionAnimation swing, rt::Action onEnd);
    void DealDamage(std::span<DamageReceiver* const> receivers) const;
    void KnockDown(std::span<DamageReceiver* const> receivers, ActionAnimation swing) const;

    /// The radius of the latest blow.
    float currentRange = 1;

private:
    using Soldier::TakeDamageMelee;
    void TakeDamageMelee(ActionAnimation swing, rt::Vec3 target);
    void ThrowEnemy(Soldier& soldier) const;
};

}  // namespace Tolvane::Engine
