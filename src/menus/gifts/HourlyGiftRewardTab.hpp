#pragma once

#include <optional>

#include "foundation/rewards/HourlyReward.hpp"
#include "runtime/core/Callback.hpp"
#include "runtime/scene/Node.hpp"
#include "runtime/tasks/Routine.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/Box.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// One gift of the hourly track: its picture and text, and a display for each state of its entry. The service
/// rebuilds its entries every time somebody reads them, so the tab keeps the entry's index, never the entry.
class HourlyGiftRewardTab final : public rt::Component {
public:
    rt::Ref<rt::ui::Image> icon;
    rt::Ref<rt::ui::Label> descriptionText;
    bool hasAnimation = false;
    rt::Ref<rt::Node> stand;
    rt::Ref<rt::Node> lockImage;
    rt::Ref<rt::Node> clamedPanel;
    rt::Ref<rt::Node> readyPanel;
    rt::Ref<rt::Node> notReadyPanel;
    rt::Ref<rt::ui::Label> timingText;
    rt::Action getRewardCallBack;
    rt::Action saveDataCallBack;
    bool isCounting = false;

    /// Lays a tab out on a card of `parent`.
    static HourlyGiftRewardTab& AddTo(rt::ui::Parent parent, std::string name);

    void Init(const HourlyRewardInfo& rewardInfo, const HourlyRewardSaveData& rewardSaveData);
    void UpdateState(const HourlyRewardSaveData& rewardSaveData);
    /// The claim button.
    void GetReward() { getRewardCallBack(); }
    void SetGetRewardCallBack(rt::Action callBack) { getRewardCallBack = std::move(callBack); }
    void SetOnCompleteCallBack(rt::Action callBack) { saveDataCallBack = std::move(callBack); }
    rt::ui::Image& Icon() const { return *icon; }

    /// "12:5s", or "40s" under a minute.
    static std::string FormatCountdown(rt::TimeSpan remaining);

    void OnEnable() override;
    void OnDestroy() override;

private:
    /// The service's entry, while the track still has it.
    HourlyRewardSaveData* GetEntry() const;
    rt::Routine CountDown();
    void StopBobbing();

    std::optional<int> data;
    rt::Tween _sequence;
    float iconRest_ = 0;
};

}  // namespace Tolvane
