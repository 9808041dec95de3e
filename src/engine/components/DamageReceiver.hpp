#pragma once

#include "engine/components/EntityComponent.hpp"

namespace Tolvane::Engine {

/// Rolls an entity's defence, and hands the blows and heals that get through to the entity's own handlers.
class DamageReceiver final : public EntityComponent {
public:
    using Handler = rt::Callback<void(Entity& dealer, float amount)>;

    /// Raised for every blow that gets through the defence, before it is dealt: for counting who does what.
    rt::Signal<Entity& /*dealer*/, float /*amount*/> onStruck;

    // Neither a dead dealer nor a missing one has any effect.
    void TakeDamage(Entity* dealer, float damage) const;
    void GiveHealth(Entity* dealer, float health) const;

    /// Damage that the other player of a duel has dealt to this entity.
    void TakeDameFromServer(float amount) const { takeDamageFromServerCallback(amount); }
    bool IsBehindTheBase() const;

    void SetOnTakeDamage(Handler handler) { takeDamageCallback = std::move(handler); }
    void SetOnGiveHealth(Handler handler) { giveHealthCallback = std::move(handler); }
    void SetOnDefense(rt::Action handler) { defenseCallback = std::move(handler); }
    void SetOnTakeDamageFromServer(rt::Callback<void(float amount)> handler) {
        takeDamageFromServerCallback = std::move(handler);
    }

private:
    Handler takeDamageCallback;
    Handler giveHealthCallback;
    rt::Action defenseCallback;
    rt::Callback<void(float amount)> takeDamageFromServerCallback;
};

}  // namespace Tolvane::Engine
