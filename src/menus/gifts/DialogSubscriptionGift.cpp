/*
 * Runs the star track: stars fill a bar, and each check point that it reaches opens a free gift
 * and a subscriber's gift. Build creates the tabs with empty gift records; Init learns whether the
 * player subscribes, fills the records from the table, sets the tabs by the score and then lays
 * the saved claims over them. A tapped gift is paid by GrantStarGift, directly or after an ad that
 * doubles it, and ShowReceived follows if the dialog is still there. The claims saved in
 * VipDataManager decide what may still be paid; the dialog's own list is a copy that is read again
 * after a payment.
 */
#include "menus/gifts/DialogSubscriptionGift.hpp"

#include <algorithm>

#include "analytics/events/AnalyticsController.hpp"
#include "analytics/tracking/Module.hpp"
#include "dialogs/DialogNotEnough.hpp"
#include "dialogs/SpinnerDialogs.hpp"
#include "dialogs/kit/Kit.hpp"
#include "engine/strategy/rewards/DefaultVipManager.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/rewards/VipDataManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "foundation/utils/Saturating.hpp"
#include "foundation/utils/TaskExtensions.hpp"
#include "foundation/utils/Time.hpp"
#include "menus/boosters/DialogBooster.hpp"
#include "menus/boosters/ShopBoosterButton.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/gifts/DialogSubscriptionDouble.hpp"
#include "menus/widgets/Motions.hpp"
#include "monetisation/ads/AdsContoller.hpp"
#include "monetisation/purchases/IapManager.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/json/JsonRecord.hpp"
#include "runtime/os/System.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {
namespace {

using State = SubscriptionGiftTab::State;

// Each check point carries one free and one subscriber's gift, and they stand 576 / 8 = 72 apart.
constexpr int kCheckPoints = 8;
constexpr float kBarLength = 576;
/// Leaves the bar's start, where the stars are counted, room at the left.
constexpr float kShift = -kBarLength / kCheckPoints / 2;
constexpr float kTabSide = 64;
constexpr float kRowHeight = kTabSide + 16;
constexpr float kTrackWidth = kBarLength + 84;
constexpr float kGrowSeconds = 0.5f;
const char* const kCategory = Track::Category::DIALOG_SUBSCRIPTION;

// Kept outside the dialog, so that GrantStarGift and DoPurchase can use it when no dialog is left.
// It starts as false until the store answers or a purchase succeeds.
struct Subscriber {
    bool isVip = false;
};

/// A damaged list reads as empty, which the dialog builds anew with every gift open: it must not lock the player out
/// of the track, and which gifts were taken cannot be told any more.
std::vector<RewardInfoSave> ParseClaims(const std::string& text) {
    return rt::ParseSavedPart<std::vector<RewardInfoSave>>(text, "vip_manager");
}

/// Where a check point's mark and its two gifts stand, from the middle of the bar.
float CheckPointX(int index) {
    // With kShift at -36 the bar runs from -324 to 252. Index 0 gives -36 - 288 + 72 = -252 and
    // index 7 gives 252, so the row of gifts is centred although the bar is not.
    return kShift - kBarLength / 2 + static_cast<float>(index + 1) * kBarLength / kCheckPoints;
}

// The amount arrives already doubled; doubleReward merely chooses how the gain is reported and
// whether a watched ad is counted.
void TrackReward(const RewardInfo& info, int amount, bool doubleReward) {
    const AnalyticsController& analytics = AnalyticsController::GetInstance();
    ModuleTracking& tracking = Module::Tracking();
    const std::string id = rt::Format("{0}", Time::Instance().GetMilliseconds());
    switch (info.rewardType) {
        case RewardType::kBooster:
            analytics.TrackEventBooster(kCategory, ConvertTotName::ConvertToBoosterName(info.boosterType),
                                        Track::Result::booster::REWARDED, amount);
            if (doubleReward) tracking.TrackBoosterEarnedWithAd();
            break;
        case RewardType::kGem:
            analytics.TrackEventIAP(kCategory, id, Track::Result::iap::REWARDED, Track::sinktype::RewardedAd,
                                    Track::sourcetype::GEMS, "", amount,
                                    doubleReward ? Track::Result::iap::Reason::X2HardCurrencyByAds
                                                 : Track::Result::iap::Reason::HardCurrencyByFree);
            if (doubleReward) tracking.TrackConversionWatchAdHardCurrency();
            break;
        case RewardType::kGold:
            analytics.TrackEventSoftCurrency(kCategory, id,
                                             doubleReward ? Track::sinktype::RewardedAd : Track::sinktype::FREE,
                                             Track::sourcetype::COIN, amount,
                                             doubleReward ? Track::Result::iap::Reason::X2SoftCurrencyByAds
                                                          : Track::Result::iap::Reason::SoftCurrencyByFree);
            if (doubleReward) tracking.TrackConversionWatchAdSoftCurrency();
            break;
        default:
            rt::log::Error("[Subscription] A gift of the unknown kind {}", static_cast<int>(info.rewardType));
    }
}

/// Pays a gift of the star track and marks it taken, whether or not the dialog is still there. Nothing is paid for a
/// gift that the saved claims do not list as open: one already taken, or one from before a reset.
bool GrantStarGift(const RewardInfo& info, bool doubleReward) {
    // Tested at payment and not just at the tap, since this is the one place that pays.
    if (info.isVip && !DialogSubscriptionGift::IsVip()) return false;
    auto& vipManager = ServiceLocator::Resolve<VipDataManager>();
    std::vector<RewardInfoSave> claims = ParseClaims(vipManager.GetGiftDataSave());
    // Both rows count from 0, so an index alone is ambiguous: 3 stands for a free gift and for a
    // subscriber's gift. The row has to match too.
    const auto claim = std::ranges::find_if(claims, [&info](const RewardInfoSave& entry) {
        return entry.index == info.index && entry.isVip == info.isVip;
    });
    if (claim == claims.end() || claim->claimed) {
        rt::log::Warning("[Subscription] Gift {} is not open to be taken", info.index);
        return false;
    }

    ModuleTracking& tracking = Module::Tracking();
    if (info.isVip) {
        tracking.TrackConversionClaimGiftFromSubscriptionVip();
    } else {
        tracking.TrackConversionClaimGiftFromSubscriptionGuest();
    }
    // The doubled amount covers the whole gift, not an extra on top: 50 becomes 100 and is paid in
    // one go.
    const int amount = doubleReward ? 2 * info.amount : info.amount;
    TrackReward(info, amount, doubleReward);

    switch (info.rewardType) {
        case RewardType::kBooster:
            DialogBooster::Grant(info.boosterType, amount);
            break;
        case RewardType::kGem:
            ServiceLocator::Resolve<StoreManager>().AddGems(amount);
            break;
        case RewardType::kGold:
            ServiceLocator::Resolve<StoreManager>().AddCoins(amount);
            break;
        default:
            // Leaving by an exception here keeps the gift open, because it is marked as taken
            // further down.
            throw std::out_of_range("The kind of a star track gift is out of range");
    }
    // The iterator points into the list parsed above, so the whole list is written back with this
    // one entry changed. Until it is saved the gift still counts as open, and a second call would
    // pay again.
    claim->claimed = true;
    vipManager.SetGiftDataSave(rt::DumpJson(claims));
    return true;
}

}  // namespace

