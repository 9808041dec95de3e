#pragma once

#include <array>

#include "engine/Enums.hpp"
#include "engine/utils/ComponentLookup.hpp"
#include "runtime/core/Signal.hpp"

namespace Tolvane::Engine {

class FactionComponent;
class IEntityManager;
class Move;

/// The slot of something that is in none of the world's lists.
inline constexpr int kUnlisted = -1;

/// An entity's positions in the world: first in the list of all, then in the list of each class below `Entity`.
struct IndexTree {
    std::array<int, 4> Indices{kUnlisted, kUnlisted, kUnlisted, kUnlisted};

    int& operator[](std::size_t depth) { return Indices.at(depth); }
    int operator[](std::size_t depth) const { return Indices.at(depth); }
};

/// The identity of one object of a battle. Its behaviour lies in the `EntityComponent`s on the same node.
/// Aligned to a cache line, so that what other units ask of it most lies in one: the line after the component's.
class alignas(64) Entity : public rt::Component {
private:
    /// First in its own cache line, beside whether it lives: its answers for its side and its movement, which other
    /// units ask about most.
    alignas(64) mutable ComponentLookup<FactionComponent, Move> lookup_;

public:
    explicit Entity(EntityType type = EntityType::kUnknown) : Type(type) {}

    bool IsAlive = true;
    /// Acts as if its side always defended.
    bool IsSpecial = false;
    bool IsRome = false;
    bool IsAtFront = false;
    bool IsAttacking = false;
    bool IsInFormation = false;
    /// Its charge strike is ready.
    bool IsStrike = false;
    EntityType Type;
    rt::Signal<EntityType> onDie;
    IndexTree Index;
    /// Empty while it is not registered.
    rt::Ref<IEntityManager> EntityManager;

    /// Marks it dead; the world removes it at the end of the step. False if it was dead already.
    virtual bool KillMe();
    virtual bool isBehindBase() const;
    /// Spends the charge strike, which comes back after a while.
    virtual void ResetStriker();
    virtual void MoveToDefensePosition(rt::Vec3 /*position*/) {}

    /// False if it was alive.
    bool Resurrect();
    bool GetRomeUnit() const { return Type == EntityType::kSword || Type == EntityType::kSpear; }

    /// Where it stands in the level, before the projection to the screen.
    rt::Vec3 GetPosition() const { return GetNode().position; }

    /// The enabled `T` on this entity's node, or null. Cheap enough for every step, and never stale.
    template <typename T>
    T* Find() const {
        return lookup_.Find<T>(GetNode());
    }

    /// As `Find`, for a component that has to be there.
    template <typename T>
    T& Get() const {
        T* match = Find<T>();
        return match ? *match : GetNode().Get<T>();
    }

    /// Leaves the world, whose lists must never hold a destroyed entity. To be told, use `Updater::OnEnd`.
    void OnDestroy() final;
};

/// Whether a kept target still exists and lives.
inline bool IsLiving(const rt::Ref<Entity>& entity) { return entity && entity->IsAlive; }

}  // namespace Tolvane::Engine
