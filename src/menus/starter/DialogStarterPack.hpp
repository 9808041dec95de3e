#pragma once

#include <array>

#include "dialogs/Dialog.hpp"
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

private:
    static constexpr std::size_t kSlots = 5;

    void Build() override;
    void FillSlots();
    void FillTexts();
    IapItem GetItem() const;

    std::vector<RewardBoosterInfo> rewards;
    /// One for each kind of booster that a pack may hold.
    std::array<rt::Ref<rt::ui::Label>, kSlots> rewardAmounts;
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