// These names are the keys of the saved list. Renaming one would cut the tie to claims that are
// already stored.
void RewardInfoSave::Describe(rt::JsonFields& fields) { fields("index", index)("isVip", isVip)("claimed", claimed); }

DialogSubscriptionGift::DialogSubscriptionGift() = default;
DialogSubscriptionGift::~DialogSubscriptionGift() = default;

bool DialogSubscriptionGift::IsVip() { return rt::Global<Subscriber>().isVip; }

void DialogSubscriptionGift::SetIsVip(bool isVip) { rt::Global<Subscriber>().isVip = isVip; }

// The manager is fetched before UpdateResetText, which reads the time left from it.
void DialogSubscriptionGift::OnWake() {
    Dialog::OnWake();
    vipManager = ServiceLocator::Resolve<VipDataManager>();
    renewText->SetKey("renew");
    UpdateResetText();
    InitComponent();
}

void DialogSubscriptionGift::InitComponent() {
    storeManager = ServiceLocator::Resolve<StoreManager>();
    iapManager = ServiceLocator::Resolve<IapManager>();
    // Despite its name this is the bar's length along x. InitScoreCheckPoint divides by it, so it
    // has to match the length that Build gives the bar.
    originHeight = kBarLength;
    subCostText->SetText(iapManager->GetItemPrice(IapItem::kSubscription_Weekly) + "/" + rt::Localize("week"));
}

