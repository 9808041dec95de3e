#pragma once

#include <string>

#include "engine/components/EntityComponent.hpp"

namespace Tolvane::Engine {

class DamageReceiver;
class Health;

/// An entity's side, how targeting treats it, and the skin that shows both side and rank.
class FactionComponent final : public EntityComponent {
public:
    explicit FactionComponent(FactionType faction = FactionType::kUnknown) : faction_(faction) {}

    ReceiverType Receiver = ReceiverType::kNotReceiver;
    rt::Ref<Engine::DamageReceiver> DamageReceiver;
    rt::Ref<Engine::Health> Health;
    bool InEnemyArea = false;
    bool InRearArea = false;
    /// It has retreated out of the battle: targeting and fights ignore it.
    bool IsBehindTheBase = false;

    FactionType GetFaction() const { return faction_; }
    /// Also dresses an enemy unit as one.
    void SetFaction(FactionType faction);
    bool IsAlly() const { return faction_ == FactionType::kAlly; }
    bool IsEnemy() const { return faction_ == FactionType::kEnemy; }

    /// Sets the side and the receiver type, and links the entity's own `DamageReceiver` and `Health`.
    void Enlist(FactionType faction, ReceiverType receiver);

    // These do nothing for an entity without a `RigAnimation`.
    void SetSkin();
    void SetSkin(std::string skin);
    /// One of four tiers, by the sum of the unit's upgrade levels.
    void SetSkinWithSkill(int skill);
    void SetSkinWithLevel(int level);

    /// Asks for what a search's check of a candidate reads of it: its side, receiver type and flags.
    void Prefetch() const {
        rt::Prefetch(this);
        rt::Prefetch(&Receiver);
        rt::Prefetch(&faction_);
    }

    /// What the names of an ally unit's skins begin with.
    std::string GetSkinName() const;

private:
    FactionType faction_;
};

/// What the names of the skins of the player's units of that type begin with: the look they march in.
std::string AllySkinPrefix(EntityType type);

/// Whether both belong to a side, and not to the same.
bool AreOpponents(const Entity& first, const Entity& second);

}  // namespace Tolvane::Engine
