/*
 * Runs the dialog after a won battle, from layout to payout. Build lays out empty labels, OnStart
 * sets the ad button in motion, and UpdateInfo fills in the numbers and pays the stars at once.
 * From there the next-level button hides the dialog and then runs the callback, while the ad
 * button plays an ad, grants the coins and stars once more and leaves by the same route. Both
 * buttons share LockButton, so that only one of them can be under way.
 */
#include "menus/match/DialogVictory.hpp"

#include "analytics/events/AnalyticsController.hpp"
#include "analytics/tracking/Module.hpp"
#include "dialogs/DialogNotEnough.hpp"
#include "dialogs/kit/Kit.hpp"
#include "dialogs/kit/Shine.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/rewards/VipDataManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "foundation/utils/Saturating.hpp"
#include "menus/match/Onlookers.hpp"
#include "menus/match/ResultPanel.hpp"
#include "menus/widgets/Motions.hpp"
#include "monetisation/ads/AdsContoller.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {
namespace {

constexpr int kQuickWinMinutes = 4;
constexpr int kQuickWinStars = 30;
constexpr int kWinStars = 20;
constexpr float kButtonHeight = 72;

int GetWinCoins() { return ServiceLocator::Resolve<LevelStoreManager>().GetBonusCoins(true); }

// Answers a label that is still empty, which UpdateInfo fills in later. `delay` lets the cards pop
// in one after the other.
rt::Ref<ui::Label> AddReward(ui::Parent parent, std::string name, const char* icon, float delay) {
    auto& card = kit::Card(parent, std::move(name), true).Width(132);
    ui::AddImage(card, "Icon", kit::Icon(icon)).Sized(64);
    kit::PopIn(card.GetNode(), delay);
    return ui::AddLabel(card, "Text", {}, kit::kLight.Sized(30));
}

}  // namespace

void DialogVictory::OnStart() {
    Init();
    Throb(adsButton->GetNode(), 0.5f);
    _sequence = shiny->Repeat();
}

void DialogVictory::Init() { next_level->SetKey("next_level"); }

void DialogVictory::UpdateInfo(int coins, rt::DateTime startTime) {
    const int wholeMinutes = SaturatingInt((rt::DateTime::Now() - startTime).TotalMinutes());
    // A win at 4 whole minutes still earns 30 stars, and one at 5 earns 20. The score is kept in
    // the dialog, because the ad grants the same number again.
    starScore = wholeMinutes <= kQuickWinMinutes ? kQuickWinStars : kWinStars;
    CoinsText->SetText(rt::Readable("{0}", coins));
    // The ad button shows the total after the ad, not what the ad adds: 50 coins read as 100, of
    // which the ad pays the second 50.
    AdsCoinText->SetText(rt::Readable("{0}", 2 * coins));
    StarsText->SetText(rt::Readable("{0}", starScore));
    AdsStarText->SetText(rt::Readable("{0}", 2 * starScore));

    auto& starTrack = ServiceLocator::Resolve<VipDataManager>();
    // Checked before the stars are added, so that a reset that is due cannot take the new ones
    // with it.
    starTrack.CheckToResetData();
    starTrack.AddScore(starScore);
}

void DialogVictory::OnNextLevelClicked() {
    // The exchange sets the lock and answers its old value, so the first click passes and a second
    // one during the hide returns here.
    if (std::exchange(LockButton, true)) return;
    OnDidHide(nextLevelCallback).Hide(true);
}

void DialogVictory::OnAdsButtonClicked() { WatchAdToDouble(GetWinCoins()); }

void DialogVictory::WatchAdToDouble(int coins) {
    if (std::exchange(LockButton, true)) return;
    AnalyticsController::GetInstance().TrackEventClick(Track::Category::DIALOG_LEVEL_COMPLETED,
                                                       rt::Format("{0} coins x2 Button", 2 * coins));

    // The text is looked up when the notice is shown, not when the ad is requested. Both notices
    // need this dialog, since it opens them on its own canvas.
    const auto notice = [this](const char* key) {
        return rt::Action(*this, [this, key] { ShowNoVideoDialog(rt::Localize(key)); });
    };
    // Coins and stars are copied now, because the dialog may be gone when the ad ends and could
    // not be asked then. The reference is tested first, and only a living dialog goes through the
    // virtual GetReward.
    const auto reward = [self = rt::Ref(*this), coins, stars = starScore] {
        if (self) {
            self->GetReward();
        } else {
            Grant(coins, stars);
        }
    };
    AdsContoller::GetInstance().ShowRewardedAd(*GetCanvas(), Track::Category::DIALOG_LEVEL_COMPLETED,
                                               notice("no_video"), reward, notice("cancel_video"));
}