// Without a network the dialog closes again and a notice takes its place, and Init is never
// reached. Otherwise isCreated must be set before Init, because CheckSubscription takes it as
// leave to show the waiting dialog.
void DialogSubscriptionGift::OnStart() {
    if (!rt::os::IsNetworkReachable()) {
        Hide(true);
        DialogNotEnough::CreateFor("internet_require").Show(*GetCanvas(), true);
        return;
    }
    isCreated = true;
    Init({});
    StartAnimateSubButton();
    Module::Tracking().TrackConversion(Track::Conversion::DialogSubscription);
}

void DialogSubscriptionGift::UpdateResetText() {
    const rt::TimeSpan remaining = vipManager->GetTimeUntilReset();
    const int seconds = remaining > rt::TimeSpan() ? SaturatingInt(remaining.TotalSeconds()) : 0;
    resetTimeText->SetText(Epoch::GetDateString(seconds));
}

// Finds out whether the player subscribes and runs callBack in each case: at once when an earlier
// check has answered or the player is known to be a subscriber, else when the store replies.
// Callers must therefore not count on the result being there when this returns.
void DialogSubscriptionGift::CheckSubscription(rt::Action callBack) {
    if (hasCheckSubscription) {
        ShowSubscribeButton(!IsVip());
        callBack();
        return;
    }
    if (IsVip()) {
        ShowSubscribeButton(false);
        callBack();
        return;
    }
    rt::Ref<DialogWaiting> waiting;
    // The spinner appears just for a dialog that has started. HasAvailableGift clears isCreated
    // and so asks without showing anything.
    if (isCreated) {
        waiting = DialogWaiting::Create();
        waiting->Show(*GetCanvas(), true);
    }
    iapManager->HasSubscription({*this, [this, callBack, waiting](bool result) {
                                     // The answer is stored before callBack runs, because the code
                                     // behind it, such as HasAvailableGift, reads IsVip.
                                     SetIsVip(result);
                                     ShowSubscribeButton(!result);
                                     callBack();
                                     if (waiting) waiting->Hide(true);
                                     hasCheckSubscription = true;
                                 }});
}

// The order of the steps counts. BindData fills the gifts, the check points must exist before
// UpdateScoreBar compares the score with them, and the claims come last: UpdateScoreBar sets tabs
// to ready or not ready by stars alone and would paint over a claimed mark.
void DialogSubscriptionGift::Init(rt::Action callBack) {
    CheckSubscription({*this, [this, callBack] {
                           BindData();
                           InitScoreCheckPoint();
                           currentScore = vipManager->GetScoreSave();
                           UpdateScoreBar();
                           GetRewardInfoFromSaveData();
                           callBack();
                       }});
}

void DialogSubscriptionGift::UpdateInfoFromConfig() {
    const Engine::DefaultVipManager table;
    const auto fill = [this, &table](std::vector<RewardInfo>& infos, Engine::SubscriptionType type) {
        const auto& elements = table.GetVipReward(type).Elements;
        // The shorter side sets the limit. Table entries beyond the last tab are ignored, and tabs
        // beyond the end of the table keep the empty record from Build.
        for (std::size_t index = 0; index < std::min(infos.size(), elements.size()); ++index) {
            infos[index].icon = GetIcon(elements[index]);
            infos[index].amount = elements[index].Amount;
            infos[index].rewardType = elements[index].GetRewardType();
            infos[index].boosterType = elements[index].GetBoosterType();
        }
    };
    fill(normalGiftInfos, Engine::SubscriptionType::kNormal);
    fill(vipGiftInfos, Engine::SubscriptionType::kVip);
}

// Relies on the order that Build gives the icons: two for gold, two for gems, then the boosters by
// type. 999 gold shows the small pile at 0 and 1000 the large one at 1; 49 gems show 2 and 50 show
// 3.
rt::Picture DialogSubscriptionGift::GetIcon(const Engine::Subscription::ElementReward& element) const {
    switch (element.GetRewardType()) {
        case RewardType::kGold:
            return icons[element.Amount >= 1000 ? 1 : 0];
        case RewardType::kGem:
            return icons[element.Amount >= 50 ? 3 : 2];
        case RewardType::kBooster:
            break;
    }
    const auto type = static_cast<std::size_t>(element.GetBoosterType());
    // The last booster with a picture on this track is kGriffon. A later type is refused with its
    // name in the message, before it is used as an index.
    if (type > static_cast<std::size_t>(BoosterType::kGriffon)) {
        throw std::out_of_range("The star track has no icon for the booster " + element.Reward);
    }
    return icons.at(4 + type);
}

