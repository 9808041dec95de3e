/*
 * Runs a row of timed gifts, each opened by watching a rewarded ad. Build lays out the tabs and
 * the hidden received panel; OnStart then loads the gifts and the saved track, binds them to the
 * tabs and starts a countdown that looks once a second whether the track is due for renewal. A tap
 * goes through GetReward to the ad, whose reward runs GrantHourlyGift; that pays and saves without
 * needing the dialog, which shows the result if it still exists. Tabs, countdown and payment all
 * work on the saved entries of HourlyDataManager.
 */
#include "menus/gifts/DialogHourlyReward.hpp"

#include "analytics/events/AnalyticsController.hpp"
#include "analytics/tracking/Module.hpp"
#include "dialogs/DialogNotEnough.hpp"
#include "dialogs/kit/Kit.hpp"
#include "engine/strategy/booster/DefaultBoosterManager.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/rewards/HourlyDataManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "foundation/utils/Saturating.hpp"
#include "foundation/utils/Time.hpp"
#include "menus/boosters/DialogBooster.hpp"
#include "menus/boosters/ShopBoosterButton.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/gifts/HourlyGiftRewardTab.hpp"
#include "monetisation/ads/AdsContoller.hpp"
#include "monetisation/reminders/NotificationManager.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/tasks/Waits.hpp"

