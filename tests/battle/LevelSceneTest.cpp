/*
 * Plays whole battles through the real scene, its dialogs and its HUD, and checks what is shown,
 * stored or sent afterwards. Each test opens a level with Play, acts on the returned LevelScene by
 * calling its button handlers or by ending the match through levelView, then lets game time pass.
 * Dialogs are found by searching the scene tree by type, so a test waits with RunUntilShown before
 * it uses one. Coins, levels, bonuses and win or lose chains are read from the services given by
 * Resolve, which are set before the action they influence.
 */
#include "battle/screen/LevelScene.hpp"

#include <gmock/gmock.h>

#include <algorithm>

#include "battle/hud/BoosterContainer.hpp"
#include "battle/hud/CreateButton.hpp"
#include "battle/hud/ReforcementButton.hpp"
#include "dialogs/DialogCustom.hpp"
#include "dialogs/DialogNotEnough.hpp"
#include "dialogs/spotlight/TutorialButton.hpp"
#include "engine/components/Health.hpp"
#include "engine/entities/Statue.hpp"
#include "engine/manager/IControlManager.hpp"
#include "engine/manager/IGoldManager.hpp"
#include "engine/utils/Geometry.hpp"
#include "foundation/player/BoosterStoreManager.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/rewards/BonusManager.hpp"
#include "foundation/rewards/GameDifficultManager.hpp"
#include "menus/boosters/DialogBooster.hpp"
#include "menus/match/DialogBeginGame.hpp"
#include "menus/match/DialogBuyReinforcements.hpp"
#include "menus/match/DialogDefeated.hpp"
#include "menus/match/DialogPause.hpp"
#include "menus/match/DialogReinforcements.hpp"
#include "menus/match/DialogVictory.hpp"
#include "menus/match/ResultAnimations.hpp"
#include "runtime/render/Camera.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/ui/Ui.hpp"
#include "support/GameTest.hpp"
#include "support/SentEvents.hpp"

namespace Tolvane {
namespace {

class LevelSceneTest : public GameTest {
protected:
    /// Opens a level without interstitial ads, and closes its begin dialog.
    LevelScene& Play(int level, const char* scene = SceneNames::kLevel) {
        StartInMenu();
        Resolve<StoreManager>().SetNoAds(true);
        // LoadScene takes a scene name and no level number, so the number has to be in the store
        // before the load.
        Resolve<LevelStoreManager>().Setlevel(level);
        rt::LoadScene(scene);
        EXPECT_TRUE(RunUntilShown<DialogBeginGame>());
        Shown<DialogBeginGame>()->OnClickOutSide();
        RunSeconds(0.5f);
        // The reference is good while this scene is loaded; after a change to the main menu
        // Instance() is null.
        return *LevelScene::Instance();
    }

    template <typename T>
    static T* Shown() {
        // Null when the tree holds no such object, so callers that dereference the result must
        // know that the dialog is there.
        return rt::SceneRoot().FindInTree<T>();
    }

    template <typename T>
    bool RunUntilShown() {
        const bool appeared = RunUntil([] { return Shown<T>() != nullptr; });
        // Runs whether or not the dialog appeared. A test that times a dialog has to add these 0.3
        // s to its own waits.
        RunSeconds(0.3f);
        return appeared;
    }

    // Counts through the custom buttons of the whole scene in tree order, not those of one dialog:
    // 0 is the first. An index past the end throws instead of passing silently.
    static void Answer(std::size_t choice) { rt::SceneRoot().FindAllInTree<ButtonCustom>().at(choice)->onClick()(); }

