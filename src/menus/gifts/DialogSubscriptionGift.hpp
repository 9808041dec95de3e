#pragma once

#include <array>
#include <vector>

#include "dialogs/Dialog.hpp"
#include "menus/gifts/SubscriptionGiftTab.hpp"
#include "runtime/tasks/Task.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {

namespace Engine::Subscription {
struct ElementReward;
}
namespace kit {
class ProgressBar;
}

class DialogWaiting;
class IapManager;
class StoreManager;
class VipDataManager;
enum class IapItem;

/// Whether one gift of the star track has been taken since the last reset.
struct RewardInfoSave {
    int index = 0;
    bool isVip = false;
    bool claimed = false;

    void Describe(rt::JsonFields& fields);
};

/// The star track: victories fill a bar of stars whose check points open a free gift and a VIP gift each. A gift is
/// taken once, or twice over for a rewarded ad, until the track starts over.
class DialogSubscriptionGift final : public Dialog<DialogSubscriptionGift> {
public:
    std::vector<RewardInfo> normalGiftInfos;
    std::vector<RewardInfo> vipGiftInfos;
    std::vector<rt::Ref<SubscriptionGiftTab>> normalGiftTabs;
    std::vector<rt::Ref<SubscriptionGiftTab>> vipGiftTabs;
    /// The check points' marks along the bar.
    std::vector<rt::Ref<rt::Node>> barCheckPoints;
    /// The bar runs across the dialog, so its length shows the stars.
    rt::Ref<kit::ProgressBar> barRectTransform;
    rt::Ref<rt::ui::Label> scoreText;
    rt::Ref<rt::ui::Label> subCostText;
    rt::Ref<rt::ui::Button> subButton;
    rt::Ref<rt::ui::Label> renewText;
    rt::Ref<rt::ui::Label> resetTimeText;
    /// Coins below 1000 and from 1000, gems below 50 and from 50, then the boosters from MinerHarder to Griffon.
    std::array<rt::Picture, 12> icons;
    std::vector<RewardInfoSave> rewardSaveDatas;
    float totalScore = 200;
    int currentScore = 0;
    /// The bar's full length.
    float originHeight = 0;
    std::vector<float> scoreCheckPoints;
    bool isCreated = false;
    bool hasCheckSubscription = false;

    DialogSubscriptionGift();
    ~DialogSubscriptionGift() override;

    std::string GetScreen() const override { return "dialog_subscription"; }

    /// Shared by every instance for the whole run; false until the store says otherwise.
    static bool IsVip();
    static void SetIsVip(bool isVip);

    /// The subscribe button.
    void OpenBuySubscription();
    bool CheckToResetData();
    /// Whether a gift can be taken now.
    void HasAvailableGift(rt::Callback<void(bool)> callBack);

    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override { UpdateResetText(); }

private:
    void Build() override;

    void InitComponent();
    void Init(rt::Action callBack);
    void CheckSubscription(rt::Action callBack);
    void BindData();
    void UpdateInfoFromConfig();
    rt::Picture GetIcon(const Engine::Subscription::ElementReward& element) const;
    void InitScoreCheckPoint();
    void UpdateScoreBar();
    /// One star more or less on the bar alone, for trying the track by hand; the saved score stays.
    void AddScore();
    void TakeScore();
    void GetRewardInfoFromSaveData();
    void UpdateResetText();
    void SaveCurrentSaveData();
    void OnGiftTabClicked(SubscriptionGiftTab& tab, const RewardInfo& info);
    void WatchForDouble(SubscriptionGiftTab& tab, const RewardInfo& info);
    void OnReceiveReward(SubscriptionGiftTab& tab, const RewardInfo& info, bool doubleReward);
    /// The screen's part of a gift that has been paid.
    void ShowReceived(SubscriptionGiftTab& tab, const RewardInfo& info);
    void ShowNoVideoDialog(const rt::LocalText& text);
    /// Settles the purchase also when the dialog has gone by then.
    static rt::Task<> DoPurchase(IapItem item, rt::Ref<DialogSubscriptionGift> dialog, rt::Ref<DialogWaiting> waiting);
    void OnSubscribed();
    /// With the line that says what it is for.
    void ShowSubscribeButton(bool show);
    void StartAnimateSubButton();
    void StopAnimateSubButton();

    rt::Ref<StoreManager> storeManager;
    rt::Ref<IapManager> iapManager;
    rt::Ref<VipDataManager> vipManager;
    rt::Tween bubbleScale;
    rt::Ref<rt::ui::Label> offerNote_;
};

}  // namespace Tolvane
