#include "foundation/rewards/GameDifficultManager.hpp"

#include "foundation/utils/Saturating.hpp"
#include "runtime/json/JsonRecord.hpp"
#include "runtime/storage/Preferences.hpp"
#include "runtime/text/Format.hpp"

namespace Tolvane {

void DifficultManagerSave::Describe(rt::JsonFields& fields) { fields("winChain", winChain)("loseChain", loseChain); }

rt::Task<bool> GameDifficultManager::Initialize() {
    const std::string text = rt::Preferences::Plain().GetString(difficult_save_key);
    const std::string source = rt::Format("saved record \"{0}\"", difficult_save_key);
    isHeld_ = false;
    try {
        save = text.empty() ? DifficultManagerSave() : rt::ParseJson<DifficultManagerSave>(text, source);
    } catch (const rt::JsonError& error) {
        // As a new player has it, with the text kept in a copy of the store. Without a copy, the text stays where it
        // is, and nothing is saved over it in this run.
        isHeld_ = !rt::Preferences::Plain().KeepCopy(difficult_save_key, error.what());
        if (!isHeld_) rt::Preferences::Plain().Remove(difficult_save_key);
        save = DifficultManagerSave();
    }
    return rt::CompletedTask(true);
}

void GameDifficultManager::OnVictory() { Store({.winChain = SaturatingAdd(save.winChain, 1)}); }

void GameDifficultManager::OnDefeated() { Store({.loseChain = SaturatingAdd(save.loseChain, 1)}); }

float GameDifficultManager::GetEnemyPowerBooster() const {
    if (save.winChain == 3) return 1.2f;
    if (save.winChain == 4) return 1.3f;
    if (save.winChain > 4) return 1.4f;
    if (save.loseChain == 1) return 0.8f;
    if (save.loseChain >= 2) return 0.5f;
    return 1.0f;
}

void GameDifficultManager::Store(DifficultManagerSave chains) {
    save = chains;
    if (!isHeld_) rt::Preferences::Plain().SetString(difficult_save_key, rt::DumpJson(save));
}

}  // namespace Tolvane
