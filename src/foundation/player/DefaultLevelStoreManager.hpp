/*
 * Declares the level progress service, in which only LastLevel is saved. A match runs through
 * StartGame, EndGame and GetBonusCoins, with FinishLevel called for a win.
 */
#pragma once

#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/storage/SavedRecord.hpp"

namespace Tolvane {

class DataManager;

/// Level progress, saved as "level_manager".
class DefaultLevelStoreManager final : public LevelStoreManager {
public:
    static constexpr int _maxLevel = 120;
    static constexpr int _lowLevel = 25;

    explicit DefaultLevelStoreManager(DataManager& dataManager);

    rt::Task<bool> Initialize() override;

    int GetLevelCost() const override;
    int GetLowLevel() const override { return _lowLevel; }
    const std::array<int, 6>& GetLevelsUnlock() const override { return levelsUnlock; }
    int GetBackgroundIndex() const override;
    int GetLastLevel() const override { return data->LastLevel; }
    void FinishLevel(int level) override;
    void StartGame() override;
    void EndGame() override;
    int GetBonusCoins(bool win) const override;
    bool GetHadWiner() const override { return hadWiner; }
    void Setlevel(int level) override;

private:
    struct Data {
        int LastLevel = 1;

        void Describe(rt::JsonFields& fields) { fields("LastLevel", LastLevel); }
    };

    // Indexed by unit button: the first two show from level 1, the fourth from level 10.
    static constexpr std::array<int, 6> levelsUnlock{1, 1, 3, 10, 16, 26};

    InitializationTask initializationTask;
    SavedRecord<Data> data;
    // Both in seconds. They start equal, so a match that was never timed lasts 0 seconds.
    int TimeBegin = 0;
    int TimeEnd = 0;
    // StartGame clears it and FinishLevel sets it, even when the level won was an earlier one and
    // progress stays put.
    bool hadWiner = false;
};

}  // namespace Tolvane
