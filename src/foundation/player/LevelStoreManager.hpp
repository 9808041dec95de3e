#pragma once

#include <array>

#include "foundation/services/Service.hpp"

namespace Tolvane {

/// Level progress: which level comes next, what it costs and what a win pays.
class LevelStoreManager : public Service {
public:
    static constexpr RegisterService kService{"LevelStoreManager"};

    /// The coins that playing the next level costs.
    virtual int GetLevelCost() const = 0;
    /// The last of the early levels, which the enemy commander and the battle screen treat apart.
    virtual int GetLowLevel() const = 0;
    /// The level from which each of the first six unit buttons is shown.
    virtual const std::array<int, 6>& GetLevelsUnlock() const = 0;
    /// The next level's background, from 1 to 6.
    virtual int GetBackgroundIndex() const = 0;
    /// The level that the player plays next, from 1 to 120.
    virtual int GetLastLevel() const = 0;
    /// Records a win; progress never goes back.
    virtual void FinishLevel(int level) = 0;

    // The match clock. While no screen runs it, every win counts as a quick one.
    virtual void StartGame() = 0;
    virtual void EndGame() = 0;

    /// The coins that a finished match pays.
    virtual int GetBonusCoins(bool win) const = 0;
    /// Whether a level was won in this run.
    virtual bool GetHadWiner() const = 0;
    /// Chooses the next level, within the range.
    virtual void Setlevel(int level) = 0;
};

}  // namespace Tolvane
