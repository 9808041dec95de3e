#pragma once

#include <vector>

#include "engine/manager/IMineManager.hpp"
#include "foundation/Enums.hpp"
#include "runtime/core/Ref.hpp"

namespace Tolvane::Engine {

class IEntityManager;

/// Sends a miner to the nearest mine of his side that has gold and room.
class DefaultMineManager final : public IMineManager {
public:
    /// Takes the mines that the world holds now.
    explicit DefaultMineManager(IEntityManager& manager);

    Mine* GetAvailableMine(Entity& miner) override;

private:
    /// From left to right, which settles equal distances.
    std::vector<rt::Ref<Mine>> mines;
    PlayerID playerId = PlayerID::kNone;
};

}  // namespace Tolvane::Engine
