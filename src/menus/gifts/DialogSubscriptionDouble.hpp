#pragma once

#include "dialogs/Dialog.hpp"

namespace Tolvane {

class SubscriptionGiftTab;
struct RewardInfo;

/// Offers to double a gift of the star track for a rewarded ad, or to take it as it is.
class DialogSubscriptionDouble final : public Dialog<DialogSubscriptionDouble> {
public:
    rt::Ref<SubscriptionGiftTab> icon;
    rt::Ref<rt::ui::Label> descriptionText;
    rt::Ref<rt::ui::Button> buttonOK;
    rt::Action OnDoubleClicked;
    rt::Action OnClaimClicked;
    bool isClicked = false;

    std::string GetScreen() const override { return "dialog_subscription_double"; }

    void UpdateIcon(const RewardInfo& info);
    void OnOkButtonClicked();
    void OnClaimButtonClicked();
    void OnCloseButtonCliced();

    void OnWake() override;

private:
    void Build() override;
};

}  // namespace Tolvane
