/*
 * Sizes, fills and closes the two dialogs that end a duel. On a victory, UpdateInfo pays the coins
 * and remembers the amount, which GetReward later hands to Grant for a second payment. Both
 * dialogs leave through GoToLobby, which hides the dialog and then runs the callback, so
 * SetGoToLobbyCallback belongs before any button can be pressed.
 */
#include "duel/match/ResultDialogsPvp.hpp"

#include <algorithm>

#include "analytics/events/AnalyticsController.hpp"
#include "dialogs/kit/Kit.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/screen/ScreenUtils.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/match/Onlookers.hpp"
#include "menus/match/ResultPanel.hpp"
#include "monetisation/ads/AdsContoller.hpp"

namespace Tolvane {
namespace {

// The victory panel leaves room for a rectangle banner beside the result.
constexpr rt::Vec2 kBannerUnits{300, 250};
constexpr float kBannerMargin = 40;
constexpr float kResultWidth = 350;
constexpr float kLeastResultHeight = 400;
constexpr float kTitleHeight = 50;
constexpr rt::Vec2 kDefeatSize{680, 400};

ui::Button& AddHomeButton(ui::Parent parent) {
    return kit::Button(parent, "Home", "duel_home", kit::Hue::kGreen, {236, 72}).WithIcon(kit::Icon("home"));
}

/// Gives a result dialog's frame its duel size, with the parchment taking the frame's whole height.
void SizeFrame(ui::Stack& frame, rt::Vec2 size) {
    frame.Sized(size.x, size.y);
    frame.GetNode().FindChild("Content")->Get<ui::Stack>().FillHeight();
}

}  // namespace

void DialogVictoryPvp::Init() {
    AdsContoller::GetInstance();
    // The banner is measured in pixels, so its size goes out to the screen and back.
    const float bannerWidth = ScreenUtils::ConvertPixelsToUnit(ScreenUtils::ConvertUnitToPixels(kBannerUnits.x));
    const float bannerHeight = ScreenUtils::ConvertPixelsToUnit(ScreenUtils::ConvertUnitToPixels(kBannerUnits.y));
    // If the conversion gives back 300 by 250, the width is 300 + 80 + 350 = 730. The height is
    // the larger of 400 and 250 + 80 = 330, plus 50 for the title, so 450.
    SizeFrame(*dialog, {bannerWidth + (2 * kBannerMargin) + kResultWidth,
                        std::max(kLeastResultHeight, bannerHeight + (2 * kBannerMargin)) + kTitleHeight});
}

// Every call adds winCoins to the store, so a second call for the same win would pay twice.
void DialogVictoryPvp::UpdateInfo(int winCoins, rt::DateTime startTime) {
    DialogVictory::UpdateInfo(winCoins, startTime);
    coins = winCoins;
    ServiceLocator::Resolve<StoreManager>().AddCoins(coins);
}

// Uses the amount that UpdateInfo noted; before that call it is zero.
void DialogVictoryPvp::GetReward() {
    Grant(coins, starScore);
    LockButton = false;
    AnalyticsController::GetInstance().TrackEventCointRewarded(Track::Category::DIALOG_COINS, coins);
    GoToLobby();
}

void DialogVictoryPvp::GoToLobby() {
    Hide(true);
    goToLobbyAction();
}

// The win itself is already paid by UpdateInfo, so going home gives up only the second payment.
void DialogVictoryPvp::OnButtonHomeClicked() {
    AnalyticsController::GetInstance().TrackEventClick("dialog_pvp_victory", "btn_pvp_victory_home");
    GoToLobby();
}

void DialogVictoryPvp::Build() { AddHomeButton(BuildRewards()).OnClick(*this, &DialogVictoryPvp::OnButtonHomeClicked); }

// Build has to run first, as it sets the dialog that is sized here.
void DialogDefeatedPvp::Init() { SizeFrame(*dialog, kDefeatSize); }

void DialogDefeatedPvp::GoToLobby() {
    Hide(true);
    goToLobbyAction();
}

void DialogDefeatedPvp::Build() {
    // Only the width is given here; the height follows in Init through SizeFrame.
    auto& panel = BuildDefeatPanel(*this, kDefeatSize.x);
    dialog = kit::FrameOf(panel);

    // The text takes 320 of the stage's 540 units, which leaves 220 for the two onlookers at
    // mirrored offsets.
    auto& stage = ui::AddArea(panel, "Stage").Sized(540, 160);
    AddOnlooker(stage, {.rig = "Rigs/sword", .skin = "Enemy0", .x = -220, .scale = 0.68f, .animation = "Cheer"});
    AddOnlooker(stage, {.rig = "Rigs/archer", .skin = "Enemy0", .x = 220, .scale = 0.68f, .animation = "Cheer"});
    kit::Text(stage, "Description", "duel_defeat", kit::kHeading.Sized(22)).Sized(320, 150);
    AddHomeButton(panel).OnClick(*this, &DialogDefeatedPvp::GoToLobby);
}

}  // namespace Tolvane
