#pragma once

#include <array>
#include <limits>
#include <vector>

#include "engine/manager/IPositionManager.hpp"
#include "foundation/Enums.hpp"
#include "runtime/core/Math.hpp"
#include "runtime/core/Ref.hpp"

namespace Tolvane::Engine {

/// One side's defence formation: a block of rows for each kind of unit, one behind the other.
class DefaultPositionManager final : public IPositionManager {
public:
    /// `positionBase` is the middle of the first row. The last row stands at most `depth` behind it: an army too
    /// large for that closes its rows up rather than stand behind its own base.
    DefaultPositionManager(FactionType factionType, rt::Vec3 positionBase,
                           float depth = std::numeric_limits<float>::infinity());

    void AddNewSoldier(Entity& newSoldier) override;
    void RemoveSoldier(Entity& soldier) override;
    void SetPosition() override;
    void CheckFront() override;

private:
    using Column = std::vector<rt::Ref<Entity>>;

    Column& ColumnOf(const Entity& soldier);
    float GetLaneY(const Entity& soldier, std::size_t lane) const;
    float GetRowSpacing() const;

    std::array<Column, 7> _soldiers;
    rt::Vec3 _positionBase;
    float depth_;
    /// +1 for a side that looks towards larger x, else -1.
    float facing_;
};

}  // namespace Tolvane::Engine
