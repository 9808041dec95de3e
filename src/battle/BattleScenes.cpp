/*
 * Assembles the two battle scenes and registers them by name, together with the templates and
 * backgrounds they use. Both scenes go through BuildBattleScreen, which fills the screen component
 * and returns the HUD's widgets. The lessons are attached after that, since they point at those
 * widgets.
 */
#include "battle/BattleScenes.hpp"

#include "battle/hud/CreateButton.hpp"
#include "battle/hud/ReforcementButton.hpp"
#include "battle/level/LevelTemplates.hpp"
#include "battle/scenery/Backgrounds.hpp"
#include "battle/screen/BattleScreen.hpp"
#include "battle/tutorial/LevelLessons.hpp"
#include "battle/tutorial/LevelSceneTutorial.hpp"
#include "battle/tutorial/TutorialLevel1.hpp"
#include "dialogs/spotlight/TutorialButton.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/ui/Button.hpp"
#include "runtime/ui/Canvas.hpp"

namespace Tolvane {
namespace {

/// Between the HUD and the dialogs.
constexpr int kSpotlightOrder = 10;

/// The guided tour of the HUD. It waits for `StartTutorial`.
void AddSpotlightLesson(rt::Node& root, LevelScene& screen, const BattleHud& hud) {
    auto& lesson = Tutorial::Tutorial::AddTo(rt::ui::AddCanvas(root, "SpotlightLesson", kSpotlightOrder));
    lesson.m_Canvas = screen.canvasDialog;
    lesson.m_LevelScene = screen;
    // Reads the training buttons by position, so BuildBattleScreen must already have created at
    // least three, in the order miner, swordman, archer. Reordering them there would put these
    // names on the wrong buttons.
    lesson.m_TutorialButtons = {
        TutorialButton::Mark(*screen.createButtons[0]->trainButton, "Miner"),
        TutorialButton::Mark(*screen.createButtons[1]->trainButton, "Swordman"),
        TutorialButton::Mark(*screen.createButtons[2]->trainButton, "Archer"),
        TutorialButton::Mark(*hud.boosterButton, "Bag"),
        TutorialButton::Mark(*hud.attackButton, "Attack"),
        TutorialButton::Mark(*hud.retreatButton, "Retreat"),
        TutorialButton::Mark(*screen.reforcementButton->button, "Reforcement"),
    };
}

void BuildLevelScene(rt::Node& root) {
    auto& screen = root.AddChild("Screen").Add<LevelScene>();
    const BattleHud hud = BuildBattleScreen(screen);
    TutoroalLevel2::AddTo(screen, hud);
    TutoroalLevel3::AddTo(screen, hud);
    AddSpotlightLesson(root, screen, hud);
}

void BuildTutorialScene(rt::Node& root) {
    auto& screen = root.AddChild("Screen").Add<LevelSceneTutorial>();
    // The HUD is needed just while the lesson is attached, so it is passed on directly instead of
    // being kept.
    screen.m_TutorialLevel1 = TutorialLevel1::AddTo(screen, BuildBattleScreen(screen));
}

}  // namespace

void RegisterBattleScenes() {
    RegisterLevelTemplates();
    RegisterBackgrounds();
    // Scenes are registered as builder functions; registering them builds no nodes here.
    rt::RegisterScene(SceneNames::kLevel, BuildLevelScene);
    rt::RegisterScene(SceneNames::kTutorial, BuildTutorialScene);
}

void ListBattleTemplates(PrefabManager& prefabs) {
    ListLevelTemplates(prefabs);
    prefabs.LevelTutorial = {"LevelTutorial", LevelViewTutorial::Build};
}

}  // namespace Tolvane
