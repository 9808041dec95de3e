/*
 * Offers a random squad on a button and hands it over once a rewarded ad has been watched. Showing
 * with a callback rolls an offer and stores who receives it; a press starts the ad, and its reward
 * runs Grant. The offer is held as one index, which the picture, the amount and the grant all
 * read.
 */
#include "monetisation/ads/AdSoldiers.hpp"

#include <array>

#include "analytics/events/Track.hpp"
#include "analytics/tracking/Module.hpp"
#include "dialogs/kit/Kit.hpp"
#include "monetisation/ads/AdNotice.hpp"
#include "monetisation/ads/AdsContoller.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane {
namespace {

// The three arrays run in parallel and must keep the same order and length: index 0 is kSword, 4
// of them, with the sword portrait.
constexpr std::array soldierList{EntityType::kSword, EntityType::kArcher, EntityType::kSpear, EntityType::kWizard};
constexpr std::array soldierReward{4, 2, 2, 2};
constexpr std::array icons{"Textures/Portraits/sword", "Textures/Portraits/archer", "Textures/Portraits/spear",
                           "Textures/Portraits/wizard"};

}  // namespace

AdSoldiers& AdSoldiers::AddTo(rt::Node& parent, rt::ui::Canvas& canvasDialog) {
    kit::Tile& button = kit::IconButton(parent, "AdSoldiers", icons.front(), kit::Hue::kBlue, 68);
    button.Hidden().icon->Sized(54);

    AdSoldiers& self = button.GetNode().Add<AdSoldiers>();
    self.icon = button.icon;
    self.amount = kit::PriceTag(button, "Amount", "Textures/Icons/video").Hanging().label;
    self.canvasDialog = canvasDialog;
    button.OnClick(self, &AdSoldiers::WatchAdsForSoldiers);
    return self;
}

void AdSoldiers::Show(rt::Callback<void(EntityType, int)> callback) {
    RollOffer();
    adSoldierCallback = std::move(callback);
    GetNode().SetActive(true);
}

// Brings the button back with the offer and callback it already has, so the other overload must
// have set them before.
void AdSoldiers::Show() {
    if (!activated) GetNode().SetActive(true);
}

void AdSoldiers::Hide() { GetNode().SetActive(false); }

void AdSoldiers::RollOffer() {
    soldierIndex = rt::SimulationRandom().Below(soldierList.size());
    icon->picture = icons[soldierIndex];
    amount->SetText(rt::Readable("+{0}", soldierReward[soldierIndex]));
}

void AdSoldiers::WatchAdsForSoldiers() {
    AdsContoller::GetInstance().ShowRewardedAd(*canvasDialog, Track::Category::SCENE_PLAYING,
                                               NoVideoNotice(*canvasDialog, true), {*this, &AdSoldiers::Grant},
                                               CancelVideoNotice(*canvasDialog, true));
}

void AdSoldiers::Grant() {
    Module::Tracking().TrackConversionRewardAdHireTroop();
    rt::GetClock().timeScale = 1;
    rt::tween::SetDefaultTimeBase(rt::TimeBase::Scaled);
    // Runs before the new roll, which would otherwise change the squad that the player was
    // promised.
    adSoldierCallback(soldierList[soldierIndex], soldierReward[soldierIndex]);
    Hide();
    RollOffer();
}

}  // namespace Tolvane
