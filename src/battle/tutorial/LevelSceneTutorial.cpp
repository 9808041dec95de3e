/*
 * Turns the ordinary level scene and level view into a new player's first match. The scene adds
 * two boosters, places the tutorial level and lets the briefing start the lesson. The view runs
 * the ordinary initialisation first and then eases the starting conditions.
 */
#include "battle/tutorial/LevelSceneTutorial.hpp"

#include "analytics/tracking/Module.hpp"
#include "battle/hud/BoosterContainer.hpp"
#include "battle/level/LevelTemplates.hpp"
#include "battle/tutorial/TutorialLevel1.hpp"
#include "engine/components/Health.hpp"
#include "engine/entities/Statue.hpp"
#include "foundation/player/BoosterStoreManager.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "foundation/services/ServiceLocator.hpp"

namespace Tolvane {

void LevelSceneTutorial::OnStart() {
    LevelScene::OnStart();
    auto& boosters = ServiceLocator::Resolve<BoosterStoreManager>();
    boosters.AddBooster(BoosterType::kGriffon);
    boosters.AddBooster(BoosterType::kMinerHarder);
    // The container may be absent. The refresh follows both additions, so that it shows the new
    // stock.
    if (boosterContainer) boosterContainer->UpdateBoosterValue();
}

void LevelSceneTutorial::LoadLevel() {
    ChooseLevel();
    PlaceLevel(ServiceLocator::Resolve<PrefabManager>().LevelTutorial, kLevelOrigin);
    SetUpSceneCallBack();
}

// Dereferences m_TutorialLevel1, so the lesson must have been assigned before the briefing is due.
void LevelSceneTutorial::OnShowDialogBeginGame() { ShowBriefing({*m_TutorialLevel1, &TutorialLevel1::Play}); }

void LevelSceneTutorial::ShowDialogLevelComplete(bool win) {
    // Only a win counts as a completed tutorial; a defeat goes straight to the ordinary dialog.
    if (win) Module::Tracking().TrackConversionTutorialCompleted();
    LevelScene::ShowDialogLevelComplete(win);
}

void LevelViewTutorial::Build(rt::Node& node) {
    BuildBattlefield(node.Add<LevelViewTutorial>(), LevelMode::kDual);
    AddEnemyCommander(node, LevelMode::kDual);
}

void LevelViewTutorial::Initialize(int level, LevelMode levelMode, std::span<ICreateButton* const> buttons,
                                   Engine::CreatingBonus* bonusWidget, SceneCallback scene,
                                   SoldierCountCallback population) {
    // The changes below follow the base call, so that they have the last word over what it sets.
    LevelView::Initialize(level, levelMode, buttons, bonusWidget, std::move(scene), std::move(population));
    DisableEnemyAttack();
    SetAllyGold(kStartGold);
    // Scales the maximum in place: 1000 would become 100.
    EnemyStatue->Get<Engine::Health>().MaxHealth *= kEnemyStatueShare;
}

// Ignores the mode and creates two miners, both for the enemy.
void LevelViewTutorial::CreateStartMiner(LevelMode) {
    CreateNewEnemyEntity(EntityType::kMiner);
    CreateNewEnemyEntity(EntityType::kMiner);
}

}  // namespace Tolvane
