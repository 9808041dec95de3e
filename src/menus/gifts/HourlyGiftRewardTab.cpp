/*
 * Builds the card of one hourly gift and keeps its display in step with the gift's entry in the
 * service. AddTo lays out every part, Init fills in the reward, and UpdateState picks the display
 * for the entry's state. From OnEnable on, a loop looks once a second at whether the tab is
 * counting; if so it shows the time left, and at zero it marks the entry ready and calls
 * saveDataCallBack. The tab reaches its entry by the index that UpdateState stored.
 */
#include "menus/gifts/HourlyGiftRewardTab.hpp"

#include "dialogs/kit/Kit.hpp"
#include "foundation/rewards/HourlyDataManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "foundation/utils/Saturating.hpp"
#include "menus/widgets/Motions.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/tasks/Waits.hpp"

namespace Tolvane {
namespace {

using State = HourlyRewardSaveData::State;

constexpr float kBobHeight = 20;
constexpr rt::Vec2 kCardSize{124, 222};

}  // namespace

HourlyGiftRewardTab& HourlyGiftRewardTab::AddTo(ui::Parent parent, std::string name) {
    ui::Stack& card = kit::Card(parent, std::move(name)).Sized(kCardSize.x, kCardSize.y);
    card.padding = {5, 10, 5, 10};
    card.spacing = 4;
    auto& tab = card.GetNode().Add<HourlyGiftRewardTab>();

    // Room above the icon for its bobbing.
    ui::Area& picture = ui::AddArea(card, "Picture").Sized(100, 108);
    tab.stand = ui::AddImage(picture, "Stand", "Textures/Effects/shadow").Sized(80, 24).At(ui::kBottom, 0, 0).GetNode();
    tab.icon = ui::AddImage(picture, "Icon").Sized(80).At(0, -8);
    tab.lockImage = ui::AddImage(picture, "Lock", kit::Icon("lock")).Sized(44).At(ui::kBottomRight, 4, -2).GetNode();

    tab.descriptionText = ui::AddLabel(card, "Description", {}, kit::kHeading.Sized(22)).Width(108).Height(30);

    // The claim button, the timer and the claimed row share this one area, so UpdateState hides
    // them all before it shows one. A gift that is not ready leaves the area empty and shows the
    // lock on the picture instead.
    ui::Area& state = ui::AddArea(card, "State").Sized(114, 48);
    kit::TextButton& claim = kit::Button(state, "Claim", "hourly_claim", kit::Hue::kGreen, {114, 46});
    // A small icon leaves the word beside it room in every language.
    claim.WithIcon(kit::Icon("video")).icon->Sized(20);
    claim.OnClick(tab, &HourlyGiftRewardTab::GetReward);
    tab.readyPanel = claim.GetNode();
    kit::Tag& timer = kit::PriceTag(state, "Timer", kit::Icon("clock"));
    tab.notReadyPanel = timer.GetNode();
    tab.timingText = timer.label;
    ui::Stack& claimed = ui::AddRow(state, "Claimed", 4).FillWidth();
    ui::AddImage(claimed, "Check", kit::Icon("check")).Sized(30);
    kit::Text(claimed, "Text", "hourly_claimed", kit::kBody.Colored(kit::kGain));
    tab.clamedPanel = claimed.GetNode();
    return tab;
}

void HourlyGiftRewardTab::Init(const HourlyRewardInfo& rewardInfo, const HourlyRewardSaveData& rewardSaveData) {
    if (rewardInfo.type == RewardType::kBooster) {
        descriptionText->SetKey("booster");
    } else {
        descriptionText->SetText(rewardInfo.description);
    }
    icon->picture = rt::Picture(rewardInfo.icon);

    hasAnimation = rewardInfo.type == RewardType::kBooster;
    stand->SetActive(hasAnimation);
    // Init may run again on a tab that already bobs. Reading the position then would take a height
    // from mid-bob as the resting one, so both steps wait for a still icon.
    if (hasAnimation && !_sequence.IsPlaying()) {
        iconRest_ = icon->GetNode().position.y;
        _sequence = Bob(icon->GetNode(), kBobHeight);
    }
    if (!hasAnimation) StopBobbing();
    UpdateState(rewardSaveData);
}

void HourlyGiftRewardTab::UpdateState(const HourlyRewardSaveData& rewardSaveData) {
    isCounting = false;
    for (const auto& part : {lockImage, clamedPanel, readyPanel, notReadyPanel}) part->SetActive(false);
    data = rewardSaveData.index;

    switch (rewardSaveData.state) {
        case State::kReady:
            readyPanel->SetActive(true);
            break;
        case State::kNotReady:
            lockImage->SetActive(true);
            break;
        case State::kCounting:
            isCounting = true;
            // Until the loop's next pass this shows the entry's whole time, not what is left of
            // it: a time of 5 minutes reads "5:0s". CountDown then works from endTime.
            timingText->SetText(FormatCountdown(rt::TimeSpan::FromMinutes(rewardSaveData.time)));
            notReadyPanel->SetActive(true);
            break;
        case State::kClaimed:
            clamedPanel->SetActive(true);
            break;
        default:
            throw std::out_of_range("The state of an hourly gift is out of range");
    }
    // This reaches beyond the tab, as the clock is shared.
    rt::GetClock().timeScale = 1;
}

// Minutes are the total and don't roll over into hours: 1 hour, 15 minutes and 5 seconds give
// "75:5s".
std::string HourlyGiftRewardTab::FormatCountdown(rt::TimeSpan remaining) {
    const int minutes = SaturatingInt(remaining.TotalMinutes());
    if (minutes <= 0) return rt::Format("{0}s", remaining.Seconds());
    return rt::Format("{0}:{1}s", minutes, remaining.Seconds());
}

void HourlyGiftRewardTab::OnEnable() { CountDown(); }

rt::Routine HourlyGiftRewardTab::CountDown() {
    while (true) {
        // Looked up afresh on each pass, since a pointer kept across the wait could outlive the
        // entries it points into. While the tab isn't counting, the loop idles without asking the
        // service.
        if (HourlyRewardSaveData* entry = isCounting ? GetEntry() : nullptr) {
            const rt::TimeSpan remaining = entry->endTime - rt::DateTime::Now();
            if (remaining > rt::TimeSpan()) {
                timingText->SetText(FormatCountdown(remaining));
            } else if (entry->state != State::kReady) {
                // The new state goes into the service's own entry before the callback runs, and
                // the entry isn't touched after it, as the callback may lead to a rebuild.
                entry->state = State::kReady;
                isCounting = false;
                readyPanel->SetActive(true);
                notReadyPanel->SetActive(false);
                saveDataCallBack();
            }
        }
        co_await rt::Wait(1);
    }
}

// Gives null before the first UpdateState and for an index outside the list, such as 3 with three
// entries; CountDown then skips that pass.
HourlyRewardSaveData* HourlyGiftRewardTab::GetEntry() const {
    auto& entries = ServiceLocator::Resolve<HourlyDataManager>().rewardSaveDatas;
    if (!data || *data < 0 || *data >= std::ssize(entries)) return nullptr;
    return &entries[static_cast<std::size_t>(*data)];
}

void HourlyGiftRewardTab::StopBobbing() {
    // iconRest_ is set when a bob starts, so without one the icon would be moved to a height that
    // was never measured.
    if (!_sequence.IsPlaying()) return;
    _sequence.Kill();
    icon->GetNode().position.y = iconRest_;
}

void HourlyGiftRewardTab::OnDestroy() { _sequence.Kill(); }

}  // namespace Tolvane