namespace Tolvane {
namespace {

using State = HourlyRewardSaveData::State;

constexpr int kTabs = 5;
constexpr float kTabGap = 12;
constexpr float kTabWidth = 124;
constexpr float kFrameWidth = 96;
// Rolls run from 0 up to this bound and are compared with the running sum of the percents. With
// 50, 30 and 20, a roll of 85 passes the sums 50 and 80 and takes the third element at 100; a roll
// of 100.5 passes them all and falls back to the first.
constexpr float kHighestRoll = 101;

const char* const kCategory = Track::Category::DIALOG_HOURLY_GIFT;

/// What the player is shown of a paid gift.
struct Received {
    rt::LocalText notice;
    rt::Picture icon;
};

// Either sign is enough: the stored state already says ready, or the entry itself reports that it
// can be taken.
bool IsClaimable(const HourlyRewardSaveData& entry) { return entry.state == State::kReady || entry.CanGetReward(); }

/// Pays a gift whose ad has been watched, whether or not the dialog is still there, and marks it claimed. Answers
/// what the player has received, or nothing when the gift cannot be claimed (any more).
std::optional<Received> GrantHourlyGift(const HourlyRewardInfo& gift) {
    // The entries are held by reference, so the reads after Claim further down see whatever it has
    // changed in them.
    auto& hourly = ServiceLocator::Resolve<HourlyDataManager>();
    auto& entries = hourly.rewardSaveDatas;
    // The check is made again at payment because time passes while the ad plays, and the track may
    // have been renewed or the gift taken meanwhile. The index is tested first, since the entry is
    // read with it.
    if (gift.index < 0 || gift.index >= std::ssize(entries) || !IsClaimable(entries[gift.index])) {
        rt::log::Warning("[Hourly] Gift {} is not ready to be claimed", gift.index);
        return std::nullopt;
    }

    ModuleTracking& tracking = Module::Tracking();
    tracking.TrackConversionHourlyGiftWithAd();
    tracking.TrackReceiveHourlyGift();
    rt::log::Info("[Hourly] Claim gift {}", gift.index);
    if (gift.index == 4) tracking.TrackConversionHourlyGiftWithAdLv5();

    int amount = 1;
    // A booster gift is one piece of a drawn type. For the other kinds a fixed amount other than 0
    // wins, and 0 means that the amount is drawn from the weighted list.
    if (gift.type != RewardType::kBooster) {
        amount = gift.amountFixed != 0 ? gift.amountFixed
                                       : DialogHourlyReward::GetAmountFromRandomInfos(gift.randomAmountInfo);
    }

    const AnalyticsController& analytics = AnalyticsController::GetInstance();
    rt::LocalText notice = rt::Localize("you_have_received") + " ";
    rt::Picture icon = gift.icon;
    switch (gift.type) {
        case RewardType::kBooster: {
            const BoosterType type = DialogHourlyReward::GetBoosterTypeFromRandomInfos(gift.randomBoosterInfo);
            DialogBooster::Grant(type, amount);
            analytics.TrackEventBoosterRewarded(kCategory, ConvertTotName::ConvertToBoosterName(type), amount);
            tracking.TrackBoosterEarnedWithAd();
            // Needed just for the booster's name. The dialog's own boosterManager is out of reach
            // here, as the payment must work without a dialog.
            const Engine::DefaultBoosterManager boosters;
            notice = notice + rt::Readable("x{0} {1}", amount, rt::Localize(boosters.GetBooster(type).Name));
            icon = BoosterIcon(type);
            break;
        }
        case RewardType::kGem:
            ServiceLocator::Resolve<StoreManager>().AddGems(amount);
            analytics.TrackEventGemsRewarded(kCategory, gift.description, amount);
            tracking.TrackConversionWatchAdHardCurrency();
            notice = notice + rt::Readable("{0} {1}", amount, rt::Localize("gem"));
            break;
        case RewardType::kGold:
            ServiceLocator::Resolve<StoreManager>().AddCoins(amount);
            analytics.TrackEventCointRewarded(kCategory, amount);
            tracking.TrackConversionWatchAdSoftCurrency();
            notice = notice + rt::Readable("{0} {1}", amount, rt::Localize("gold"));
            break;
        // An unknown kind pays nothing but does not stop the function: the gift is still claimed
        // and saved below.
        default:
            rt::log::Error("[Hourly] A gift of the unknown kind {} gives nothing", static_cast<int>(gift.type));
    }

    // The reminder for this gift is dropped and one is set for the time of the next. With five
    // entries, the gift with index 4 has no successor and sets none. Saving comes last, after the
    // claim has been recorded.
    hourly.Claim(gift.index);
    NotificationManager::RemoveNotification(NotificationManager::hourly_id);
    if (gift.index + 1 < std::ssize(entries))
        NotificationManager::AddHourlyGiftNotification(entries[gift.index + 1].time);
    hourly.SaveCurrentSaveData();
    return Received{std::move(notice), icon};
}

}  // namespace

// Defined here and not in the header, because destroying boosterManager needs the complete type,
// which the header merely declares.
DialogHourlyReward::DialogHourlyReward() = default;
DialogHourlyReward::~DialogHourlyReward() = default;

int DialogHourlyReward::GetAmountFromRandomInfos(const std::vector<RandomAmountInfo>& infos) {
    return Draw(infos, rt::SimulationRandom().Between(0, kHighestRoll)).amount;
}

BoosterType DialogHourlyReward::GetBoosterTypeFromRandomInfos(const std::vector<RandomBoosterInfo>& infos) {
    return Draw(infos, rt::SimulationRandom().Between(0, kHighestRoll)).type;
}

// The order matters: the manager and the renewal hours must be in place before ShowRemaining,
// which reads both, and the tabs before the countdown, which may set them up again. started_ is
// raised last, so that OnEnable cannot start a countdown on a dialog that has no manager yet.
void DialogHourlyReward::OnStart() {
    hoursRenew = ServiceLocator::Resolve<ConfigManager>().GetIntFromKeyConfig(ConfigKey::FunctionConfig,
                                                                              "hourly_gift_reset_hours");
    hourlyManager = ServiceLocator::Resolve<HourlyDataManager>();
    rewardInfos = hourlyManager->GetRewardInfos();
    titleText->SetKey("hourly_gift");
    renewText->SetKey("renew");
    ShowRemaining();
    boosterManager = std::make_unique<Engine::DefaultBoosterManager>();

    Init();
    started_ = true;
    UpdateTimingText();
}

// Deactivating the dialog ends its countdown, so it begins again when the dialog comes back.
void DialogHourlyReward::OnEnable() {
    if (started_) UpdateTimingText();
}

void DialogHourlyReward::Init() {
    hourlyManager->GetDataFromSaved();
    SetUpTabs();
}

void DialogHourlyReward::SetUpTabs() {
    // Build has made a fixed number of tabs. Fewer gifts are fine and hide the tabs left over;
    // more would leave gifts that nobody could reach, so that is refused.
    if (rewardInfos.size() > rewardTabs.size()) throw std::out_of_range("The hourly dialog has fewer tabs than gifts");
    // Noted on each set-up, so the countdown rebuilds the tabs once for a renewal made elsewhere
    // and not every second.
    shownRenewal_ = hourlyManager->GetLastResetTimeKey();
    for (std::size_t index = 0; index < rewardTabs.size(); ++index) {
        HourlyGiftRewardTab& tab = *rewardTabs[index];
        tab.GetNode().SetActive(index < rewardInfos.size());
        if (index >= rewardInfos.size()) continue;

        HourlyRewardInfo& gift = rewardInfos[index];
        // The index is the gift's place in the row. GrantHourlyGift and OnWatchAdsCompleted find
        // the saved entry and the tab by it, so it must be set before the gift can be tapped.
        gift.index = static_cast<int>(index);
        tab.Init(gift, hourlyManager->rewardSaveDatas.at(index));
        // The gift is looked up by its index at the moment of the tap; no reference into
        // rewardInfos is kept.
        tab.getRewardCallBack = {*this, [this, index] { GetReward(rewardInfos.at(index)); }};
        tab.saveDataCallBack = {*hourlyManager, &HourlyDataManager::SaveCurrentSaveData};
    }
}

rt::TimeSpan DialogHourlyReward::GetRemaining() const {
    const std::string& lastReset = hourlyManager->GetLastResetTimeKey();
    // Without a stored reset the time left is zero, which makes the countdown start a track at
    // once. Otherwise, a reset at 09:00 with 8 hours to run leaves 1 hour 30 minutes at 15:30, and
    // a negative span after 17:00.
    if (lastReset.empty()) return {};
    return rt::DateTime::FromPackedText(lastReset) + rt::TimeSpan::FromHours(hoursRenew) - rt::DateTime::Now();
}

void DialogHourlyReward::ShowRemaining() {
    const rt::TimeSpan remaining = GetRemaining();
    // A span that has run out shows as 0 and not as a negative time, and a very long one is capped
    // to what an int holds.
    const int seconds = remaining > rt::TimeSpan() ? SaturatingInt(remaining.TotalSeconds()) : 0;
    remainTimeText->SetText(Epoch::GetDateString(seconds));
}

rt::Routine DialogHourlyReward::UpdateTimingText() {
    while (true) {
        if (GetRemaining() > rt::TimeSpan()) {
            ShowRemaining();
            // The gift button reloads the track every second, and renews it once its time is up.
            if (hourlyManager->GetLastResetTimeKey() != shownRenewal_) SetUpTabs();
        } else {
            RenewHourly();
        }
        co_await rt::Wait(1);
    }
}

// Opens the first gift of the new track right away and saves that before the tabs are drawn from
// the same entries. The empty check guards the access to the front entry.
void DialogHourlyReward::RenewHourly() {
    hourlyManager->ResetSaveData();
    if (!hourlyManager->rewardSaveDatas.empty()) hourlyManager->rewardSaveDatas.front().state = State::kReady;
    hourlyManager->SaveCurrentSaveData();
    SetUpTabs();
    ShowRemaining();
}

void DialogHourlyReward::GetReward(const HourlyRewardInfo& info) {
    // One ad at a time: further taps are dropped until the lock is released. Each way out must
    // release it, which the refused grant, OnWatchAdsCompleted and ShowNoVideoDialog do; a new way
    // out that forgot it would leave the gifts dead.
    if (std::exchange(isAdsLocked, true)) return;
    const auto notice = [this](const char* key) {
        return rt::Action(*this, [this, key] { ShowNoVideoDialog(rt::Localize(key)); });
    };
    // The gift is captured as a copy and the dialog as a reference that is tested after the
    // payment. A player who has watched the ad is therefore paid even when the dialog has gone in
    // the meantime.
    const auto reward = [self = rt::Ref(*this), gift = info] {
        const std::optional<Received> received = GrantHourlyGift(gift);
        if (!self) return;
        if (received) {
            self->OnWatchAdsCompleted(gift, received->notice);
            self->rewardNotifyIcon_->picture = received->icon;
        } else {
            self->isAdsLocked = false;
        }
    };
    AdsContoller::GetInstance().ShowRewardedAd(*GetCanvas(), kCategory, notice("no_video"), reward,
                                               notice("cancel_video"));
}

void DialogHourlyReward::OnWatchAdsCompleted(const HourlyRewardInfo& info, const rt::LocalText& notice) {
    rewardNotifyText->SetText(notice);
    currentNotifyReward = info;
    isAdsLocked = false;
    rewardNotifyPanel->SetActive(true);

    const auto& entries = hourlyManager->rewardSaveDatas;
    // Claiming affects two tabs, the gift just taken and the one after it. For the last of five,
    // index 5 fails the size check and is skipped.
    for (const int index : {info.index, info.index + 1}) {
        if (index < std::ssize(entries)) rewardTabs.at(index)->UpdateState(entries[index]);
    }
}

void DialogHourlyReward::ShowNoVideoDialog(const rt::LocalText& description) {
    DialogNotEnough& dialog = DialogNotEnough::Create();
    dialog.SetDiscription(description);
    dialog.Show(*GetCanvas(), true);
    isAdsLocked = false;
}

// Pure show, as the gift was paid before the panel opened. Gems and coins fly from the gift's tab
// to the gem bar of the booster panel; a booster, or a scene without that panel, ends quietly
// without a flight.
void DialogHourlyReward::OnCloseRewardNotify() {
    if (!currentNotifyReward) return;
    const HourlyRewardInfo& gift = *currentNotifyReward;
    if (gift.type == RewardType::kBooster) return;
    if (gift.type != RewardType::kGem && gift.type != RewardType::kGold) {
        rt::log::Error("[Hourly] Nothing flies for a gift of the kind {}", static_cast<int>(gift.type));
        return;
    }
    DialogBooster* panel = DialogBooster::FindInScene();
    if (!panel) return;
    const FlyObject flying = gift.type == RewardType::kGem ? FlyObject::kFlyGems : FlyObject::kFlyCoins;
    panel->GetGemBar().DoFlyObject(flying, rewardTabs.at(gift.index)->Icon(), GetCanvas()->GetNode());
}

void DialogHourlyReward::Build() {
    // The last tab has no gap after it, so one gap is taken off: 5 * (124 + 12) - 12 + 96 = 764.
    const float width = kTabs * (kTabWidth + kTabGap) - kTabGap + kFrameWidth;
    ui::Stack& panel = kit::Panel(*this, "hourly_gift", {.width = width, .ribbon = kit::Hue::kGold});
    titleText = kit::TitleOf(panel);
    panel.spacing = 14;

    ui::Stack& row = ui::AddRow(panel, "Gifts", kTabGap);
    for (int index = 1; index <= kTabs; ++index) {
        rewardTabs.emplace_back(HourlyGiftRewardTab::AddTo(row, "Gift" + std::to_string(index)));
    }

    ui::Stack& renewal = ui::AddRow(panel, "Renewal", 10);
    renewText = kit::Text(renewal, "Renew", "renew");
    remainTimeText = kit::Pill(renewal, "Countdown", kit::Icon("clock")).Width(150).label;

    // Over the whole screen, so that its shade leaves no hard edge across the ribbon and the corners of the frame.
    ui::Area& cover = ui::AddArea(*this, "Received").Fill().TakingTaps();
    kit::Dimmer(cover);
    rewardNotifyPanel = cover.Hidden().GetNode();
    // A little above the middle, clear of the countdown below the gifts.
    ui::Stack& card = kit::Card(cover, "Card", true).Width(400).Padded({20, 18, 20, 18}).At(0, 16);
    card.spacing = 10;
    ui::Area& shine = ui::AddArea(card, "Shine").Sized(120, 100);
    kit::Rays(shine, 170);
    rewardNotifyIcon_ = ui::AddImage(shine, "Icon", kit::Icon("gift_open")).Sized(96);
    kit::Sparkles(shine, {120, 90});
    rewardNotifyText = kit::Paragraph(card, "Text", "", kit::kHeading.Sized(24));
    // The panel is hidden before the flight starts, so that it does not cover the tab from which
    // the coins or gems set off.
    kit::Button(card, "Ok", "ok", kit::Hue::kGreen, {180, 56}).OnClick(*this, [this] {
        PlaySound(Audio::kTap);
        rewardNotifyPanel->SetActive(false);
        OnCloseRewardNotify();
    });
}

}  // namespace Tolvane
