#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/level/LevelView.hpp"
#include "dialogs/spotlight/BattleLesson.hpp"
#include "engine/Hosts.hpp"
#include "engine/strategy/level/LevelModeConfig.hpp"
#include "foundation/services/Service.hpp"
#include "runtime/tasks/Routine.hpp"
#include "runtime/text/DateTime.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace rt {
class CameraRig;
}

namespace Tolvane {

class AdSoldiers;
class BlinkEffect;
class BoosterContainer;
class CreateButton;
class DialogBase;
class GameplayBanner;
class GemBar;
class GoldBar;
class ReforcementButton;
class SoldierCount;

/// The controller of a battle's scene. It loads the level that is due, steps it, keeps the camera on the field, answers
/// the HUD, and turns the result into rewards. How a match begins and ends is in LevelSceneDialogs.cpp.
class LevelScene : public rt::Component, public IService, public Engine::IBattleScreen, public Tutorial::ILessonBattle {
public:
    static constexpr RegisterService kService{"LevelScene"};

    // What `BuildBattleScreen` provides.

    rt::Ref<rt::CameraRig> cameraRig;
    /// The parents of the parallax layers, nearest first. They are siblings.
    std::array<rt::Ref<rt::Node>, 4> BackgroundLayers;
    /// The HUD's groups, one corner of the screen to a child, which the view of the field must be able to clear.
    rt::Ref<rt::Node> hudMenus;
    /// How far the camera's target may go. The maximums follow from the level, the window and the HUD.
    float minScrollX = 0;
    float maxScrollX = 0;
    float minScrollY = 0;
    float maxScrollY = 0;

    std::vector<rt::Ref<CreateButton>> createButtons;
    /// The glow of the Retreat, Defense and Attack buttons.
    std::array<rt::Ref<rt::ui::Image>, 3> HightLights;
    rt::Ref<GoldBar> goldBar;
    rt::Ref<SoldierCount> soldierCount;
    /// Holds dialogs and nothing else, since the game resumes only when it is empty.
    rt::Ref<rt::ui::Canvas> canvasDialog;
    /// Covers the HUD once the match is decided.
    rt::Ref<rt::Node> m_Blocker;

    // Each of these may be absent.
    rt::Ref<BoosterContainer> boosterContainer;
    rt::Ref<GemBar> gemBar;
    rt::Ref<Engine::CreatingBonus> creatingBonus;
    rt::Ref<AdSoldiers> adSoldiersButton;
    rt::Ref<ReforcementButton> reforcementButton;
    rt::Ref<BlinkEffect> blinkBlood;
    rt::Ref<GameplayBanner> m_GameplayBanner;

    /// Empty until the level has been loaded, a moment after the scene starts.
    rt::Ref<LevelView> levelView;
    /// Raised once, when the player's input stops reaching the match.
    rt::Signal<> EventMatchDecided;

    /// The current battle screen, if there is one.
    static const rt::Ref<LevelScene>& Instance();

    rt::Task<bool> Initialize() override { return rt::CompletedTask(true); }

    rt::Node& PanTarget() const { return *panTarget; }
    /// Where the camera's target goes to look at a point of the field, given in world coordinates.
    rt::Vec2 GetCameraTargetFor(rt::Vec3 worldPoint) const;
    rt::ui::Canvas& getDialogCanvas() const { return *canvasDialog; }
    bool GetIsEnd() const { return isEnd; }
    void SetIsEnd(bool ended) { isEnd = ended; }
    /// Whether the enemy's order is to attack.
    bool IsAttacked() const { return levelView->IsAttacked(); }

    template <typename T>
    auto FindComponents() const {
        return levelView->FindComponents<T>();
    }
    template <typename T>
    auto FindEntities() const {
        return levelView->FindEntities<T>();
    }

    /// Runs `action` once, when the level is loaded and the HUD is armed.
    void AddActionRunOnInitCompleted(rt::Action action) { onInitCompleted.Add(std::move(action)); }

    /// Closes the booster popup and raises the input blocker.
    void OnStatueDestroy() override;

    // The HUD's buttons. Those that work the match do nothing until there is one.