void DialogSubscriptionGift::BindData() {
    UpdateInfoFromConfig();
    for (RewardInfo& info : vipGiftInfos) info.isVip = true;
    for (std::size_t index = 0; index < normalGiftInfos.size(); ++index) {
        for (const bool isVip : {false, true}) {
            RewardInfo& info = (isVip ? vipGiftInfos : normalGiftInfos).at(index);
            SubscriptionGiftTab& tab = *(isVip ? vipGiftTabs : normalGiftTabs).at(index);
            info.index = static_cast<int>(index);
            tab.Init(info);
            // The callback keeps references to the tab and to the record inside the vector. The
            // vectors reach their full length in Build and must not grow afterwards, or the
            // references would dangle.
            tab.SetOnReceiveGiftCallBack({*this, [this, &tab, &info] { OnGiftTabClicked(tab, info); }});
        }
    }
}

void DialogSubscriptionGift::InitScoreCheckPoint() {
    // Init can run more than once on the same dialog, and without this the check points would pile
    // up past the number of tabs.
    scoreCheckPoints.clear();
    for (const auto& marker : barCheckPoints) {
        // A mark stands where the bar reaches its stars; the bar's node is its middle.
        scoreCheckPoints.push_back((marker->position.x + originHeight / 2) * totalScore / originHeight);
    }
}

void DialogSubscriptionGift::UpdateScoreBar() {
    scoreText->SetText(rt::Readable("{0}", currentScore));
    // The score becomes a float before the division, as whole numbers would leave the bar empty
    // until the maximum. The clamp holds the bar at full when the score goes beyond it.
    barRectTransform->SetValue(std::clamp(static_cast<float>(currentScore) / VipDataManager::maxScoreSave, 0.0f, 1.0f));
    for (std::size_t index = 0; index < scoreCheckPoints.size(); ++index) {
        // Reaching the exact number of stars is enough. Both rows get the same state here; what
        // the subscription means for a tab is handled apart from it.
        const State state =
            scoreCheckPoints[index] <= static_cast<float>(currentScore) ? State::kReady : State::kNotReady;
        normalGiftTabs.at(index)->UpdateState(state);
        vipGiftTabs.at(index)->UpdateState(state);
    }
}

// Changes the score on display and what follows from it; the saved score is not touched. TakeScore
// is its counterpart.
void DialogSubscriptionGift::AddScore() {
    ++currentScore;
    UpdateScoreBar();
}

void DialogSubscriptionGift::TakeScore() {
    --currentScore;
    UpdateScoreBar();
}

bool DialogSubscriptionGift::CheckToResetData() {
    if (!vipManager->CheckToResetData()) return false;
    // Init has read the score before it comes here, so the copy on display must be cleared by hand
    // when the manager has started a new period.
    currentScore = 0;
    UpdateScoreBar();
    return true;
}

// The reset comes first, so that the countdown and the claims are read from the period that now
// runs.
void DialogSubscriptionGift::GetRewardInfoFromSaveData() {
    CheckToResetData();
    UpdateResetText();
    rewardSaveDatas = ParseClaims(vipManager->GetGiftDataSave());
    if (rewardSaveDatas.empty()) {
        // An empty list becomes one open entry per gift, 2 * 8 = 16 in all. It must be saved right
        // away, since GrantStarGift refuses a gift that has no entry in the saved list.
        for (int index = 0; index < std::ssize(normalGiftTabs); ++index) {
            rewardSaveDatas.push_back({index, false, false});
            rewardSaveDatas.push_back({index, true, false});
        }
        SaveCurrentSaveData();
        return;
    }
    // Each claim marks the row that it was made in, whether or not the player has the subscription now.
    for (const RewardInfoSave& entry : rewardSaveDatas) {
        const auto& tabs = entry.isVip ? vipGiftTabs : normalGiftTabs;
        // An index from the save that lies outside the row is passed over. Entries not claimed
        // leave the tab in the state that the score gave it.
        if (entry.claimed && entry.index >= 0 && entry.index < std::ssize(tabs))
            tabs[entry.index]->UpdateState(State::kClaimed);
    }
}

