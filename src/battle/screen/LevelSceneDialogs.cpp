// The dialogs of a match: how it begins, is interrupted, ends and is left.

#include "analytics/events/AnalyticsController.hpp"
#include "analytics/tracking/GameplayStatistical.hpp"
#include "analytics/tracking/Module.hpp"
#include "battle/hud/BoosterContainer.hpp"
#include "battle/hud/ReforcementButton.hpp"
#include "battle/screen/LevelScene.hpp"
#include "dialogs/DialogNotEnough.hpp"
#include "dialogs/SpinnerDialogs.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/rewards/BonusManager.hpp"
#include "foundation/rewards/GameDifficultManager.hpp"
#include "foundation/scenes/Loading.hpp"
#include "foundation/scenes/SceneLoader.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "foundation/utils/TaskExtensions.hpp"
#include "menus/boosters/DialogBooster.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/match/DialogBeginGame.hpp"
#include "menus/match/DialogDefeated.hpp"
#include "menus/match/DialogPause.hpp"
#include "menus/match/DialogReinforcements.hpp"
#include "menus/match/DialogVictory.hpp"
#include "menus/match/ResultAnimations.hpp"
#include "menus/shop/DialogCoins.hpp"
#include "menus/shop/DialogGems.hpp"
#include "monetisation/ads/AdsContoller.hpp"
#include "monetisation/ads/GameplayBanner.hpp"
#include "runtime/tasks/Waits.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/Canvas.hpp"

