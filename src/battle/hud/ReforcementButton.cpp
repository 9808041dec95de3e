/*
 * Offers reinforcements when the player's statue is in danger and delivers them for gems or a
 * watched ad. InitReforcement has to run before the button can be shown, because it supplies the
 * health to watch and the callbacks. From then on each blow leads to CheckHealth, which may call
 * ShowButton. A tap goes through the purchase dialog or straight to the ad, as the config says.
 * Both ways of paying end in CallReinforcement, which calls the units, marks the asker as served
 * and hides the button.
 */
#include "battle/hud/ReforcementButton.hpp"

#include "analytics/events/AnalyticsController.hpp"
#include "analytics/tracking/Module.hpp"
#include "dialogs/DialogNotEnough.hpp"
#include "dialogs/kit/Kit.hpp"
#include "engine/components/Health.hpp"
#include "foundation/config/ConfigKey.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/match/DialogBuyReinforcements.hpp"
#include "monetisation/ads/AdsContoller.hpp"
#include "monetisation/ads/GameplayBanner.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane {

namespace ui = rt::ui;
namespace Reason = Track::Result::iap::Reason;

namespace {

// The comparison is strict: a share of exactly 0.5 is not yet danger.
constexpr float kDangerShare = 0.5f;

void StartPulse(rt::Node& node) {
    // Without this, an earlier endless pulse would go on and fight the new one over the scale.
    rt::tween::KillAllOf(node);
    const rt::Sequence pulse(node);
    // Five steps of 0.2 seconds make a beat of one second, and ending at 1.0 lets the loop start
    // again from the natural size.
    for (const float scale : {1.1f, 0.9f, 1.05f, 0.95f, 1.0f}) pulse.Then(rt::tween::Scale(node, scale, 0.2f));
    pulse.Looped(rt::Tween::kForever);
}

// The two settings change together: with the clock at 0, tweens on scaled time would stand still,
// so a freeze needs the unscaled base.
void SetTime(float scale, rt::TimeBase tweenBase) {
    rt::GetClock().timeScale = scale;
    rt::tween::SetDefaultTimeBase(tweenBase);
}

}  // namespace

ReforcementButton& ReforcementButton::AddTo(ui::Parent parent, ui::Canvas& canvasDialog) {
    ui::Area& place = ui::AddArea(parent, "ReinforcementOffer").Sized(80).Hidden();
    auto& self = place.GetNode().Add<ReforcementButton>();
    self.canvasDialog = canvasDialog;
    self.reforcementInfos = {{EntityType::kSword, 10}, {EntityType::kHealer, 2}};

    ui::Button& button = ui::AddButton(place, "Reinforcements").Fill().Hidden();
    self.button = button.OnClick(self, &ReforcementButton::OnReforcementsClicked);
    kit::Rays(button, 150);
    ui::AddImage(button, "Face", kit::Piece("round", kit::Hue::kRed)).Fill();
    ui::AddImage(button, "Icon", kit::Icon("reinforce")).Fill(15);
    kit::Text(button, "Caption", "battle_help", kit::kGolden.Sized(18)).Width(100).At(ui::kBottom, 0, -14);
    return self;
}

void ReforcementButton::InitReforcement(Engine::Health& allyHealth, CallReinforcementsAction callReinforcements,
                                        rt::Action hideAdSoldiers) {
    reinForcementCallback = {std::move(callReinforcements), std::move(hideAdSoldiers)};
    allyHeath = allyHealth;
    allyHealth.onTakeDame.Add(*this, &ReforcementButton::CheckHealth);
    allyHealth.onIncapacitated.Add(*this, &ReforcementButton::HideButton);
}

void ReforcementButton::CheckHealth() {
    // The last blow is reported after the fall.
    if (allyHeath->IsIncapacitated()) return;
    // Runs on every blow, and ShowButton ignores the repeats. Health that climbs back above half
    // does not withdraw the offer.
    if (allyHeath->GetCurrentHealth() / allyHeath->MaxHealth < kDangerShare) ShowButton(WhomShowButton::kStatus);
}

bool ReforcementButton::IsShowing() const { return button->IsVisible(); }

