#pragma once

#include "engine/entities/Entity.hpp"

namespace Tolvane::Engine {

/// A bowman of a side's archer tower. `Towering` is his role.
class ArcherTower final : public Entity {
public:
    rt::Vec3 DefensePosition;
    /// He stays away until somebody of his side has retreated past the base.
    bool IsWait = true;

    void MoveToDefensePosition(rt::Vec3 position) override;
};

}  // namespace Tolvane::Engine
