#pragma once

#include <array>
#include <vector>

#include "engine/manager/IPositionManager.hpp"
#include "foundation/Enums.hpp"
#include "runtime/core/Math.hpp"
#include "runtime/core/Ref.hpp"

namespace Tolvane::Engine {

/// One side's defence formation: a block of rows for each kind of unit, one behind the other.
class DefaultPositionManager final : public IPositionManager {
public:
    /// `positionBase` is the middle of the first row.
    DefaultPositionManager(FactionType factionType, rt::Vec3 positionBase);

    void AddNewSoldier(Entity& newSoldier) override;
    void RemoveSoldier(Entity& soldier) override;
    void SetPosition() override;
    void CheckFront() override;

private:
    using Column = std::vector<rt::Ref<Entity>>;

    Column& ColumnOf(const Entity& soldier);
    float GetLaneY(const Entity& soldier, std::size_t lane) const;

    std::array<Column, 7> _soldiers;
    rt::Vec3 _positionBase;
    /// +1 for a side that looks towards larger x, else -1.
    float facing_;
};

}  // namespace Tolvane::Engine