void ReforcementButton::ShowButton(WhomShowButton whom) {
    // An offer already on screen keeps its first asker, so a second one neither replaces whomCall
    // nor restarts the pulse.
    if (WasServed(whom) || IsShowing()) return;
    whomCall = whom;
    reinForcementCallback.HideAdsButton();
    button->SetVisible(true);
    // The node starts hidden along with the button, so both have to be switched on.
    GetNode().SetActive(true);
    StartPulse(button->GetNode());
}

void ReforcementButton::HideButton() {
    button->SetVisible(false);
    GetNode().SetActive(false);
}

void ReforcementButton::SwitchBanner(bool on) const {
    if (gameplayBanner) gameplayBanner->SetEnabled(on);
}

void ReforcementButton::OnReforcementsClicked() {
    // With the popup switched off in the config, the tap leads directly to the ad and the banner
    // is left alone.
    if (!ServiceLocator::Resolve<ConfigManager>().IsOn(ConfigKey::FunctionConfig, "reinforcement_popup")) {
        return WatchAdsToCallReinforcement();
    }
    SwitchBanner(false);
    auto& dialog = DialogBuyReinforcements::Create();
    dialog.SetOnDialogBuyCallback({*this, &ReforcementButton::OnDialogBuyClicked});
    dialog.Show(*canvasDialog, true);
}

void ReforcementButton::OnDialogBuyClicked(bool isGems) {
    // Undoes the switch-off made when the dialog opened, before either way of paying begins.
    SwitchBanner(true);
    if (isGems) {
        CallReinforcementsBuyGems();
    } else {
        WatchAdsToCallReinforcement();
    }
}

void ReforcementButton::CallReinforcementsBuyGems() {
    const AnalyticsController& analytics = AnalyticsController::GetInstance();
    auto& wallet = ServiceLocator::Resolve<StoreManager>();
    const int price = ServiceLocator::Resolve<ConfigManager>().GetIntFromKeyConfig(ConfigKey::GeneralConfig,
                                                                                   "gems_for_reinforcements");
    // Gems equal to the price are enough and leave the wallet at 0. When they fall short, nothing
    // is spent or marked as served, so the button stays for another try.
    if (wallet.GetGems() < price) {
        analytics.TrackEventNotEnoughGems(Track::Category::SCENE_PLAYING, "Reinforcements");
        auto& notice = DialogNotEnough::CreateFor("not_enough_gems", true);
        // Once the notice has gone, the player is led on to the gem bar, if there is one.
        if (gemBar) notice.OnDidHide({*gemBar, &GemBar::OnGemsButtonClicked});
        notice.Show(*canvasDialog, true);
        return;
    }
    analytics.TrackEventGemsBuyReinforcements(Track::Category::SCENE_PLAYING, AnalyticsController::NewId(), price,
                                              Reason::ReinforcementsByHardCurrency);
    wallet.AddGems(-price);
    CallReinforcement();
}

void ReforcementButton::WatchAdsToCallReinforcement() {
    // Game time stops before the ad is requested; CallReinforcement starts it again when the
    // reward is granted.
    SetTime(0, rt::TimeBase::Unscaled);
    AdsContoller::GetInstance().ShowRewardedAd(
        *canvasDialog, Track::Category::CALL_REINFORCEMENT, {*this, [this] { ShowNoVideoDialog("no_video"); }},
        {*this, &ReforcementButton::CallReinforcementsAd}, {*this, [this] { ShowNoVideoDialog("cancel_video"); }});
}

void ReforcementButton::CallReinforcementsAd() {
    AnalyticsController::GetInstance().TrackEventSoftCurrency(
        Track::Category::SCENE_PLAYING, AnalyticsController::NewId(), Track::sinktype::RewardedAd,
        Track::sourcetype::REINFORCEMENTS, 1, Reason::ReinforcementsByAds);
    Module::Tracking().TrackConversionRewardAdReinforcement();
    CallReinforcement();
}

void ReforcementButton::CallReinforcement() {
    SetTime(1, rt::TimeBase::Scaled);
    reinForcementCallback.CallReinforments(reforcementInfos);
    // Marked on delivery and not on showing, so a cancelled ad does not use up the offer. Only the
    // asker in whomCall is marked: after kStatus is served, kEnemey can still be.
    WasServed(whomCall) = true;
    HideButton();
}

void ReforcementButton::ShowNoVideoDialog(std::string_view descriptionKey) const {
    DialogNotEnough::CreateFor(descriptionKey, true).Show(*canvasDialog, true);
}

}  // namespace Tolvane
