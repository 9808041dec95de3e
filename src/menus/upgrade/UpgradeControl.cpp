/*
 * Keeps the running upgrades in memory, mirrors them to preferences, and judges each one against
 * the wall clock. On waking it resolves its services, loads the record and applies what is already
 * due. A routine then repeats that check once a second of game time and counts down the panel of
 * the skill selected in the dialog. The free, ad and gem skips meet in FinishEarly, which takes
 * the entry off the queue before its level is raised. An ad reward that comes after the component
 * has gone goes to another live control or straight to the saved record.
 */
#include "menus/upgrade/UpgradeControl.hpp"

#include <algorithm>

#include "analytics/events/AnalyticsController.hpp"
#include "analytics/events/ConvertTotName.hpp"
#include "dialogs/DialogNotEnough.hpp"
#include "engine/strategy/skill/DefaultSkillManager.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/player/UpgradeManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "foundation/utils/Saturating.hpp"
#include "menus/upgrade/DialogUpgrade.hpp"
#include "monetisation/ads/AdsContoller.hpp"
#include "monetisation/reminders/NotificationManager.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/json/JsonRecord.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/storage/Preferences.hpp"
#include "runtime/text/EnumNames.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/ui/Ui.hpp"

namespace Tolvane {
namespace {

/// A level takes two more minutes than the one before it.
constexpr float kSecondsPerLevel = 120;
/// A skill that has just been chosen shows a second more than is left, as the count starts at once.
constexpr rt::TimeSpan kShownAhead{2 * rt::TimeSpan::kTicksPerSecond};

/// A damaged record must not lock the player out of the screen: one that does not parse starts the queue empty, and an
/// upgrade of a skill that no unit has is dropped.
std::vector<UpgradeTimingInfo> LoadSaved() {
    constexpr std::string_view kKey = UpgradeControl::upgradeInfoPrefKey;
    auto upgrades = rt::ParseSavedPart<std::vector<UpgradeTimingInfo>>(rt::Preferences::Plain().GetString(kKey), kKey);
    // Without this a bad index would reach the UpgradeManager once its entry fell due. The cleaned
    // list is not written back here; on waking, CheckUpgradeCompleted does that.
    const std::size_t dropped = std::erase_if(upgrades, [](const UpgradeTimingInfo& info) {
        return info.skillIndex < 0 || info.skillIndex >= std::ssize(UpgradeManager::SkillLevels{});
    });
    if (dropped > 0) {
        rt::log::Warning("The saved record \"{}\" holds {} upgrades of skills that no unit has; they are dropped", kKey,
                         dropped);
    }
    return upgrades;
}

void Save(const std::vector<UpgradeTimingInfo>& upgrades) {
    rt::Preferences::Plain().SetString(UpgradeControl::upgradeInfoPrefKey, rt::DumpJson(upgrades));
}

// Takes out every match, so a pair that stands twice in a saved record goes completely.
void RemoveAll(std::vector<UpgradeTimingInfo>& upgrades, EntityType type, int skillIndex) {
    std::erase_if(upgrades, [&](const UpgradeTimingInfo& info) { return info.IsFor(type, skillIndex); });
}

}  // namespace

UpgradeControl::UpgradeControl() = default;
UpgradeControl::~UpgradeControl() = default;

// Level 0 gives 1 * 120 / 3600 hours, which is 2 minutes; level 4 gives 10 minutes.
float UpgradeControl::GetUpgradeHours(int currentLevel) {
    return static_cast<float>(currentLevel + 1) * kSecondsPerLevel / 3600.0f;
}

// Derived from the pair and stored nowhere, so FinishEarlyWithoutScreen can work out the id that
// StartUpgrade used and cancel that reminder.
int UpgradeControl::ReminderId(EntityType type, int skillIndex) {
    return NotificationManager::HashString(rt::Format("{0}{1}", rt::EnumName(type), skillIndex));
}

// Leading parts that are zero are left out and no part is padded: 125 seconds give "2:5s".
std::string UpgradeControl::ConvertTimeSpanToString(rt::TimeSpan timeSpan) {
    if (timeSpan.Hours() > 0) {
        return rt::Format("{0}:{1}:{2}s", timeSpan.Hours(), timeSpan.Minutes(), timeSpan.Seconds());
    }
    if (timeSpan.Minutes() > 0) return rt::Format("{0}:{1}s", timeSpan.Minutes(), timeSpan.Seconds());
    return rt::Format("{0}s", timeSpan.Seconds());
}

// The services come first, because loading may apply a due upgrade through upgradeManager.
void UpgradeControl::OnWake() {
    Initialize();
    InitFromSave();
}

void UpgradeControl::OnEnable() {
    // A routine ends with its node's deactivation, which the menu's tabs cause.
    if (dialogUpgrade && dialogUpgrade->IsInitialized()) StartTicking();
}

void UpgradeControl::Initialize() {
    skillManager = std::make_unique<Engine::DefaultSkillManager>();
    upgradeManager = ServiceLocator::Resolve<UpgradeManager>();
    storeManager = ServiceLocator::Resolve<StoreManager>();
}

void UpgradeControl::InitFromSave() {
    currentUpgradeSkills = LoadSaved();
    // Without animation, so that levels that fell due in the meantime go straight to the manager.
    CheckUpgradeCompleted(false);
}

void UpgradeControl::StartTicking() {
    // The old loop must end first: two at once would take two seconds off timingRemain for each
    // one that passes.
    ticking_.Stop();
    ticking_ = UpdateBySeconds();
}

rt::Routine UpgradeControl::UpdateBySeconds() {
    while (true) {
        CheckUpgradeCompleted(true);
        if (timingPanel->IsVisible()) {
            UpdateTimingText();
            UpdateSkipPanel();
            // Zero still counts as showing: from 1 second the next tick reaches 0 and leaves the
            // text at "1s", and the one after reaches -1 and hides the panel.
            if (timingRemain < rt::TimeSpan{}) HideTimingPanel();
        }
        // In game time: a pausing dialog holds the count, but not the wall clock that ends the upgrades.
        co_await rt::Wait(1);
    }
}

void UpgradeControl::CheckUpgradeCompleted(bool withAnimation) {
    for (std::size_t index = 0; index < currentUpgradeSkills.size();) {
        // A copy, as the erase below would leave a reference pointing at another entry. The index
        // moves on only when nothing was erased, since the following entry slides into the free
        // slot.
        const UpgradeTimingInfo info = currentUpgradeSkills[index];
        if (info.IsCompleted()) {
            currentUpgradeSkills.erase(currentUpgradeSkills.begin() + static_cast<std::ptrdiff_t>(index));
            UpgradeSkill(info, withAnimation);
        } else {
            if (dialogUpgrade) {
                dialogUpgrade->ShowUpgradingSkill(info.entityType, info.skillIndex, info.endTime - rt::DateTime::Now(),
                                                  true);
            }
            ++index;
        }
    }
    SaveCurrentUpgradeSkills();
}

bool UpgradeControl::CanStartUpgrade() const { return currentUpgradeSkills.size() < kMaxRunning; }

bool UpgradeControl::CanAccept(EntityType type, int skillIndex) const {
    return CanStartUpgrade() && !Find(type, skillIndex);
}

// The pointer leads into the vector, so it holds only until the queue next changes. Null means
// that the skill is not on its way.
const UpgradeTimingInfo* UpgradeControl::Find(EntityType type, int skillIndex) const {
    const auto found = std::find_if(currentUpgradeSkills.begin(), currentUpgradeSkills.end(),
                                    [&](const UpgradeTimingInfo& info) { return info.IsFor(type, skillIndex); });
    return found == currentUpgradeSkills.end() ? nullptr : &*found;
}

void UpgradeControl::OnUpgradeButtonClick(EntityType type, int skillIndex) {
    if (!CanAccept(type, skillIndex)) return;
    // Started before the click is handled, so that OnSkillClick finds the entry and shows its
    // countdown instead of the full-queue panel.
    StartUpgrade(type, skillIndex);
    OnSkillClick(type, skillIndex);
}

void UpgradeControl::StartUpgrade(EntityType type, int skillIndex) {
    // The level is frozen in the entry, where UpdateSkipPanel later reads it to decide whether the
    // skip is free.
    const int currentLevel = upgradeManager->GetSkillLevels(type).at(static_cast<std::size_t>(skillIndex));
    const float hours = GetUpgradeHours(currentLevel);
    const UpgradeTimingInfo& info = currentUpgradeSkills.emplace_back(type, skillIndex, currentLevel, hours);
    // The whole wait, from the entry's own two stamps, and not what is left by the clock at this
    // moment.
    if (dialogUpgrade) dialogUpgrade->ShowUpgradingSkill(type, skillIndex, info.endTime - info.startTime, true);
    SaveCurrentUpgradeSkills();
    NotificationManager::AddUpgradeNotification(ReminderId(type, skillIndex), hours);
}

void UpgradeControl::UpgradeSkill(const UpgradeTimingInfo& info, bool withAnimation) {
    UpgradeSkill(info.entityType, info.skillIndex, withAnimation);
}

// The manager is called here only when there is no animation or no dialog; otherwise the
// completion is handed to the dialog. On that second route both callers have already taken the
// entry off the queue, so a place is free and the full-queue notice can go.
void UpgradeControl::UpgradeSkill(EntityType type, int skillIndex, bool withAnimation) {
    if (!withAnimation || !dialogUpgrade) {
        upgradeManager->UpgradeSkill(type, skillIndex);
        return;
    }
    dialogUpgrade->OnUpgradeCompleted(type, skillIndex);
    fullQueuePanel->SetVisible(false);
}

void UpgradeControl::RemoveFromQueue(EntityType type, int skillIndex) {
    RemoveAll(currentUpgradeSkills, type, skillIndex);
    SaveCurrentUpgradeSkills();
}

void UpgradeControl::SaveCurrentUpgradeSkills() const { Save(currentUpgradeSkills); }

void UpgradeControl::OnSkillClick(EntityType entityType, int index) {
    for (const auto& panel : {timingPanel, fullQueuePanel, skipByAdsPanel, skipByGemsPanel, skipFreePanel}) {
        panel->SetVisible(false);
    }
    if (const UpgradeTimingInfo* info = Find(entityType, index)) {
        // UpdateTimingText takes a second off at once: with 60 seconds left this sets 62 and the
        // text reads "1:1s". It has to run before UpdateSkipPanel, which picks and prices the skip
        // by the reduced value.
        timingRemain = info->endTime - rt::DateTime::Now() + kShownAhead;
        UpdateTimingText();
        UpdateSkipPanel();
        timingPanel->SetVisible(true);
    } else {
        fullQueuePanel->SetVisible(!CanStartUpgrade());
    }
}

// Each call costs a second, whatever the clock says, so a tick may call it only once. At zero or
// below the last text stays.
void UpgradeControl::UpdateTimingText() {
    timingRemain -= rt::TimeSpan::FromSeconds(1);
    if (timingRemain > rt::TimeSpan{}) timingText->SetText(ConvertTimeSpanToString(timingRemain));
}

// Levels 0 and 1 skip for free, and the early return leaves the ad and gem panels as OnSkillClick
// hid them. Level 2 waits 6 minutes and so offers an ad from the start, while level 5 waits 12 and
// asks for gems until the count is down to 10.
void UpgradeControl::UpdateSkipPanel() {
    const std::optional<Target> selection = GetSelection();
    const UpgradeTimingInfo* info = selection ? Find(selection->type, selection->skillIndex) : nullptr;
    if (info && info->currentLevel < kFreeSkipLevels) {
        skipFreePanel->SetVisible(true);
        return;
    }
    const double minutes = timingRemain.TotalMinutes();
    skipByAdsPanel->SetVisible(minutes <= kAdSkipMinutes);
    skipByGemsPanel->SetVisible(minutes > kAdSkipMinutes);
    if (minutes > kAdSkipMinutes) {
        // Stored together with its text, so that a press charges the price last shown: a count of
        // exactly 15 minutes costs 15 gems.
        gemsSkipCost = SaturatingInt(minutes);
        gemsText->SetText(rt::Readable("{0}", gemsSkipCost));
    }
}

// What the dialog has selected, whether or not it is being upgraded; callers still have to look it
// up in the queue.
std::optional<UpgradeControl::Target> UpgradeControl::GetSelection() const {
    if (!dialogUpgrade) return {};
    return Target{dialogUpgrade->EntityChoice(), dialogUpgrade->SkillChoice()};
}

void UpgradeControl::HideTimingPanel() {
    // The skip buttons lie on the timing panel and go with it.
    timingPanel->SetVisible(false);
}

bool UpgradeControl::FinishEarly(Target target) {
    // Guards against raising a level twice, for example when the wait ran out while the ad was
    // playing.
    if (!Find(target.type, target.skillIndex)) return false;
    // Off the queue first, so that the refreshed panel shows the skill as idle.
    RemoveFromQueue(target.type, target.skillIndex);
    UpgradeSkill(target.type, target.skillIndex, true);
    const std::optional<Target> selection = GetSelection();
    // The player may have picked another skill during the ad, and that one's countdown must stay.
    if (selection && selection->type == target.type && selection->skillIndex == target.skillIndex) {
        HideTimingPanel();
    }
    return true;
}

void UpgradeControl::OnSkipFreeButtonClick() {
    if (const std::optional<Target> selection = GetSelection()) FinishEarly(*selection);
}

void UpgradeControl::OnSkipByAdsButtonClick() {
    if (lockAdsButton) return;
    const std::optional<Target> selection = GetSelection();
    if (!selection || !Find(selection->type, selection->skillIndex)) return;
    // Holds off further presses until the reward or one of the two notices clears it.
    lockAdsButton = true;

    // The skill is the one chosen at the press; the grant outlives the screen.
    const auto reward = [control = rt::Ref<UpgradeControl>(*this), target = *selection] {
        if (control) {
            control->OnWatchRewardVideoSuccess(target);
        } else {
            FinishEarlyWithoutScreen(target);
        }
    };
    // The reward is bound to the whole run, so that an ad watched to its end counts even if the
    // screen has closed. The two notices are bound to this component, as they need its dialog's
    // canvas.
    AdsContoller::GetInstance().ShowRewardedAd(*dialogUpgrade->GetCanvas(), Track::Category::DIALOG_UPGRADE,
                                               {*this, [this] { ShowNoVideoDialog("no_video"); }},
                                               rt::Action(rt::kWholeRun, reward),
                                               {*this, [this] { ShowNoVideoDialog("cancel_video"); }});
}

void UpgradeControl::OnWatchRewardVideoSuccess(Target target) {
    FinishEarly(target);
    lockAdsButton = false;
}

void UpgradeControl::FinishEarlyWithoutScreen(Target target) {
    // A live control goes first: it holds its own copy of the queue, and its next save would
    // overwrite a change made only to the record.
    if (UpgradeControl* other = rt::FindInScenes<UpgradeControl>(); other && other->FinishEarly(target)) return;

    std::vector<UpgradeTimingInfo> saved = LoadSaved();
    const bool isRunning = std::any_of(saved.begin(), saved.end(), [&](const UpgradeTimingInfo& info) {
        return info.IsFor(target.type, target.skillIndex);
    });
    // An upgrade that has left the record earns no further level.
    if (!isRunning) return;
    ServiceLocator::Resolve<UpgradeManager>().UpgradeSkill(target.type, target.skillIndex);
    RemoveAll(saved, target.type, target.skillIndex);
    Save(saved);
    NotificationManager::RemoveNotification(ReminderId(target.type, target.skillIndex));
}

void UpgradeControl::ShowNoVideoDialog(std::string_view descriptionKey) {
    DialogNotEnough::CreateFor(descriptionKey, /*canResumeGame=*/true).Show(*dialogUpgrade->GetCanvas(), true);
    lockAdsButton = false;
}

void UpgradeControl::OnSkipByGemButtonClick() {
    const std::optional<Target> selection = GetSelection();
    // Checked before any gems move, because FinishEarly does nothing for an upgrade that has
    // already ended.
    if (!selection || !Find(selection->type, selection->skillIndex)) return;
    if (storeManager->GetGems() < gemsSkipCost) {
        AnalyticsController::GetInstance().TrackEventNotEnoughGems(
            Track::Category::DIALOG_UPGRADE,
            ConvertTotName::ConvertToUpgradeName(selection->type, selection->skillIndex));
        PlaySound(Audio::kTap);
        DialogNotEnough::CreateFor("not_enough_gems")
            .OnDidHide({*dialogUpgrade, &DialogUpgrade::OnGemsButtonClicked})
            .Show(*dialogUpgrade->GetCanvas(), true);
        return;
    }
    storeManager->AddGems(-gemsSkipCost);
    FinishEarly(*selection);
    gemsSkipCost = 0;
}

}  // namespace Tolvane
