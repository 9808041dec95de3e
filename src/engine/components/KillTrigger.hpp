#pragma once

#include "engine/components/EntityComponent.hpp"
#include "runtime/scene/Template.hpp"

namespace Tolvane::Engine {

/// Something that happens when the world removes a dead entity.
class KillTrigger : public EntityComponent {
public:
    virtual void Trigger() = 0;
};

/// A trigger that leaves a corpse, made from a template with a `Ghost`.
class CorpseTrigger : public KillTrigger {
public:
    explicit CorpseTrigger(rt::Template corpse) : prefab(std::move(corpse)) {}

protected:
    using FallCallback = rt::Callback<void(FactionType faction, IEntityManager& world)>;

    /// `onFallen` runs when the corpse's death animation has played.
    void LeaveCorpse(FallCallback onFallen = {}) const;

private:
    rt::Template prefab;
};

/// Leaves a corpse and no more.
class Dropper final : public CorpseTrigger {
public:
    using CorpseTrigger::CorpseTrigger;
    void Trigger() override { LeaveCorpse(); }
};

/// Leaves a statue's ruin, whose collapse ends the level.
class StatueDropper final : public CorpseTrigger {
public:
    using CorpseTrigger::CorpseTrigger;
    void Trigger() override;
};

/// Leaves a boss's corpse; an enemy boss's fall wins the level.
class BossDropper final : public CorpseTrigger {
public:
    using CorpseTrigger::CorpseTrigger;
    void Trigger() override;
};

/// Leaves a statue's ruin, whose collapse brings on the boss.
class StatueBossDropper final : public CorpseTrigger {
public:
    using CorpseTrigger::CorpseTrigger;
    void Trigger() override;
};

/// Counts a unit out of its side's population.
class CountDown final : public KillTrigger {
public:
    rt::Callback<void(int change)> SoldierCountCallback;

    void Trigger() override { SoldierCountCallback(-1); }
};

}  // namespace Tolvane::Engine