void DialogSubscriptionGift::SaveCurrentSaveData() { vipManager->SetGiftDataSave(rt::DumpJson(rewardSaveDatas)); }

void DialogSubscriptionGift::OnGiftTabClicked(SubscriptionGiftTab& tab, const RewardInfo& info) {
    PlaySound(Audio::kTap);
    // With the option off, the gift is paid at once in its single amount and no offer appears.
    if (!ServiceLocator::Resolve<ConfigManager>().IsOn(ConfigKey::OptionConfig, "popup_vip_2x")) {
        OnReceiveReward(tab, info, false);
        return;
    }
    StopAnimateSubButton();
    DialogSubscriptionDouble& offer = DialogSubscriptionDouble::Create();
    offer.OnDidHide({*this, &DialogSubscriptionGift::StartAnimateSubButton});
    offer.UpdateIcon(info);
    // Both answers are set before the offer is shown. Closing it runs neither of them, so the gift
    // stays open and can be tapped again.
    offer.OnDoubleClicked = {*this, [this, &tab, &info] { WatchForDouble(tab, info); }};
    offer.OnClaimClicked = {*this, [this, &tab, &info] { OnReceiveReward(tab, info, false); }};
    offer.Show(*GetCanvas(), true);
}

void DialogSubscriptionGift::WatchForDouble(SubscriptionGiftTab& tab, const RewardInfo& info) {
    const auto notice = [this](const char* key) {
        return rt::Action(*this, [this, key] { ShowNoVideoDialog(rt::Localize(key)); });
    };
    // The gift is copied and the dialog and tab are held as references that can turn empty, as all
    // this outlives the tap. GrantStarGift must stay first in the condition: the player is paid
    // even if nothing is left to show it on.
    const auto reward = [self = rt::Ref(*this), tab = rt::Ref(tab), gift = info] {
        if (GrantStarGift(gift, true) && self && tab) self->ShowReceived(*tab, gift);
    };
    AdsContoller::GetInstance().ShowRewardedAd(*GetCanvas(), kCategory, notice("no_video"), reward,
                                               notice("cancel_video"));
}

void DialogSubscriptionGift::OnReceiveReward(SubscriptionGiftTab& tab, const RewardInfo& info, bool doubleReward) {
    if (GrantStarGift(info, doubleReward)) ShowReceived(tab, info);
}

void DialogSubscriptionGift::ShowReceived(SubscriptionGiftTab& tab, const RewardInfo& info) {
    tab.UpdateState(State::kClaimed);
    // GrantStarGift has changed the saved list and not this copy. Left stale, the copy would undo
    // the claim the next time SaveCurrentSaveData writes it.
    rewardSaveDatas = ParseClaims(vipManager->GetGiftDataSave());

    if (info.rewardType == RewardType::kBooster) {
        PlaySound(Audio::kBuyBooster);
        const rt::ui::Box& original = tab.Icon();
        // A second picture is laid over the icon, grows to three times its size and fades out,
        // while the tab's own icon stays as it is. It is removed after the same half second, and
        // unscaled time keeps it moving while the game's time stands still.
        ui::Image& copy = ui::AddImage(*tab.myButton, "Growing", info.icon).Floating().Sized(original.GetSize().x);
        copy.GetNode().position = original.GetNode().position;
        rt::tween::Scale(copy.GetNode(), 3, kGrowSeconds).In(rt::TimeBase::Unscaled);
        rt::tween::Fade(copy, 0, kGrowSeconds).In(rt::TimeBase::Unscaled);
        rt::tween::After(kGrowSeconds, {copy, [&copy] { copy.GetNode().Destroy(); }}).In(rt::TimeBase::Unscaled);
        return;
    }
    // Coins and gems need the gem bar of the booster panel as their target. Without that panel the
    // flight is left out; the payment has already been made.
    if (DialogBooster* panel = DialogBooster::FindInScene()) {
        const FlyObject flying = info.rewardType == RewardType::kGem ? FlyObject::kFlyGems : FlyObject::kFlyCoins;
        panel->GetGemBar().DoFlyObject(flying, tab.Icon(), GetCanvas()->GetNode());
    }
}

