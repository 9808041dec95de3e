#pragma once

#include <string>

#include "engine/entities/Entity.hpp"

namespace Tolvane::Engine {

/// A corpse: it plays a death animation and vanishes, though a statue's rubble stays. It is never added to the world.
class Ghost : public Entity {
public:
    using FallCallback = rt::Callback<void(FactionType faction, IEntityManager& world)>;

    explicit Ghost(rt::Node& drawnBody) : body(drawnBody) {}

    /// Takes the place, facing, skin and size of the one who died.
    void CloneFromOrigin(const Entity& origin);
    void SetSkin(std::string skin) const;
    void SetSize(rt::Vec2 size) const;
    void SetOnFallToDieCallback(FactionType faction, rt::Ref<IEntityManager> world, FallCallback callback);

    void UpdatePosition() const;
    virtual void FallToDie();

    void OnStart() override;

private:
    ActionAnimation ChooseDeath() const;
    void FadeAway() const;
    void LeaveBody() const;
    void Vanish();

    rt::Ref<rt::Node> body;
    rt::Ref<IEntityManager> _entityManager;
    FactionType _factionType = FactionType::kUnknown;
    FallCallback m_FallToDieCalback;
    bool leavesRuin_ = false;
};

}  // namespace Tolvane::Engine