    /// `type` is the button's number, from 1 (miner) to 7 (catapult); any other throws.
    virtual void OnCreateButtonClicked(int type);
    virtual void OnCancelCreateButtonClicked(int type);
    virtual void OnRetreatButtonClicked();
    virtual void OnDefenseButtonClicked();
    virtual void OnAttackButtonClicked();
    virtual void OnPauseButtonClicked();
    void OnBoosterClicked(BoosterType type);
    void OnShopButtonClicked();

    // For trying the enemy side by hand. No screen shows them.
    void OnEnemyCreate(int type);
    void OnEnemyRetreatButtonClicked() { levelView->EnemyRetreat(); }
    void OnEnemyDefenseButtonClicked() { levelView->EnemyDefense(); }
    void OnEnemyAttackButtonClicked() { levelView->EnemyAttack(); }

    void OnQuit() override;
    void EnemyAttack() override { levelView->EnemyAttack(); }
    float GetStatueHealthShare() const override;

    // An override calls these too.
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

protected:
    struct ModeConfig {
        Engine::LevelModeConfig LevelMode;
    };

    /// Where a campaign's level lies, from the bottom left corner of the view.
    static constexpr rt::Vec2 kLevelOrigin{1.5f, 8.5f};

    virtual void LoadLevel();
    virtual void LoadBackground();
    /// Shows the unit buttons that the level has unlocked.
    virtual void SetMenuSoldier();
    virtual void OnShowDialogBeginGame();
    virtual void ShowDialogLevelComplete(bool win);
    virtual void GoToMainMenu();

    /// Sets `level`, `lowLevel` and `levelMode` to those of the level that is due.
    void ChooseLevel();
    /// Makes `levelView` from a template, `origin` away from the bottom left corner of the view.
    LevelView& PlaceLevel(const rt::Template& recipe, rt::Vec2 origin);
    /// Builds the match in `levelView`, frames it, and lifts the loading overlay for the begin dialog.
    void SetUpSceneCallBack();
    /// Starts the mode's music and shows its goal, with the game paused.
    void ShowBriefing(rt::Action onClosed);
    /// The animation and the ad that lead to `ShowDialogLevelComplete`. Only the first result counts.
    void OnLevelCompleted(bool win);
    /// Clears the way for a result: takes no more input, and removes what would keep the game paused.
    void EndInteraction();
    void OnResume() {}

    /// When the screen started, by the local clock.
    rt::DateTime startTime;
    /// Only the duel sets it.
    bool isEnd = false;
    ModeConfig modeConfig;
    int level = 0;
    int lowLevel = 0;
    LevelMode levelMode = LevelMode::kDual;

private:
    void LateInit();
    void InitGembar();
    SceneCallback BuildSceneCallback();
    void ShowGold(int gold);
    void GiveOrder(ControlCommand order, void (LevelView::*give)());
    void ChangeMusic(ControlCommand allyCommand, ControlCommand enemyCommand, bool hasBoss);
    void BoosterProcess(BoosterType type, float value);
    void BlinkBlood();
    void SwitchBanner(bool on);

    void FrameLevel();
    void FitOpeningView();
    /// Sets the camera's way, from the first of the armies' places to the last, for the window and the HUD as they are.
    void FitCameraLimits();
    void KeepCameraOnField();
    void LookAtTheFall();

    void OnShowDialogReinforcements();
    void OnNotEnoughGems(rt::Action action);
    rt::Routine SuspendGame();
    rt::Routine KeepRunningUnder(rt::Ref<DialogBase> animation);
    int PayForResult(bool win);
    void ShowVictory(int coins);
    void ShowDefeat();
    void OnRestart();
    void GoToLevelScene();

    rt::Ref<rt::Node> panTarget;
    rt::Vec3 _prevPanPosition;
    rt::Vec2 openingView_;
    /// How far along its track, from where the level's first sight is in the middle, the target's 0 lies.
    float trackStart_ = 0;
    /// What the camera's way was last fitted to: the window, the HUD and the level.
    rt::Vec2 fittedHalfView_;
    std::vector<rt::Rect> fittedCover_;
    std::vector<LevelView::SeenPlace> armyPlaces_;
    rt::Signal<> onInitCompleted;
    rt::Routine suspension_;
    /// The match has had its result, or the player has left it without one.
    bool settled_ = false;
};

}  // namespace Tolvane
