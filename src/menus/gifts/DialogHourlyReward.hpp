#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "dialogs/Dialog.hpp"
#include "foundation/rewards/HourlyReward.hpp"
#include "runtime/tasks/Routine.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {

namespace Engine {
class IBoosterManager;
}

class HourlyGiftRewardTab;
class HourlyDataManager;

/// The hourly track: a row of gifts that open one after another, each for a rewarded ad, and that start over when
/// the renewal period is over.
class DialogHourlyReward final : public Dialog<DialogHourlyReward> {
public:
    rt::Ref<rt::ui::Label> titleText;
    rt::Ref<rt::ui::Label> renewText;
    rt::Ref<rt::ui::Label> remainTimeText;
    std::vector<HourlyRewardInfo> rewardInfos;
    std::vector<rt::Ref<HourlyGiftRewardTab>> rewardTabs;
    rt::Ref<rt::Node> rewardNotifyPanel;
    rt::Ref<rt::ui::Label> rewardNotifyText;
    bool isAdsLocked = false;
    std::optional<HourlyRewardInfo> currentNotifyReward;
    int hoursRenew = 8;

    DialogHourlyReward();
    ~DialogHourlyReward() override;

    std::string GetScreen() const override { return "dialog_hourly_gift"; }
    std::string GetCategory() const override { return "dialog_hourly_gift"; }

    /// Starts a new track.
    void RenewHourly();
    /// The button of the received panel.
    void OnCloseRewardNotify();

    /// A weighted draw; the first element when the roll lies beyond the sum. Throws for an empty list.
    static int GetAmountFromRandomInfos(const std::vector<RandomAmountInfo>& infos);
    static BoosterType GetBoosterTypeFromRandomInfos(const std::vector<RandomBoosterInfo>& infos);
    /// The same with a given roll, from 0 to 101.
    template <typename Info>
    static const Info& Draw(const std::vector<Info>& infos, float roll);

    void OnEnable() override;
    void OnStart() override;

private:
    void Build() override;

    void Init();
    void SetUpTabs();
    void GetReward(const HourlyRewardInfo& info);
    void OnWatchAdsCompleted(const HourlyRewardInfo& info, const rt::LocalText& notice);
    void ShowNoVideoDialog(const rt::LocalText& description);
    rt::TimeSpan GetRemaining() const;
    void ShowRemaining();
    rt::Routine UpdateTimingText();

    rt::Ref<rt::ui::Image> rewardNotifyIcon_;
    rt::Ref<HourlyDataManager> hourlyManager;
    std::unique_ptr<Engine::IBoosterManager> boosterManager;
    /// The renewal that the tabs show, to follow one that somebody else has made.
    std::string shownRenewal_;
    bool started_ = false;
};

template <typename Info>
const Info& DialogHourlyReward::Draw(const std::vector<Info>& infos, float roll) {
    const Info& first = infos.at(0);
    float sum = 0;
    for (const Info& info : infos) {
        sum += info.percent;
        if (sum >= roll) return info;
    }
    return first;
}

}  // namespace Tolvane
