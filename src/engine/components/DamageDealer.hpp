#pragma once

#include <span>

#include "engine/components/EntityComponent.hpp"

namespace Tolvane::Engine {

class DamageReceiver;

/// Applies an entity's blows to receivers, and hears when a fight's bookkeeping drops one of its targets.
class DamageDealer : public EntityComponent {
public:
    /// The copy of an opponent's projectile in a duel: it is seen and heard, and deals no damage.
    bool isFake = false;
    float Range = 0;
    /// The squared distance to the target when a melee began.
    float DistanceFromDealer = 0;

    virtual void AddReceiver(DamageReceiver& /*receiver*/, float /*damage*/) {}
    virtual void AddReceivers(std::span<DamageReceiver* const> /*receivers*/, float /*damage*/) {}
    virtual void RemoveReceiver(DamageReceiver* /*receiver*/) { StopFightCallback(); }
    virtual void OnCollisionEntered(DamageReceiver& /*receiver*/) {}
    virtual void OnCollisionExited(DamageReceiver& /*receiver*/) {}

    /// The squared distance up to which a target stays engaged in that state.
    virtual float GetRangeByState(SoldierState /*state*/) const { return Range * Range; }
    virtual bool IsStillInRange(const DamageReceiver& receiver, float squaredRange) const;

    void SetOnStartFight(rt::Callback<void(Entity& met)> callback) { StartFightCallback = std::move(callback); }
    void SetOnStopFight(rt::Action callback) { StopFightCallback = std::move(callback); }

protected:
    rt::Action StopFightCallback;
    rt::Callback<void(Entity& met)> StartFightCallback;
};

/// Strikes by hand, and keeps a target only as far away as it stood when the fight began.
class MeleeDamageDealer final : public DamageDealer {
public:
    void AddReceiver(DamageReceiver& receiver, float damage) override;
    void AddReceivers(std::span<DamageReceiver* const> receivers, float damage) override;
    void OnCollisionEntered(DamageReceiver& receiver) override;
    float GetRangeByState(SoldierState state) const override;
};

/// A shooter's dealer: it has a range, and leaves the damage to its projectiles.
class RangeDamageDealer final : public DamageDealer {};

/// Strikes everything in a spell's area.
class MagicDamageDealer final : public DamageDealer {
public:
    void AddReceiver(DamageReceiver& receiver, float damage) override;
    void AddReceivers(std::span<DamageReceiver* const> receivers, float damage) override;
};

/// A projectile that is spent on the first receiver it touches.
class InstantDamageDealer final : public DamageDealer {
public:
    void AddReceiver(DamageReceiver& receiver, float damage) override;
};

/// A beam, which strikes every receiver it touches and knocks soldiers down.
class CastDamageDealer final : public DamageDealer {
public:
    void AddReceiver(DamageReceiver& receiver, float damage) override;
};

/// Heals by the amount that others would strike with.
class HealerDamageDealer final : public DamageDealer {
public:
    void AddReceiver(DamageReceiver& receiver, float damage) override;
};

}  // namespace Tolvane::Engine
