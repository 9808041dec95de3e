#pragma once

#include "engine/components/EntityComponent.hpp"

namespace Tolvane::Engine {

/// Makes a unit count towards its army's strength.
class PointComponent final : public EntityComponent {
public:
    FactionType GetFactionType() const;
    /// Its remaining health plus its strongest blow.
    int GetPoint() const;
};

}  // namespace Tolvane::Engine
