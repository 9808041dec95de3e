/*
 * Takes the star penalty when the defeat dialog starts, then lets the player choose among four
 * bonuses and get them for gems or an ad. The selection lives in `_defeatBonus`, and
 * `SetChosenBonus` redraws the borders, the texts and the buttons from it. Both ways of paying
 * lead to `GetReward`, which stores the units in `BonusManager` and marks the bonus as taken.
 * `Build` has to come before `OnStart`, which writes to the labels and cells made there.
 */
#include "menus/match/DialogDefeated.hpp"
#include "runtime/text/Locale.hpp"

#include <algorithm>

#include "analytics/events/AnalyticsController.hpp"
#include "analytics/tracking/Module.hpp"
#include "dialogs/DialogNotEnough.hpp"
#include "dialogs/kit/Kit.hpp"
#include "dialogs/kit/Shine.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/rewards/BonusManager.hpp"
#include "foundation/rewards/VipDataManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/match/DefeatedButton.hpp"
#include "menus/match/ResultPanel.hpp"
#include "menus/shop/DialogGems.hpp"
#include "monetisation/ads/AdsContoller.hpp"
#include "runtime/core/Log.hpp"

namespace Tolvane {
namespace {

namespace Category = Track::Category;
namespace Reason = Track::Result::iap::Reason;

// These counts feed both the label on the tile and what is saved. The click labels in `kOffers`
// spell the numbers out again, so a changed count has to be changed there by hand.
constexpr int kMiners = 10;
constexpr int kSwordsmen = 10;
constexpr int kHealers = 2;
constexpr int kSpears = 10;
constexpr int kGiants = 1;

// `name` serves as the tile's name and as the end of its icon's name: "Giant" gives "bonus_Giant".
// `units` is only for show, since `SaveForNextMatch` uses the constants. `detailKey` goes through
// `Localize`, while `title` is handed over as it stands.
struct Offer {
    DefeatBonus bonus;
    std::string name;
    int units;
    const char* title;
    const char* detailKey;
    /// How its clicks are reported.
    std::string clickLabel;
};

// The bonus's value is the index, so the rows must keep the order of `DefeatBonus`; `at` throws
// for a value outside the four.
const Offer& OfferOf(DefeatBonus bonus) {
    using enum DefeatBonus;
    static const std::array<Offer, 4> kOffers{
        {{kMinerArmy, "MinerArmy", kMiners, "Miner Army", "defeat_bonus_dialog_1", "+10 Miner "},
         {kReinforcement, "Reinforcement", kSwordsmen + kHealers, "Reinforcement", "defeat_bonus_dialog_2",
          "+10 sword +2 healer "},
         {kSpearmen, "Spearmen", kSpears, "Shield Wall", "defeat_bonus_dialog_3", "+10 Spearmen "},
         {kGiant, "Giant", kGiants, "Giant Call", "defeat_bonus_dialog_4", "+1 Giant "}}};
    return kOffers.at(static_cast<std::size_t>(bonus));
}

// Needs no dialog, so an ad's reward can still be stored after the dialog has gone. Reinforcement
// is the one bonus that sets two counts, 10 swordsmen and 2 healers, which its tile shows together
// as "+12".
void SaveForNextMatch(DefeatBonus bonus) {
    auto& bonuses = ServiceLocator::Resolve<BonusManager>();
    switch (bonus) {
        case DefeatBonus::kMinerArmy:
            return bonuses.SetBonusMiner(kMiners);
        case DefeatBonus::kReinforcement:
            bonuses.SetBonusSwordman(kSwordsmen);
            return bonuses.SetBonusHealer(kHealers);
        case DefeatBonus::kSpearmen:
            return bonuses.SetBonusSpearman(kSpears);
        case DefeatBonus::kGiant:
            return bonuses.SetBonusGiant(kGiants);
    }
}

void TrackClick(std::string_view buttonName) {
    AnalyticsController::GetInstance().TrackEventClick(Category::DIALOG_LEVEL_FAIL, buttonName);
}

// Shared by both ways of getting a bonus, which differ here only in the `reason` they pass.
void TrackBonusGained(std::string_view reason) {
    AnalyticsController::GetInstance().TrackEventSoftCurrency(Category::DIALOG_DEFEAT, AnalyticsController::NewId(),
                                                              Track::sinktype::RewardedAd, Track::sourcetype::BOOSTER,
                                                              1, reason);
}

void TrackPaidWithGems(DefeatBonus bonus) {
    const std::string name = ConvertTotName::ConvertToBoosterName(bonus);
    AnalyticsController::GetInstance().TrackEventGemsBuyBooster(
        Category::DIALOG_DEFEAT, name, DialogDefeated::kBonusPrice, 1, Reason::BoosterByHardCurrency);
    TrackBonusGained(Reason::FailLevelBoosterByHardCurrency);

    Module::Tracking().TrackBoosterBoughtWithGems(name);
}

void TrackEarnedWithAd(DefeatBonus bonus) {
    AnalyticsController::GetInstance().TrackEventBoosterRewarded(Category::DIALOG_DEFEAT,
                                                                 ConvertTotName::ConvertToBoosterName(bonus), 1);
    TrackBonusGained(Reason::FailLevelBoosterByAds);

    ModuleTracking& tracking = Module::Tracking();
    tracking.TrackConversionRewardAdPlayAgainWithSupport();
    tracking.TrackBoosterEarnedWithAd();
}

}  // namespace

// The stars go as soon as the dialog starts, whatever the player does next. The last call
// highlights the default bonus and fills the texts that `Build` left blank.
void DialogDefeated::OnStart() {
    Init();
    ServiceLocator::Resolve<VipDataManager>().AddScore(-minusStar);
    _storeManager = ServiceLocator::Resolve<StoreManager>();
    SetChosenBonus(_defeatBonus);
}

void DialogDefeated::Init() {
    try_again->SetKey("try_again");
    retry->SetKey("retry");
    // Unscaled time keeps tweens moving while the game's clock is slowed or stopped. It is set
    // before `Repeat`, so that the shine starts under this default.
    rt::tween::SetDefaultTimeBase(rt::TimeBase::Unscaled);
    shiny = adsButton->GetNode().FindInTree<kit::Shine>();
    _sequence = shiny->Repeat();
}

// Returns null when no cell holds the bonus, as in a dialog that built no offer.
DefeatedButton* DialogDefeated::FindButton(DefeatBonus bonus) const {
    const auto cell = std::ranges::find(defeatedButton, bonus, [](const auto& each) { return each->GetTypeBonus(); });
    return cell == defeatedButton.end() ? nullptr : &**cell;
}

void DialogDefeated::SetChosenBonus(DefeatBonus bonus, DefeatedButton*) {
    // Without a matching cell the old choice stands, and the labels below, which are made along
    // with the cells, are not touched.
    if (!FindButton(bonus)) return;
    _defeatBonus = bonus;
    // Recolouring all the cells clears the previous choice without having to remember it.
    for (const auto& cell : defeatedButton) {
        cell->SetBorderColor(cell->GetTypeBonus() == bonus ? DefeatedButton::kChosenBorder : rt::kWhite);
    }

    const Offer& offer = OfferOf(bonus);
    tittleText->SetText(offer.title);
    detailText->SetText(IsTaken(bonus) ? "Bought!" : rt::Localize(offer.detailKey));
    // A bonus already taken can still be selected to read about it, but its payment buttons are
    // hidden.
    DialogButtonPanel->SetVisible(!IsTaken(bonus));
}

void DialogDefeated::OnPayButtonClicked() {
    if (IsTaken(_defeatBonus)) return;
    // With 14 gems the shop opens and nothing is charged; 15 are just enough. After a visit to the
    // shop the player has to press the button again.
    if (_storeManager->GetGems() < kBonusPrice) return DialogGems::Create().Show(*GetCanvas(), true);

    TrackPaidWithGems(_defeatBonus);
    _storeManager->AddGems(-kBonusPrice);
    TrackClick(OfferOf(_defeatBonus).clickLabel + " PayGem");
    GetReward(_defeatBonus);
}

void DialogDefeated::OnAdsButtonClicked() {
    rt::log::Info("OnAdsButtonClicked");
    // `LockButton` is set by retry, so no ad starts once the dialog is on its way out.
    if (LockButton) return;
    TrackClick(OfferOf(_defeatBonus).clickLabel + "Ads Button");

    const auto notice = [this](const char* key) {
        return rt::Action(*this, [this, key] { ShowNoVideoDialog(rt::Localize(key)); });
    };
    // The bonus is copied at the click, so choosing another cell while the ad runs does not change
    // what is earned. `self` is tested because the dialog may have gone by the time the ad ends:
    // the reward is then saved all the same, and only the redrawing is left out.
    const auto reward = [self = rt::Ref(*this), bonus = _defeatBonus] {
        TrackEarnedWithAd(bonus);
        if (self) {
            self->GetReward(bonus);
        } else {
            SaveForNextMatch(bonus);
        }
    };
    AdsContoller::GetInstance().ShowRewardedAd(*GetCanvas(), Category::DIALOG_LEVEL_FAIL, notice("no_video"), reward,
                                               notice("cancel_video"));
}

void DialogDefeated::GetReward(DefeatBonus bonus) {
    SaveForNextMatch(bonus);
    // Has to be set before `SetChosenBonus` below, which reads it to show "Bought!" and hide the
    // buttons. That call also moves the selection back to the rewarded bonus if the player has
    // tapped another meanwhile.
    checkValidBonus.at(static_cast<std::size_t>(bonus)) = true;
    if (DefeatedButton* cell = FindButton(bonus)) {
        cell->ButtonEnable(false);
        cell->ShowTaken();
    }
    SetChosenBonus(bonus);
}

void DialogDefeated::OnRetryButtonClicked() {
    // A second click finds the lock set and returns, so the retry runs once, after the dialog has
    // hidden.
    if (std::exchange(LockButton, true)) return;
    TrackClick("Retry Button");
    OnDidHide(retryCallback).Hide(true);
}

void DialogDefeated::ShowNoVideoDialog(const rt::LocalText& description) {
    auto& notice = DialogNotEnough::Create();
    notice.SetDiscription(description);
    notice.Show(*GetCanvas(), true);
}

void DialogDefeated::Build() {
    auto& panel = BuildDefeatPanel(*this, 680);
    dialog = kit::FrameOf(panel);
    panel.spacing = 10;
    try_again = kit::Text(panel, "TryAgain", "", kit::kBody.Sized(21));
    BuildOffer(panel);

    auto& footer = ui::AddRow(panel, "Footer").FillWidth();
    const ui::TextStyle lossStyle = kit::kHeading.Colored(kit::kLoss);
    // Shows "-5", from the same constant that `OnStart` takes off.
    minusStarText = kit::Amount(footer, "Stars", kit::Icon("star"), rt::Readable("{0}", -minusStar), lossStyle)
                        .Floating()
                        .At(ui::kLeft, 16, 0)
                        .label;
    auto& retryButton = kit::Button(footer, "Retry", "", kit::Hue::kGreen, {250, kit::kMedium.y});
    retryButton.WithIcon(kit::Icon("restart")).OnClick(*this, &DialogDefeated::OnRetryButtonClicked);
    retry = retryButton.caption;
}

void DialogDefeated::BuildOffer(ui::Stack& panel) {
    constexpr rt::Vec2 kButtonSize{128, 54};

    auto& cells = ui::AddRow(panel, "Bonuses", 18).Padded({0, 0, 0, 10});
    // The index is cast to `DefeatBonus`, so `kBonusCount` must match both the enum and the rows
    // of `kOffers`.
    for (std::size_t index = 0; index < kBonusCount; ++index) {
        const Offer& offer = OfferOf(static_cast<DefeatBonus>(index));
        defeatedButton.emplace_back(DefeatedButton::AddTo(cells.GetNode(), *this, offer.bonus, offer.name,
                                                          kit::Icon("bonus_" + offer.name),
                                                          rt::Readable("+{0}", offer.units)));
    }

    auto& well = ui::AddRow(panel, "Offer", 10).Backed(kit::Piece("well")).Padded({18, 8, 14, 8});
    well.FillWidth().Height(104);
    auto& texts = ui::AddColumn(well, "Texts", 0).Fill();
    tittleText = kit::Text(texts, "Name", "", kit::kHeading.Sized(23)).Aligned(ui::kLeft).FillWidth();
    detailText = kit::Text(texts, "Detail", "", kit::kBody.Sized(16)).Aligned(ui::kTopLeft).FillWidth().Height(44);

    auto& buttons = ui::AddRow(well, "Buttons");
    DialogButtonPanel = buttons;
    kit::Button(buttons, "PayGems", "", kit::Hue::kPurple, kButtonSize)
        .WithPrice(kit::Icon("gem"), rt::Readable("{0}", kBonusPrice))
        .OnClick(*this, &DialogDefeated::OnPayButtonClicked);
    kit::TextButton& watchAd = kit::Button(buttons, "WatchAd", "for_an_ad", kit::Hue::kBlue, kButtonSize);
    // A small icon leaves the word beside it room in every language.
    watchAd.WithIcon(kit::Icon("video")).icon->Sized(kButtonSize.y / 2);
    adsButton = watchAd.OnClick(*this, &DialogDefeated::OnAdsButtonClicked);
    // `Init` looks for this shine in the button's tree and starts it, so it has to be added here.
    kit::Shine::AddTo(*adsButton);
}

}  // namespace Tolvane