void DialogSubscriptionGift::ShowNoVideoDialog(const rt::LocalText& text) {
    DialogNotEnough& notice = DialogNotEnough::Create();
    notice.SetDiscription(text);
    notice.Show(*GetCanvas(), true);
}

void DialogSubscriptionGift::OpenBuySubscription() {
    PlaySound(Audio::kTap);
    DialogWaiting& waiting = DialogWaiting::Create();
    // The purchase starts once the waiting dialog is fully shown. Its result is handled inside
    // DoPurchase, so nothing here waits for it.
    waiting.OnDidShow({*this, [this, &waiting] { Forget(DoPurchase(IapItem::kSubscription_Weekly, *this, waiting)); }});
    waiting.Show(*GetCanvas(), true);
}

// The dialog and the spinner come in as references of the task's own, because either may be gone
// when the store answers. Each is tested before use after the wait, and what does not need them is
// done regardless.
rt::Task<> DialogSubscriptionGift::DoPurchase(IapItem item, rt::Ref<DialogSubscriptionGift> dialog,
                                              rt::Ref<DialogWaiting> waiting) {
    // Stays in place when the purchase throws, so an exception takes the same path as a failure
    // and the spinner is hidden in each case.
    PurchasingError result = PurchasingError::kUnknown;
    try {
        result = co_await ServiceLocator::Resolve<IapManager>().Purchase(item);
    } catch (const std::exception& fault) {
        rt::log::Warning("[Subscription] The purchase failed: {}", fault.what());
    }
    if (waiting) waiting->Hide(false);

    const std::string& productId = ServiceLocator::Resolve<StoreManager>().GetSubscriptionPackage(0).Package;
    ModuleTracking& tracking = Module::Tracking();
    const AnalyticsController& analytics = AnalyticsController::GetInstance();
    if (result == PurchasingError::kSuccess) {
        analytics.TrackEventBuySubscription(kCategory, productId);
        tracking.TrackConversionBuySubscription();
        tracking.TrackInAppPurchase();
        // Set before the dialog is told, as its tabs are refreshed next, and also when the dialog
        // has gone, so that the next one knows the subscription.
        SetIsVip(true);
        if (dialog) dialog->OnSubscribed();
        co_return;
    }
    // Cancelling differs from an error just in the outcome that is reported; the counters and the
    // notice below are the same for both.
    const char* outcome =
        result == PurchasingError::kCancelled ? Track::Result::iap::CANCEL : Track::Result::iap::ERROR;
    analytics.TrackEventIAP(kCategory, AnalyticsController::NewId(), outcome, "Subscription", "", productId, 0,
                            AnalyticsController::GetReason(productId));
    tracking.TrackInAppPurchaseFail();
    tracking.TrackSubscriptionFail();
    if (dialog) DialogNotEnough::CreateFor("purchase_fail").Show(*dialog->GetCanvas(), true);
}

void DialogSubscriptionGift::OnSubscribed() {
    for (const auto& tab : vipGiftTabs) tab->UpdateVipState();
    ShowSubscribeButton(false);
}

void DialogSubscriptionGift::ShowSubscribeButton(bool show) {
    subButton->SetVisible(show);
    offerNote_->SetVisible(show);
}

// Answers whether a gift waits to be taken, through callBack, since the store may have to reply
// first. It runs the whole of Init for this, so it needs a dialog that is built and awake, though
// not one on screen. Gifts of the subscriber's row count just for a subscriber.
void DialogSubscriptionGift::HasAvailableGift(rt::Callback<void(bool)> callBack) {
    rewardSaveDatas.clear();
    isCreated = false;
    Init({*this, [this, callBack] {
              const auto isReady = [](const rt::Ref<SubscriptionGiftTab>& tab) {
                  return tab->currentState == State::kReady;
              };
              callBack(std::ranges::any_of(normalGiftTabs, isReady) ||
                       (IsVip() && std::ranges::any_of(vipGiftTabs, isReady)));
          }});
}

void DialogSubscriptionGift::StartAnimateSubButton() {
    // Called at the start and again after each offer; the test keeps a second animation from
    // running on the same node.
    if (!bubbleScale.IsPlaying()) bubbleScale = Throb(subButton->GetNode(), 1);
}

void DialogSubscriptionGift::StopAnimateSubButton() {
    bubbleScale.Kill();
    // Killing the animation leaves the button at whatever size it had just reached, so the size is
    // set back by hand.
    subButton->GetNode().scale = {1, 1};
}