    // Matches a part of a line, so a short name also accepts longer ones: "level_5" would be found
    // in "level_50" too.
    static bool WasSent(std::string_view part) {
        return std::ranges::any_of(SentLines(),
                                   [part](const std::string& line) { return line.find(part) != line.npos; });
    }
};

TEST_F(LevelSceneTest, TheCameraFollowsTheLargerMoveAlongTheDiagonalWithinItsLimits) {
    using Engine::RotationPosition::Tan;
    LevelScene& screen = Play(5);
    rt::Node& target = screen.PanTarget();
    // Puts the target somewhere, lets the scene correct it during a frame, and returns the
    // corrected place. Each call starts from where the one before it ended.
    const auto panTo = [&](rt::Vec2 place) {
        target.position = place;
        RunFrames();
        return target.position.XY();
    };
    // From the origin x moves by 20 and y by 3, so x leads and y is derived from it.
    EXPECT_FLOAT_EQ(panTo({20, 3}).y, 20 * Tan);
    // The last call left the target at (20, 20 * Tan). Now x moves by 1 and y by the distance from
    // 20 * Tan to 5, which is the larger move, so x is derived from y.
    EXPECT_FLOAT_EQ(panTo({21, 5}).x, 5 / Tan);
    // A limit holds both axes together: too far along x ends at the maximum corner, and too far
    // down along y ends at the origin, not on the edge of one axis.
    EXPECT_EQ(panTo({500, 0}), (rt::Vec2{screen.maxScrollX, screen.maxScrollY}));
    EXPECT_EQ(panTo({0, -500}), rt::Vec2{});
}

TEST_F(LevelSceneTest, TheCameraGoesToWatchTheEnemyStatueFall) {
    // Width and height of the area that must be visible, measured from the statue's foot: 1 to
    // either side and 4.5 upwards.
    constexpr rt::Vec2 kFigure{2, 4.5f};
    LevelScene& screen = Play(5);
    Engine::Statue& statue = *screen.levelView->EnemyStatue;
    // The statue's world position is Cartesian while the camera's visible area is isometric, so
    // the foot is converted before the two are compared.
    const rt::Vec2 foot = Engine::RotationPosition::CartesianToIsometric(statue.GetNode().GetWorldPosition()).XY();
    const auto isInView = [&] {
        const rt::Rect view = rt::Camera::Main().GetVisibleArea();
        // The lower left and upper right corners are enough, because a rectangle that contains
        // both contains all between them.
        return view.Contains(foot - rt::Vec2{kFigure.x / 2, 0}) &&
               view.Contains(foot + rt::Vec2{kFigure.x / 2, kFigure.y});
    };
    // Without this the test would also pass with a camera that never moves.
    ASSERT_FALSE(isInView());

    statue.Get<Engine::Health>().TakeDamage(statue.Get<Engine::Health>().MaxHealth);
    RunSeconds(0.8f);
    EXPECT_TRUE(isInView());
    // The order matters here: the camera has arrived after 0.8 s, and the victory animation must
    // still be to come.
    EXPECT_FALSE(Shown<DialogVictoryAnim>());
    EXPECT_TRUE(RunUntilShown<DialogVictoryAnim>());
}

TEST_F(LevelSceneTest, EachUnitButtonShowsFromTheLevelThatUnlocksIt) {
    Play(1);
    // Pairs of a level and the number of buttons it shows. Levels 9 and 10, and 25 and 26, stand
    // on the two sides of a step: 9 still shows three buttons, 10 shows four.
    for (const auto& [level, unlocked] : {std::pair{1, 2}, {3, 3}, {9, 3}, {10, 4}, {16, 5}, {25, 5}, {26, 6}}) {
        Resolve<LevelStoreManager>().Setlevel(level);
        rt::LoadScene(SceneNames::kLevel);
        ASSERT_TRUE(RunUntilShown<DialogBeginGame>());
        std::vector<bool> shown;
        for (const auto& button : LevelScene::Instance()->createButtons) shown.push_back(button->GetNode().IsActive());
        // Unlocked buttons are the first ones in the row. Comparing whole vectors also fixes the
        // row at six buttons.
        std::vector<bool> expected(6, false);
        std::fill_n(expected.begin(), unlocked, true);
        EXPECT_EQ(shown, expected) << "level " << level;
    }
}

TEST_F(LevelSceneTest, AWinIsPaidAndRecordedOnceEvenUnderAPauseThatIsFadingIn) {
    LevelScene& screen = Play(5);
    const int coins = Resolve<StoreManager>().GetCoins();
    Resolve<BonusManager>().SetBonusGiant(1);
    // No time passes between the pause and the result, so the pause dialog is still appearing when
    // the match ends.
    screen.OnPauseButtonClicked();
    screen.levelView->LevelCompleted(true);
    // A second, contrary result. It must neither pay again nor turn the win into a defeat, which
    // the coins, the win chain of 1 and the stored level 6 show.
    screen.levelView->LevelCompleted(false);

    ASSERT_TRUE(RunUntilShown<DialogVictory>());
    EXPECT_FALSE(Shown<DialogPause>());
    EXPECT_TRUE(screen.m_Blocker->IsActive());
    EXPECT_EQ(Resolve<StoreManager>().GetCoins(), coins + Resolve<LevelStoreManager>().GetBonusCoins(true));
    EXPECT_EQ(Resolve<LevelStoreManager>().GetLastLevel(), 6);
    EXPECT_EQ(Resolve<GameDifficultManager>().GetWinChain(), 1);
    EXPECT_EQ(Resolve<BonusManager>().GetBonusGiant(), 0);
    for (const char* event : {"conversion_complete_lv_5", "conversion_complete_level_5", "play_completed"}) {
        EXPECT_TRUE(WasSent(event)) << event;
    }
}

TEST_F(LevelSceneTest, ALateNoticeOverTheAnimationDoesNotFreezeADefeat) {
    LevelScene& screen = Play(5);
    screen.levelView->LevelCompleted(false);
    // The notice opens after the result is known but before its dialog, and is closed a second
    // later. The defeat dialog must still come once it is gone.
    auto& notice = DialogNotEnough::CreateFor("no_video", true);
    notice.Show(screen.getDialogCanvas(), true);
    RunSeconds(1);
    notice.OnOkButtonClicked();

    ASSERT_TRUE(RunUntilShown<DialogDefeated>());
    EXPECT_EQ(Resolve<LevelStoreManager>().GetLastLevel(), 5);
    EXPECT_EQ(Resolve<GameDifficultManager>().GetLoseChain(), 1);
    EXPECT_FALSE(WasSent("complete_level_soft_currency"));
}

TEST_F(LevelSceneTest, AResultThatComesWhileQuittingIsNotSettled) {
    LevelScene& screen = Play(5);
    screen.OnQuit();
    // The result arrives after quitting has begun but before the menu has loaded. The inactive
    // blocker shows that the scene did not start to settle it.
    screen.levelView->LevelCompleted(false);
    EXPECT_FALSE(screen.m_Blocker->IsActive());
    RunUntilScene(SceneNames::kMainMenu);
    EXPECT_FALSE(LevelScene::Instance());
}

TEST_F(LevelSceneTest, TheBoosterShopKeepsTheBattleFrozenWhoeverResumesIt) {
    Play(5).OnShopButtonClicked();
    RunSeconds(0.5f);
    // Stands for any other code that restarts the clock while the shop is open. The scene has to
    // set the scale back to 0 by the next frame, not just once on opening.
    rt::GetClock().timeScale = 1;
    RunFrames();
    EXPECT_EQ(rt::GetClock().timeScale, 0);

    Shown<DialogBooster>()->OnBackButtonClicked();
    RunSeconds(0.5f);
    EXPECT_EQ(rt::GetClock().timeScale, 1);
}

TEST_F(LevelSceneTest, TheTrainingBoosterHastensThePlayersWaitingOrdersAlone) {
    LevelScene& screen = Play(5);
    // Both sides get enough gold for their orders; otherwise there would be no timers to compare.
    screen.levelView->entityManager->GoldManager->Golds = {5000, 5000};
    // The two orders are placed before the booster is used, so it has to reach timers that already
    // exist.
    screen.OnCreateButtonClicked(2);
    screen.OnEnemyCreate(2);
    Resolve<BoosterStoreManager>().AddBooster(BoosterType::kTraining);
    screen.boosterContainer->OnButtonClicked(BoosterContainer::ConvertToIndex(BoosterType::kTraining));

    const auto timers = rt::SceneRoot().FindAllInTree<Engine::Creating>();
    // Keeps the loop below from passing on an empty list.
    ASSERT_GE(timers.size(), 2u);
    // A timer with no reduction counts as 0, so the comparison demands one on each ally timer and
    // none on an enemy one.
    for (const Engine::Creating* timer : timers) EXPECT_EQ(timer->Reduce.value_or(0) > 0, timer->IsAlly);
    EXPECT_THROW(screen.OnCreateButtonClicked(8), std::out_of_range);
}

TEST_F(LevelSceneTest, TheDevelopersEnemyHandlersCommandTheEnemyAlone) {
    LevelScene& screen = Play(5);
    const Engine::IEntityManager& world = *screen.levelView->entityManager;
    using enum ControlCommand;
    // Pairs each handler with the command it must give. The player's own command is checked after
    // each press and has to stay at defence.
    for (const auto& [press, order] : {std::pair{&LevelScene::OnEnemyAttackButtonClicked, kAttack},
                                       {&LevelScene::OnEnemyRetreatButtonClicked, kRetreat},
                                       {&LevelScene::OnEnemyDefenseButtonClicked, kDefense}}) {
        (screen.*press)();
        EXPECT_EQ(world.EnemyControlManager->Command, order);
        EXPECT_EQ(screen.IsAttacked(), order == kAttack);
        EXPECT_EQ(world.ControlManager->Command, kDefense);
    }
}

TEST_F(LevelSceneTest, HelpIsOfferedBelowHalfHealthButNotToAFallenStatue) {
    LevelScene& screen = Play(18);
    auto& health = screen.levelView->AllyStatue->Get<Engine::Health>();
    // Exactly half is not yet low enough. One more point of damage brings the offer, and the
    // killing blow withdraws it.
    health.TakeDamage(health.MaxHealth / 2);
    EXPECT_FALSE(screen.reforcementButton->IsShowing());
    health.TakeDamage(1);
    EXPECT_TRUE(screen.reforcementButton->IsShowing());
    health.TakeDamage(health.MaxHealth);
    EXPECT_FALSE(screen.reforcementButton->IsShowing());
}

TEST_F(LevelSceneTest, TheEnemysReinforcementsAreAnnouncedWithoutAPause) {
    LevelScene& screen = Play(18);
    auto& health = screen.levelView->EnemyStatue->Get<Engine::Health>();
    health.TakeDamage(health.MaxHealth * 0.9f);
    ASSERT_TRUE(RunUntilShown<DialogReinforcements>());
    EXPECT_EQ(rt::GetClock().timeScale, 1);
    // Together with the 0.3 s inside RunUntilShown, the announcement has about 1.7 s to go away by
    // itself; nothing clicks it.
    RunSeconds(1.4f);
    EXPECT_FALSE(Shown<DialogReinforcements>());
}

TEST_F(LevelSceneTest, TheTutorialsBoxesAnswerInTheirOwnEnglishWhateverTheLanguage) {
    // Reads the custom buttons of the whole scene, so an exact list also proves that no other such
    // button is around.
    const auto labels = [] {
        std::vector<std::string> texts;
        for (const ButtonCustom* button : rt::SceneRoot().FindAllInTree<ButtonCustom>())
            texts.push_back(button->GetText());
        return texts;
    };
    Play(1, SceneNames::kTutorial);
    ASSERT_TRUE(RunUntilShown<DialogCustom>());
    // The language changes while the box is open, which tests the labels already drawn; the next
    // box is then built under the new language.
    rt::SetLocale("de");
    RunFrames();
    EXPECT_THAT(labels(), testing::ElementsAre("Yes", "No"));
    Answer(0);
    RunSeconds(1);
    ASSERT_TRUE(RunUntilShown<DialogCustom>());
    EXPECT_THAT(labels(), testing::ElementsAre("OK"));
    rt::SetLocale("en");
}

TEST_F(LevelSceneTest, WinningTheTutorialInTheMiddleOfAStepEndsTheLesson) {
    LevelScene& screen = Play(1, SceneNames::kTutorial);
    // The first answer is Yes to the opening question and the second is OK, which takes the lesson
    // to the step where units are ordered.
    Answer(0);
    RunSeconds(1);
    Answer(0);
    RunSeconds(1);
    for (int order = 0; order < 4; ++order) screen.OnCreateButtonClicked(1);
    screen.levelView->LevelCompleted(true);

    ASSERT_TRUE(RunUntilShown<DialogVictory>());
    // The lesson must not leave a box of its own beside the victory dialog.
    EXPECT_FALSE(Shown<DialogCustom>());
    EXPECT_TRUE(WasSent("conversion_tutorial_completed"));
}

TEST_F(LevelSceneTest, TheSpotlightLessonWorksTheRealHudAndThenLeavesTheMatch) {
    const rt::Ref<LevelScene> screen = Play(18);
    auto& lesson = *Shown<Tutorial::Tutorial>();
    // A lit button is one whose node has been moved inside the parent of the lesson's node.
    // Waiting for that before the click keeps the taps in step with the lesson.
    const auto tapLit = [&](std::string_view name) {
        rt::ui::Button& button = TutorialButton::Find(lesson.m_TutorialButtons, name)->GetButton();
        ASSERT_TRUE(RunUntil([&] { return button.GetNode().IsInside(*lesson.GetNode().GetParent()); })) << name;
        RunSeconds(0.3f);
        button.Click();
    };
    lesson.StartTutorial();
    ASSERT_TRUE(RunUntilShown<DialogCustom>());
    Answer(0);

    for (const char* name : {"Miner", "Swordman", "Archer", "Bag"}) tapLit(name);
    EXPECT_TRUE(screen->boosterContainer->IsOpen());
    // Tapping the bag opened the container, and it is closed here by hand before the lesson goes
    // on to the attack button.
    screen->boosterContainer->CloseContainer();
    tapLit("Attack");
    tapLit("Retreat");
    EXPECT_TRUE(screen->HightLights[0]->IsVisible());

    auto& health = screen->levelView->AllyStatue->Get<Engine::Health>();
    // Leaves 40 % of the health, which is below the half at which help is offered.
    health.TakeDamage(health.MaxHealth * 0.6f);
    tapLit("Reforcement");
    // Gives the player gems before the purchase is made with them. Completing it ends the lesson
    // and returns to the main menu.
    Resolve<StoreManager>().AddGems(12);
    RunSeconds(0.5f);
    Shown<DialogBuyReinforcements>()->OnGemsButtonClicked();
    RunUntilScene(SceneNames::kMainMenu);
}

}  // namespace
}  // namespace Tolvane
