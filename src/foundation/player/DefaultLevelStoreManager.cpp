/*
 * Holds the player's next level in a saved record and derives the entry cost, the background and
 * the win reward from it, the configuration and a match clock. Setlevel is the one path that
 * writes progress after loading, and it keeps the level from 1 to 120. The clock and the win flag
 * live in memory only.
 */
#include "foundation/player/DefaultLevelStoreManager.hpp"

#include <algorithm>

#include "foundation/config/ConfigManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "foundation/storage/DataManager.hpp"
#include "foundation/utils/Time.hpp"

namespace Tolvane {
namespace {

constexpr int kBackgroundCount = 6;
constexpr int kQuickWinSeconds = 5;
constexpr int kFairWinSeconds = 10;

}  // namespace

DefaultLevelStoreManager::DefaultLevelStoreManager(DataManager& dataManager) : data(dataManager, "level_manager") {}

rt::Task<bool> DefaultLevelStoreManager::Initialize() {
    return initializationTask.Once([this] {
        data.Load();
        // The other methods rely on a level of at least 1: a saved 0 would give background 0. The
        // corrected value reaches storage with the next Setlevel.
        data->LastLevel = std::clamp(data->LastLevel, 1, _maxLevel);
    });
}

int DefaultLevelStoreManager::GetLevelCost() const {
    const auto& config = ServiceLocator::Resolve<ConfigManager>();
    const std::vector<int> thresholds = config.GetIntArrayFromKeyConfig(ConfigKey::GeneralConfig, "threshold_levels");
    const std::vector<int> costs = config.GetIntArrayFromKeyConfig(ConfigKey::GeneralConfig, "levelcosts");
    // Takes the first band whose threshold reaches the level, so thresholds must ascend. With
    // thresholds 10 and 20, level 10 falls in band 0 and level 11 in band 1. Each band needs a
    // cost at the same position, or at throws.
    for (std::size_t band = 0; band < thresholds.size(); ++band) {
        if (thresholds[band] >= GetLastLevel()) return costs.at(band);
    }
    return costs.at(0);
}

// Level 6 gives 5 % 6 + 1 = 6, and level 7 starts over at 1.
int DefaultLevelStoreManager::GetBackgroundIndex() const { return (GetLastLevel() - 1) % kBackgroundCount + 1; }

void DefaultLevelStoreManager::FinishLevel(int level) {
    hadWiner = true;
    // Winning an earlier level again leaves progress alone: with 7 next, finishing 3 changes
    // nothing and finishing 7 gives 8. The min comes before the + 1 so that a huge level cannot
    // overflow; 120 gives 121, which Setlevel brings back to 120.
    if (GetLastLevel() <= level) Setlevel(std::min(level, _maxLevel) + 1);
}

void DefaultLevelStoreManager::StartGame() {
    hadWiner = false;
    TimeBegin = Epoch::CurrentSeconds();
}

void DefaultLevelStoreManager::EndGame() { TimeEnd = Epoch::CurrentSeconds(); }

int DefaultLevelStoreManager::GetBonusCoins(bool win) const {
    const rt::Json& general = ServiceLocator::Resolve<ConfigManager>().GetDocument(ConfigKey::GeneralConfig);
    if (!win) return 0;

    const int reward = general["win_rewarded"].AsInt();
    // Needs StartGame and then EndGame to have run for this match. A win after 4 seconds gets the
    // first bonus, after 5 to 9 the second, and from 10 on the plain reward.
    const int seconds = TimeEnd - TimeBegin;
    if (seconds < kQuickWinSeconds) return reward + general["win_bonus_min_5"].AsInt();
    if (seconds < kFairWinSeconds) return reward + general["win_bonus_min_10"].AsInt();
    return reward;
}

void DefaultLevelStoreManager::Setlevel(int level) {
    data->LastLevel = std::clamp(level, 1, _maxLevel);
    data.Save();
}

}  // namespace Tolvane