void DialogSubscriptionGift::Build() {
    ui::Stack& panel = kit::Panel(*this, "star_track", {.width = kTrackWidth + 96, .ribbon = kit::Hue::kPurple});
    panel.spacing = 6;

    static constexpr const char* kIcons[] = {"coins_1", "coins_3", "gems_1", "gems_3"};
    // Indexes 0 to 3 take the four named pictures, and from 4 on the index less 4 is the booster
    // type, the reverse of what GetIcon computes.
    for (std::size_t index = 0; index < icons.size(); ++index) {
        icons[index] = index < std::size(kIcons) ? kit::Icon(kIcons[index])
                                                 : BoosterIcon(static_cast<BoosterType>(index - std::size(kIcons)));
    }

    ui::Stack& header = kit::Line(panel, "Header", "star_track_hint", kit::Icon("trophy"));
    renewText = kit::Text(header, "Renew", "renew", kit::kNote.Colored(kit::kBrown));
    resetTimeText = kit::Pill(header, "Countdown", kit::Icon("clock")).Width(140).label;

    // Adds a tab and its empty record together, which keeps the two vectors equally long.
    // BindData, UpdateScoreBar and the claims all pair them by index.
    const auto addRow = [&panel](std::string name, std::vector<rt::Ref<SubscriptionGiftTab>>& tabs,
                                 std::vector<RewardInfo>& infos) {
        ui::Area& row = ui::AddArea(panel, std::move(name)).Sized(kTrackWidth, kRowHeight);
        for (int index = 0; index < kCheckPoints; ++index) {
            SubscriptionGiftTab& tab = SubscriptionGiftTab::AddTo(row, "Gift" + std::to_string(index + 1), kTabSide);
            tab.myButton->Floating().At(CheckPointX(index), 8);
            tabs.emplace_back(tab);
            infos.emplace_back();
        }
    };

    kit::Divider(panel, "star_track_free");
    addRow("Free", normalGiftTabs, normalGiftInfos);

    ui::Area& track = ui::AddArea(panel, "Track").Sized(kTrackWidth, 46);
    kit::ProgressBar& bar = kit::Bar(track, "Bar", kit::Hue::kGold).Sized(kBarLength, 20).At(kShift, 0);
    barRectTransform = bar;
    for (int index = 0; index < kCheckPoints; ++index) {
        ui::Image& mark = ui::AddImage(bar, "Mark" + std::to_string(index + 1), kit::Icon("star")).Sized(30);
        // The marks are children of the bar, which is itself moved by kShift, so the shift is
        // taken off again. Index 0 lands at -252 + 36 = -216 within the bar, exactly in line with
        // the gifts above and below.
        mark.At(CheckPointX(index) - kShift, 0);
        // Multiplying before dividing keeps the rounding to the last step. A maximum of 100, for
        // example, would give 12, 25, 37 and so on up to the full 100, where dividing first would
        // end at 96.
        const int stars = (index + 1) * VipDataManager::maxScoreSave / kCheckPoints;
        ui::AddLabel(mark, "Stars", {}, kit::kLight.Sized(12)).Width(30).At(0, -2).SetText(rt::Readable("{0}", stars));
        barCheckPoints.emplace_back(mark.GetNode());
    }
    ui::Image& total = ui::AddImage(track, "Total", kit::Icon("star")).Sized(48).At(kShift - kBarLength / 2 - 6, 0);
    scoreText = ui::AddLabel(total, "Score", "0", kit::kLight.Sized(17)).Width(44).At(0, -2);

    kit::Divider(panel, "star_track_vip");
    addRow("Vip", vipGiftTabs, vipGiftInfos);

    ui::Stack& offer = ui::AddRow(panel, "Offer", 16);
    offerNote_ = kit::Text(offer, "Note", "star_track_note", kit::kBody.Sized(17)).Sized(340, 50);
    kit::TextButton& subscribe = kit::Button(offer, "Subscribe", "", kit::Hue::kGold, {250, 54});
    subscribe.WithIcon(kit::Icon("vip")).OnClick(*this, &DialogSubscriptionGift::OpenBuySubscription);
    subButton = subscribe;
    // The button starts without a caption; InitComponent writes the weekly price into this label.
    subCostText = subscribe.caption;
}

}  // namespace Tolvane
