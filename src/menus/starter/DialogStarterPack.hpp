#pragma once

#include <vector>

#include "dialogs/Dialog.hpp"
#include "engine/strategy/rewards/BoosterPackManager.hpp"
#include "foundation/Enums.hpp"

namespace Tolvane {

class BoosterPackDataManager;
class IapManager;
enum class IapItem;

/// One slot of a booster pack.
struct RewardBoosterInfo {
    BoosterType type = BoosterType::kMinerHarder;
    int amount = 0;
    /// Of the glow behind it.
    rt::Color color;
};

/// Offers a bundle of boosters for money, with a countdown: the first pack, and when that is bought the second.
class DialogStarterPack final : public Dialog<DialogStarterPack> {
public:
    std::string GetScreen() const override { return "dialog_starter_pack"; }
    std::string GetCategory() const override { return "dialog_starter_pack"; }

    void OnBuy();
    void UpdateEndTimeText();

    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override { UpdateEndTimeText(); }

    /// What the packs hold. Read when the offer starts.
    Engine::BoosterPackManager packManager;

private:
    void Build() override;
    void FillSlots();
    void FillTexts();
    IapItem GetItem() const;

    /// The pack's contents, a kind to a slot.
    std::vector<RewardBoosterInfo> rewards;
    /// Of the slots, in their order.
    std::vector<rt::Ref<rt::ui::Label>> rewardAmounts;
    rt::Ref<rt::ui::Stack> slots_;
    rt::Ref<rt::ui::Button> buyButton;
    rt::Ref<rt::Node> saleImage;
    rt::Ref<rt::ui::Label> priceText;
    rt::Ref<rt::ui::Label> valueText;
    rt::Ref<rt::ui::Label> endText;
    rt::Ref<rt::ui::Label> timeRemain;
    rt::Ref<rt::ui::Label> titleText;
    rt::Ref<rt::ui::Image> packImage_;

    rt::Ref<IapManager> iapManager;
    rt::Ref<BoosterPackDataManager> packDataManager;
};

}  // namespace Tolvane
