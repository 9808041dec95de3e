#pragma once

#include <string_view>

#include "foundation/services/Service.hpp"

namespace rt {
class JsonFields;
}

namespace Tolvane {

/// Wins and losses in a row.
struct DifficultManagerSave {
    int winChain = 0;
    int loseChain = 0;

    void Describe(rt::JsonFields& fields);
};

/// Makes the enemy stronger for a player who keeps winning, and weaker for one who keeps losing.
class GameDifficultManager final : public Service {
public:
    static constexpr RegisterService kService{"GameDifficultManager"};
    static constexpr std::string_view difficult_save_key = "difficult_save";

    /// Reads the saved chains again at every call.
    rt::Task<bool> Initialize() override;

    void OnVictory();
    void OnDefeated();

    /// The factor on the damage of enemy units.
    float GetEnemyPowerBooster() const;
    bool CanEnemyAttack() const { return save.loseChain < 2; }

    int GetWinChain() const { return save.winChain; }
    int GetLoseChain() const { return save.loseChain; }

private:
    void Store(DifficultManagerSave chains);

    DifficultManagerSave save;
    /// The saved text could not be read, nor copied before it would be saved over.
    bool isHeld_ = false;
};

}  // namespace Tolvane
