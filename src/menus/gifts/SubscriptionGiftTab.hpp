#pragma once

#include "foundation/Enums.hpp"
#include "foundation/rewards/HourlyReward.hpp"
#include "runtime/core/Callback.hpp"
#include "runtime/render/Picture.hpp"
#include "runtime/scene/Node.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/Box.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// One gift of the star track.
struct RewardInfo {
    rt::Picture icon;
    int amount = 0;
    RewardType rewardType = RewardType::kGold;
    BoosterType boosterType = BoosterType::kMinerHarder;
    /// Its check point.
    int index = 0;
    bool isVip = false;

    bool Equal(const RewardInfo& another) const {
        return isVip == another.isVip && amount == another.amount && rewardType == another.rewardType &&
               boosterType == another.boosterType;
    }
};

/// A gift of the star track as a button: locked, takeable, or taken. A VIP gift is locked on top of that while the
/// player has no subscription.
class SubscriptionGiftTab final : public rt::Component {
public:
    using State = HourlyRewardSaveData::State;

    rt::Ref<rt::ui::Image> icon;
    rt::Ref<rt::ui::Label> amountText;
    rt::Ref<rt::Node> notReadyImage;
    rt::Ref<rt::Node> stand;
    rt::Ref<rt::ui::Image> light;
    rt::Ref<rt::ui::Image> background;
    rt::Ref<rt::Node> lockImage;
    rt::Picture normalBG;
    rt::Picture vipBG;
    rt::Ref<rt::Node> claimedImage;
    rt::Ref<rt::ui::Button> myButton;
    State currentState = State::kNotReady;
    rt::Action onReceiveGift;
    RewardInfo currentInfo;

    /// A tab on its own button, `side` units square.
    static SubscriptionGiftTab& AddTo(rt::ui::Parent parent, std::string name, float side);

    void Init(const RewardInfo& info);
    void UpdateState(State state);
    void UpdateVipState();
    /// The tab's button.
    void ReceiveGift() { onReceiveGift(); }
    void SetOnReceiveGiftCallBack(rt::Action callBack) { onReceiveGift = std::move(callBack); }
    rt::ui::Image& Icon() const { return *icon; }

private:
    void StartJump();
    void StopJump();
    void SetButtonUsable(bool usable);

    rt::Tween jumpSequence;
    rt::Tween shining_;
    rt::Vec3 originIconPosition;
};

}  // namespace Tolvane
