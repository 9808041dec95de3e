#pragma once

#include <vector>

#include "engine/manager/IPositionManager.hpp"
#include "runtime/core/Math.hpp"
#include "runtime/core/Ref.hpp"

namespace Tolvane::Engine {

/// The places of one side's tower bowmen: abreast, and centred on the tower point.
class TowerPositionManager final : public IPositionManager {
public:
    explicit TowerPositionManager(rt::Vec3 positionBase) : _positionBase(positionBase) {}

    void AddNewSoldier(Entity& newSoldier) override;
    void RemoveSoldier(Entity& soldier) override;
    void SetPosition() override;
    /// Towers have no front: this throws.
    void CheckFront() override;

private:
    std::vector<rt::Ref<Entity>> _soldiers;
    rt::Vec3 _positionBase;
};

}  // namespace Tolvane::Engine