// Static, so that it also works once the dialog is gone. It pays one further share rather than a
// double one, as the first has been paid already.
void DialogVictory::Grant(int coins, int stars) {
    PlaySound(Audio::kCoinsFly);
    ServiceLocator::Resolve<StoreManager>().AddCoins(coins);
    ServiceLocator::Resolve<VipDataManager>().AddScore(stars);
}

void DialogVictory::GetReward() {
    const int coins = GetWinCoins();
    Grant(coins, starScore);
    // WatchAdToDouble left the lock set, and OnNextLevelClicked would return at once if it still
    // were. That call sets it again.
    LockButton = false;
    OnNextLevelClicked();

    AnalyticsController::GetInstance().TrackEventSoftCurrency(
        Track::Category::DIALOG_VICTORY, AnalyticsController::NewId(), Track::sinktype::RewardedAd,
        Track::sourcetype::COIN, coins, Track::Result::iap::Reason::CompleteLevelX2SoftCurrencyByAds);
    Module::Tracking().TrackConversionWatchAdSoftCurrency();
}

void DialogVictory::ShowNoVideoDialog(const rt::LocalText& description) {
    auto& notice = DialogNotEnough::Create();
    notice.SetDiscription(description);
    notice.OnWillShow([] { AdsContoller::GetInstance().HideBannerAd(AdSpaceId::kRectangleBanner); })
        .OnDidHide([] { AdsContoller::GetInstance().ReshowBannerAd(AdSpaceId::kRectangleBanner); })
        .OnDidHide({*this, [this] { LockButton = false; }})
        .Show(*GetCanvas(), true);
}

void DialogVictory::Build() {
    // BuildRewards runs first, as an argument, so this button lands in the row behind the ad
    // button.
    auto& next = kit::Button(BuildRewards(), "Next", "", kit::Hue::kGreen, {236, kButtonHeight});
    next.OnClick(*this, &DialogVictory::OnNextLevelClicked);
    next_level = next.caption;
}

ui::Stack& DialogVictory::BuildRewards() {
    auto& panel = BuildVictoryPanel(*this, 640);
    dialog = kit::FrameOf(panel);
    kit::Divider(panel, "victory_rewards");

    auto& rewards = ui::AddRow(panel, "Rewards", 14).Width(540);
    CoinsText = AddReward(rewards, "Coins", "coins_2", 0.25f);
    StarsText = AddReward(rewards, "Stars", "star", 0.4f);
    AddOnlooker(rewards, {.rig = "Rigs/sword", .skin = "Level2", .x = -210, .scale = 0.68f, .animation = "Cheer"});
    AddOnlooker(rewards, {.rig = "Rigs/miner", .skin = "Level2", .x = 210, .scale = 0.68f, .animation = "Cheer"});

    auto& buttons = ui::AddRow(panel, "Buttons", 18);
    BuildAdsButton(buttons);
    return buttons;
}

void DialogVictory::BuildAdsButton(ui::Stack& row) {
    auto& button = kit::Button(row, "Double", "", kit::Hue::kBlue, {270, kButtonHeight}).WithIcon(kit::Icon("video"));
    button.OnClick(*this, &DialogVictory::OnAdsButtonClicked);
    button.caption->SetText("x2");
    adsButton = button;

    // Hung on the caption's parent, so that the totals stand beside the "x2" inside the button.
    auto& totals = ui::AddColumn(*button.caption->GetNode().GetParent(), "Totals", 0);
    const ui::TextStyle style = kit::kGolden.Sized(19);
    AdsCoinText = kit::Amount(totals, "DoubleCoins", kit::Icon("coin"), {}, style).At(ui::kLeft).label;
    AdsStarText = kit::Amount(totals, "DoubleStars", kit::Icon("star"), {}, style).At(ui::kLeft).label;
    shiny = kit::Shine::AddTo(button);
}

}  // namespace Tolvane
