#pragma once

#include "battle/screen/LevelScene.hpp"

namespace Tolvane {

class TutorialLevel1;

/// The battle screen of a new player's first match: it gives two boosters and starts the lesson.
class LevelSceneTutorial final : public LevelScene {
public:
    rt::Ref<TutorialLevel1> m_TutorialLevel1;

    void OnStart() override;

private:
    void LoadLevel() override;
    void OnShowDialogBeginGame() override;
    void ShowDialogLevelComplete(bool win) override;
};

/// The first match's level: a full purse, no miners of the player's own, and an enemy that holds back.
class LevelViewTutorial final : public LevelView {
public:
    static constexpr int kStartGold = 5000;
    /// The enemy's statue is brittle, so that the squad that the lesson asks for fells it before the towers fell them.
    static constexpr float kEnemyStatueShare = 0.1f;

    static void Build(rt::Node& node);

    void Initialize(int level, LevelMode levelMode, std::span<ICreateButton* const> buttons,
                    Engine::CreatingBonus* bonusWidget, SceneCallback scene, SoldierCountCallback population) override;

private:
    void CreateStartMiner(LevelMode mode) override;
};

}  // namespace Tolvane