namespace Tolvane {
namespace {

using Track::Category::SCENE_PLAYING;

constexpr float kReinforcementNoticeSeconds = 1;
/// Wins up to this level have a conversion of their own.
constexpr int kLastEarlyLevel = 10;

// Reports nothing when there is no `GameplayStatistical` instance.
void ReportSpawns(std::string_view result) {
    if (GameplayStatistical* spawns = GameplayStatistical::Instance()) spawns->OnGameOver(SCENE_PLAYING, result);
}

// Returns both animation types as `DialogBase&`, so that `OnLevelCompleted` can pick one of them
// in a single conditional expression.
template <typename Animation>
DialogBase& CreateAnimation(rt::Action onHidden) {
    return Animation::Create().OnDidHide(std::move(onHidden));
}

}  // namespace

// Dereferences `gemBar` unchecked, so it must only be called when the screen has one.
void LevelScene::InitGembar() {
    gemBar->ShowWallet();
    gemBar->SetOnGemsClicked({*this, [this] { DialogGems::Create().Show(*canvasDialog, true); }});
    gemBar->SetOnCoinsClicked({*this, [this] { DialogCoins::Create().Show(*canvasDialog, true); }});
}

void LevelScene::OnShowDialogBeginGame() {
    ShowBriefing({*this, [this] { SwitchBanner(true); }});
}

// The defense mode has its own music, and every other mode gets the dual track. The dialog plays
// its opening once it is shown, and `onClosed` runs after it has hidden.
void LevelScene::ShowBriefing(rt::Action onClosed) {
    ServiceLocator::Resolve<AudioManager>().ChangeMusic(levelMode == LevelMode::kDefense ? Audio::kPlayingDefense
                                                                                         : Audio::kPlayingDual);
    auto& dialog = DialogBeginGame::Create().SetMode(levelMode);
    dialog.OnDidShow({dialog, &DialogBeginGame::DoOpen}).OnDidHide(std::move(onClosed)).Show(*canvasDialog, true);
}

void LevelScene::OnShopButtonClicked() {
    // Stops an earlier suspension before the handle is overwritten, so that no second loop goes on
    // holding the clock where `resume` can't reach it.
    const auto suspend = [this] {
        suspension_.Stop();
        suspension_ = SuspendGame();
        SwitchBanner(false);
    };
    const auto resume = [this] {
        boosterContainer->UpdateBoosterValue();
        suspension_.Stop();
        SwitchBanner(true);
    };
    auto& shop = DialogBooster::Create();
    shop.SetBackButtonVisible(true);
    shop.SetOnNotEnoughGems({*this, &LevelScene::OnNotEnoughGems});
    shop.OnWillShow({*this, suspend}).OnWillShow({shop, &DialogBooster::HideButtonPlay});
    shop.OnDidHide({*this, resume}).Show(*canvasDialog, true);
}

// Writes 0 again each frame instead of once, so that anything that restarts the clock meanwhile is
// overruled on the next frame. The loop has no end of its own: it runs until `suspension_` is
// stopped, and stopping it does not set the time scale back.
rt::Routine LevelScene::SuspendGame() {
    while (true) {
        rt::GetClock().timeScale = 0;
        co_await rt::NextFrame();
    }
}

void LevelScene::OnNotEnoughGems(rt::Action action) {
    DialogNotEnough::CreateFor("not_enough_gems").OnDidHide(std::move(action)).Show(*canvasDialog, true);
}

void LevelScene::OnShowDialogReinforcements() {
    // A notice that comes after the result, or after the player has left, must not open over what
    // follows.
    if (settled_) return;
    SwitchBanner(false);
    auto& notice = DialogReinforcements::Create();
    // The lambda holds a plain reference to the notice, so the action names the notice as its
    // owner too. The delay starts only when the notice has been shown.
    const rt::Action hide{notice, [&notice] { notice.Hide(true); }};
    notice.OnDidShow({notice, [hide] { rt::tween::After(kReinforcementNoticeSeconds, hide); }})
        .OnDidHide({*this, [this] { SwitchBanner(true); }})
        .Show(*canvasDialog, false);
}

void LevelScene::OnPauseButtonClicked() {
    PlaySound(Audio::kTap);
    auto& dialog = DialogPause::Create();
    dialog.SetCallback({
        .Resume = {*this, &LevelScene::OnResume},
        .Restart = {*this, &LevelScene::OnRestart},
        .Quit = {*this, &LevelScene::OnQuit},
    });
    dialog.Show(*canvasDialog, true);
}

// Only checks the price here; `GoToLevelScene` takes it, after the waiting dialog, the ad and the
// loading overlay. With a cost of 50, a player with 49 coins gets the notice and the match stays
// undecided, while one with exactly 50 goes on.
void LevelScene::OnRestart() {
    const int cost = ServiceLocator::Resolve<LevelStoreManager>().GetLevelCost();
    if (ServiceLocator::Resolve<StoreManager>().GetCoins() < cost) {
        DialogNotEnough::CreateFor("not_enough_coins").Show(*canvasDialog, false);
        return;
    }
    // From here on `OnLevelCompleted` returns at once, so a statue that falls during the ad brings
    // neither reward nor result dialog.
    settled_ = true;
    rt::GetClock().timeScale = 0;
    const auto reload = [this] {
        ServiceLocator::Resolve<SceneLoader>().Loading->ShowBeforeScene(SceneNames::kLevel,
                                                                        {*this, &LevelScene::GoToLevelScene});
    };
    const auto showAd = [this, reload] {
        AdsContoller::GetInstance().ShowStartGameInterstitial(SCENE_PLAYING, {*this, reload});
    };
    DialogWaiting::Create().OnDidShow({*this, showAd}).Show(*canvasDialog, false);
}

// Undoes the stop made in `OnRestart`, as the clock is global and would stay at 0 beyond this
// match. The cost is read again and added as a negative amount, so 50 becomes -50.
void LevelScene::GoToLevelScene() {
    rt::GetClock().timeScale = 1;
    ServiceLocator::Resolve<StoreManager>().AddCoins(-ServiceLocator::Resolve<LevelStoreManager>().GetLevelCost());
}

// Leaving counts as settled without a result: a later win or defeat is ignored, so no coins are
// paid and no level is finished.
void LevelScene::OnQuit() {
    settled_ = true;
    if (m_GameplayBanner) m_GameplayBanner->GetNode().Destroy();
    const auto showAd = [this] {
        AdsContoller::GetInstance().ShowEndGameInterstitial(SCENE_PLAYING, {*this, &LevelScene::GoToMainMenu});
    };
    DialogWaiting::Create().OnDidShow({*this, showAd}).Show(*canvasDialog, false);
}

// The common way out of quitting, victory and defeat. The load is not awaited.
void LevelScene::GoToMainMenu() {
    AnalyticsController::GetInstance().TrackEventClick(Track::Category::DIALOG_LEVEL_COMPLETED, "Next Button");
    Forget(ServiceLocator::Resolve<SceneLoader>().LoadScene(SceneNames::kMainMenu));
}

void LevelScene::EndInteraction() {
    OnStatueDestroy();
    // `SuspendGame` would otherwise keep setting the clock to 0, and the result animation, which
    // counts game time, would never finish.
    suspension_.Stop();
    for (DialogBase* dialog : canvasDialog->GetNode().FindAllInTree<DialogBase>()) {
        // A spinner belongs to an ad that is on its way, and goes with it.
        if (!dynamic_cast<DialogWaiting*>(dialog)) dialog->HideImmediately();
    }
}

// The exchange marks the match as settled even when `isEnd` makes the call return. If a win is
// followed by a defeat, the second call finds true and does nothing. Otherwise the animation's
// hiding starts the ad, and the ad's callback shows the result.
void LevelScene::OnLevelCompleted(bool win) {
    if (std::exchange(settled_, true) || isEnd) return;
    EndInteraction();

    const auto showResult = [this, win] { ShowDialogLevelComplete(win); };
    const rt::Action showAd{*this, [this, showResult] {
                                AdsContoller::GetInstance().ShowEndGameInterstitial(SCENE_PLAYING, {*this, showResult});
                            }};
    DialogBase& animation =
        win ? CreateAnimation<DialogVictoryAnim>(showAd) : CreateAnimation<DialogDefeatedAnim>(showAd);
    animation.Show(*canvasDialog, false);
    KeepRunningUnder(animation);
}

rt::Routine LevelScene::KeepRunningUnder(rt::Ref<DialogBase> animation) {
    // The animation counts game time. A late notice that pauses over it would not resume on this canvas.
    while (animation && !animation->IsHiding()) {
        // The animation is itself a dialog on this canvas, so a count of 1 means that it is alone.
        // With a second one open the count is 2 and the clock is left as it is.
        if (canvasDialog->GetNode().FindAllInTree<DialogBase>().size() == 1) rt::GetClock().timeScale = 1;
        co_await rt::NextFrame();
    }
}

// Sets the bonuses to 0 whatever the result, so that they don't carry over into the next match.
// The coins are worked out and paid before `ShowVictory` finishes the level.
void LevelScene::ShowDialogLevelComplete(bool win) {
    auto& bonuses = ServiceLocator::Resolve<BonusManager>();
    bonuses.SetBonusDamage(0);
    bonuses.SetBonusGiant(0);
    bonuses.SetBonusHealer(0);

    const int coins = PayForResult(win);
    if (reforcementButton) reforcementButton->HideButton();
    if (win) {
        ShowVictory(coins);
    } else {
        ShowDefeat();
    }
}

// A defeat can pay too. A bonus of 30 is added, tracked and returned; one of 0 is returned without
// touching the store or the analytics.
int LevelScene::PayForResult(bool win) {
    const int coins = ServiceLocator::Resolve<LevelStoreManager>().GetBonusCoins(win);
    if (coins > 0) {
        ServiceLocator::Resolve<StoreManager>().AddCoins(coins);
        AnalyticsController::GetInstance().TrackEventSoftCurrency(
            SCENE_PLAYING, AnalyticsController::NewId(), Track::sinktype::FREE, Track::sourcetype::COIN, coins,
            Track::Result::iap::Reason::CompleteLevelSoftCurrency);
    }
    return coins;
}

void LevelScene::ShowVictory(int coins) {
    ReportSpawns(Track::Result::Play::PLAY_COMPLETED);
    auto& progress = ServiceLocator::Resolve<LevelStoreManager>();
    // Read before `FinishLevel`, so that the conversions and the progress all refer to the level
    // just won. Level 10 sends both conversions, level 11 only the second.
    const int won = progress.GetLastLevel();
    if (won <= kLastEarlyLevel) Module::Tracking().TrackConversionCompleteLvN(won);
    Module::Tracking().TrackConversionCompleteLevelN(won);
    progress.FinishLevel(won);

    auto& dialog = DialogVictory::Create();
    dialog.SetOnNextLevelCallback({*this, &LevelScene::GoToMainMenu});
    dialog.UpdateInfo(coins, startTime);
    dialog.Show(*canvasDialog, true);
    PlaySound(Audio::kPopupWin);
    ServiceLocator::Resolve<GameDifficultManager>().OnVictory();
}

// Leaves the level unfinished. Any coins for the defeat have been paid by now, but the dialog is
// not told the amount.
void LevelScene::ShowDefeat() {
    ReportSpawns(Track::Result::Play::PLAY_FAIL);
    auto& dialog = DialogDefeated::Create();
    dialog.SetOnRetryCallback({*this, &LevelScene::GoToMainMenu});
    dialog.Show(*canvasDialog, true);
    PlaySound(Audio::kPopupDefeated);
    ServiceLocator::Resolve<GameDifficultManager>().OnDefeated();
}

}  // namespace Tolvane
