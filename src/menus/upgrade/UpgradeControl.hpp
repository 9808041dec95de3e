#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menus/upgrade/UpgradeTimingInfo.hpp"
#include "runtime/scene/Component.hpp"
#include "runtime/tasks/Routine.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

namespace Engine {
class DefaultSkillManager;
}

class DialogUpgrade;
class StoreManager;
class UpgradeManager;

/// The upgrade screen's queue of skill levels that take real time: at most two at once, saved, applied when due, and
/// finished early for free, for an ad or for gems.
class UpgradeControl final : public rt::Component {
public:
    static constexpr std::string_view upgradeInfoPrefKey = "upgrade_info";
    static constexpr int kMaxRunning = 2;
    /// Up to this level a wait is skipped for nothing.
    static constexpr int kFreeSkipLevels = 2;
    /// In the last minutes an ad skips the wait; before them, a gem a minute.
    static constexpr double kAdSkipMinutes = 10;

    rt::Ref<rt::ui::Label> timingText;
    rt::Ref<rt::ui::Box> timingPanel;
    rt::Ref<rt::ui::Box> skipByAdsPanel;
    rt::Ref<rt::ui::Box> skipByGemsPanel;
    rt::Ref<rt::ui::Box> skipFreePanel;
    rt::Ref<rt::ui::Label> gemsText;
    rt::Ref<rt::ui::Box> fullQueuePanel;
    rt::Ref<DialogUpgrade> dialogUpgrade;

    UpgradeControl();
    ~UpgradeControl() override;

    /// The wait from a level to the next, in hours.
    static float GetUpgradeHours(int currentLevel);
    /// The reminder of an upgrade that is on its way, as the notifications know it.
    static int ReminderId(EntityType type, int skillIndex);
    /// "1:0:5s", "4:3s", "42s".
    static std::string ConvertTimeSpanToString(rt::TimeSpan timeSpan);
    /// Whether `OnUpgradeButtonClick` would start that skill: a place is free and it is not on its way already.
    bool CanAccept(EntityType type, int skillIndex) const;
    const std::vector<UpgradeTimingInfo>& GetCurrentUpgradeSkills() const { return currentUpgradeSkills; }
    int GetGemsSkipCost() const { return gemsSkipCost; }

    void Initialize();
    void OnUpgradeButtonClick(EntityType type, int skillIndex);
    void OnSkillClick(EntityType entityType, int index);
    void OnSkipFreeButtonClick();
    void OnSkipByAdsButtonClick();
    void OnSkipByGemButtonClick();
    /// Starts the one-second check, anew each time that the screen comes back.
    void StartTicking();

    void OnWake() override;
    void OnEnable() override;

private:
    struct Target {
        EntityType type;
        int skillIndex;
    };

    void InitFromSave();
    void CheckUpgradeCompleted(bool withAnimation);
    void StartUpgrade(EntityType type, int skillIndex);
    void UpgradeSkill(EntityType type, int skillIndex, bool withAnimation);
    void UpgradeSkill(const UpgradeTimingInfo& info, bool withAnimation);
    bool CanStartUpgrade() const;
    void RemoveFromQueue(EntityType type, int skillIndex);
    void SaveCurrentUpgradeSkills() const;
    void UpdateTimingText();
    void UpdateSkipPanel();
    void ShowNoVideoDialog(std::string_view descriptionKey);
    void OnWatchRewardVideoSuccess(Target target);
    /// Applies the skill's level and takes it off the queue; false when it is no longer on its way.
    bool FinishEarly(Target target);
    void HideTimingPanel();
    std::optional<Target> GetSelection() const;
    const UpgradeTimingInfo* Find(EntityType type, int skillIndex) const;
    rt::Routine UpdateBySeconds();
    /// Grants an ad's skip that has outlived its screen.
    static void FinishEarlyWithoutScreen(Target target);

    std::vector<UpgradeTimingInfo> currentUpgradeSkills;
    rt::Ref<UpgradeManager> upgradeManager;
    std::unique_ptr<Engine::DefaultSkillManager> skillManager;
    rt::Ref<StoreManager> storeManager;
    rt::TimeSpan timingRemain;
    int gemsSkipCost = 0;
    bool lockAdsButton = false;
    rt::Routine ticking_;
};

}  // namespace Tolvane
