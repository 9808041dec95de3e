/*
 * Sells one of two booster packs for money and settles the purchase. The bought-first flag in the
 * pack data decides which pack is drawn, priced and ordered. The pack's table is merged into one
 * list of rewards, and that list fills the slots, the worth, the grant and the purchase report.
 * Build makes the widgets, OnStart fills them, and OnBuy starts a coroutine that carries its own
 * copy of the order, so the grant does not need the dialog to be open still. Success sets the flag
 * of the pack that was bought; every other result is tracked as a failure.
 */
#include "menus/starter/DialogStarterPack.hpp"

#include <algorithm>

#include "analytics/events/AnalyticsController.hpp"
#include "analytics/tracking/Module.hpp"
#include "dialogs/DialogNotEnough.hpp"
#include "dialogs/SpinnerDialogs.hpp"
#include "dialogs/kit/Kit.hpp"
#include "engine/strategy/booster/DefaultBoosterManager.hpp"
#include "engine/strategy/rewards/BoosterPackManager.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/rewards/BoosterPackDataManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "foundation/utils/Saturating.hpp"
#include "foundation/utils/TaskExtensions.hpp"
#include "foundation/utils/Time.hpp"
#include "menus/boosters/DialogBooster.hpp"
#include "menus/boosters/ShopBoosterButton.hpp"
#include "menus/starter/StarterPackButton.hpp"
#include "monetisation/purchases/IapManager.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {
namespace {

/// Each kind that the pack holds once, in the order in which the table first names it. An offer laid out for the
/// kinds that a pack usually holds, and filled in from the table, showed, granted and reported boosters that a shorter
/// pack does not hold, and none of a kind that it had no slot for.
std::vector<RewardBoosterInfo> ContentsOf(const std::vector<Engine::BoosterPack::ElementReward>& elements) {
    std::vector<RewardBoosterInfo> contents;
    for (const Engine::BoosterPack::ElementReward& element : elements) {
        // An entry of zero or less is passed over, so it neither takes a slot nor lowers the sum
        // of its kind.
        if (element.Amount <= 0) continue;
        const BoosterType type = element.GetBoosterType();
        // Later entries of a kind are added to its first one: 2 of one kind, 1 of another and 3
        // more of the first give two slots, holding 5 and 1.
        if (const auto same = std::ranges::find(contents, type, &RewardBoosterInfo::type); same != contents.end()) {
            same->amount += element.Amount;
        } else {
            contents.push_back({type, element.Amount, kit::kCream});
        }
    }
    return contents;
}

/// All that settling a purchase needs, since the store's answer can outlive the offer.
struct Order {
    IapItem item;
    std::vector<RewardBoosterInfo> rewards;

    // Asks the order's own item and not the bought-first flag, so the answer stays the same after
    // Deliver has set that flag.
    bool IsFirstPack() const { return item == IapItem::kBundle1; }
    const std::string& GetProductId() const {
        return ServiceLocator::Resolve<StoreManager>().GetBundlePackage(IsFirstPack() ? 0 : 1).Package;
    }
};

// Only kCancelled is reported as CANCEL. Everything else goes out as ERROR, including the kUnknown
// that a purchase leaves behind when it throws.
void TrackFailure(const Order& order, PurchasingError error) {
    const std::string& productId = order.GetProductId();
    const char* result = error == PurchasingError::kCancelled ? Track::Result::iap::CANCEL : Track::Result::iap::ERROR;
    AnalyticsController::GetInstance().TrackEventIAP(Track::Category::DIALOG_STARTER_PACK, AnalyticsController::NewId(),
                                                     result, Track::sinktype::MONEY, Track::sourcetype::BOOSTER,
                                                     productId, 0, AnalyticsController::GetReason(productId));
    Module::Tracking().TrackInAppPurchaseFail();
}

void TrackSuccess(const Order& order) {
    // The two lists run in parallel: the amount at a position belongs to the name at the same
    // position.
    std::vector<std::string> names;
    std::vector<int> amounts;
    for (const RewardBoosterInfo& reward : order.rewards) {
        names.push_back(ConvertTotName::ConvertToBoosterName(reward.type));
        amounts.push_back(reward.amount);
    }
    AnalyticsController::GetInstance().TrackEventBuyBundle(Track::Category::DIALOG_STARTER_PACK, order.GetProductId(),
                                                           names, amounts);
    Module::Tracking().TrackConversionBuyBoosterPack(order.IsFirstPack() ? "first" : "second");
    Module::Tracking().TrackConversionPurchaseFirstBooster();
    Module::Tracking().TrackInAppPurchase();
}

// The menu button is refreshed last, because its Refresh asks the pack data whether there is still
// something to offer, and that has to see the flag and the start time set here.
void Deliver(const Order& order) {
    for (const RewardBoosterInfo& reward : order.rewards) DialogBooster::Grant(reward.type, reward.amount);

    auto& packData = ServiceLocator::Resolve<BoosterPackDataManager>();
    if (order.IsFirstPack()) {
        packData.SetBoughtFirst(true);
    } else {
        packData.SetBoughtSecond(true);
    }
    packData.ResetStartTime();
    if (auto* button = rt::FindInScenes<StarterPackButton>()) button->Refresh();
}

// The arguments are taken by value, so the order lives in the coroutine for as long as the store
// takes. Both dialogs may be gone by the time it answers, which is why each reference is tested
// after the wait.
rt::Task<> Purchase(Order order, rt::Ref<DialogStarterPack> offer, rt::Ref<DialogWaiting> spinner) {
    // Stays kUnknown if the purchase throws a std::exception. That is logged, and the code goes on
    // to hide the spinner and take the failure branch.
    PurchasingError result = PurchasingError::kUnknown;
    try {
        result = co_await ServiceLocator::Resolve<IapManager>().Purchase(order.item);
    } catch (const std::exception& fault) {
        rt::log::Warning("The purchase of a booster pack failed: {}", fault.what());
    }
    if (spinner) spinner->Hide(false);

    // Tracking and granting do not depend on the offer; only hiding it, or showing a message on
    // its canvas, does.
    if (result == PurchasingError::kSuccess) {
        TrackSuccess(order);
        Deliver(order);
        if (offer) offer->Hide(true);
    } else {
        TrackFailure(order, result);
        if (offer) DialogNotEnough::CreateFor("purchase_fail", true).Show(*offer->GetCanvas(), true);
    }
}

}  // namespace

void DialogStarterPack::OnWake() {
    Dialog::OnWake();
    packDataManager = ServiceLocator::Resolve<BoosterPackDataManager>();
    iapManager = ServiceLocator::Resolve<IapManager>();
}

void DialogStarterPack::OnStart() {
    // The slots come first: FillTexts writes to the labels that FillSlots creates and adds up the
    // rewards that it collects.
    FillSlots();
    FillTexts();
    rt::tween::Rotate(*saleImage, 180, 5).Eased(rt::Ease::Linear).Looped(rt::Tween::kForever);
}

IapItem DialogStarterPack::GetItem() const {
    return packDataManager->GetBoughtFirst() ? IapItem::kBundle2 : IapItem::kBundle1;
}

void DialogStarterPack::FillSlots() {
    const bool isSecond = packDataManager->GetBoughtFirst();
    // Build lays the dialog out with the first pack's title and picture, so only the second pack
    // has to replace them.
    if (isSecond) {
        titleText->SetKey("second_booster_pack");
        packImage_->picture = kit::Icon("bundle_2");
    }

    rewards = ContentsOf(
        packManager.GetPackReward(isSecond ? Engine::BoosterPackType::kSecond : Engine::BoosterPackType::kFirst)
            .Elements);
    for (const RewardBoosterInfo& reward : rewards) {
        kit::Tile& cell =
            kit::Cell(*slots_, std::string(rt::EnumName(reward.type)), BoosterIcon(reward.type), kit::Hue::kPurple);
        // The glow joins a cell that already has its icon, so it is moved to the first place among
        // the children to lie behind it.
        ui::AddImage(cell, "Glow", "Textures/Effects/glow").Tinted(reward.color).Fill(4).GetNode().SetSiblingIndex(0);
        // One label is added for each reward, in the same order, so that FillTexts can use one
        // index for both lists.
        rewardAmounts.push_back(kit::PriceTag(cell, "Amount").Hanging().label);
    }
}

void DialogStarterPack::FillTexts() {
    priceText->SetText(iapManager->GetItemPrice(GetItem()));

    const Engine::DefaultBoosterManager boosterManager;
    // The worth is what the contents would cost one by one: 3 boosters at 50 and 2 at 100 come to
    // 3 * 50 + 2 * 100 = 350.
    int worth = 0;
    for (std::size_t slot = 0; slot < rewards.size(); ++slot) {
        rewardAmounts.at(slot)->SetText(rt::Readable("x{0}", rewards[slot].amount));
        worth += rewards[slot].amount * boosterManager.GetBooster(rewards[slot].type).Price;
    }
    valueText->SetText(rt::Readable("{0}", worth));
}

void DialogStarterPack::UpdateEndTimeText() {
    const double seconds = (packDataManager->GetEndTime() - rt::DateTime::Now()).TotalSeconds();
    // Once the end time has passed the difference is negative; -5 seconds, for example, is raised
    // to 0, so the countdown rests at zero.
    timeRemain->SetText(Epoch::GetDateString(std::max(SaturatingInt(seconds), 0)));
}

void DialogStarterPack::OnBuy() {
    DialogWaiting& spinner = DialogWaiting::Create();
    // Runs once the spinner has been shown, and builds the order only then, from the current item
    // and a copy of the rewards. Nothing waits for the task, so it has to report its own failures.
    const auto purchase = [this, &spinner] { Forget(Purchase({GetItem(), rewards}, *this, spinner)); };
    spinner.OnDidShow({*this, purchase}).Show(*GetCanvas(), true);
}

void DialogStarterPack::Build() {
    ui::Stack& panel = kit::Panel(*this, "first_booster_pack", {.width = 580, .ribbon = kit::Hue::kPurple});
    titleText = kit::TitleOf(panel);

    ui::Stack& header = ui::AddRow(panel, "Header", 36);
    ui::Area& showcase = ui::AddArea(header, "Showcase").Sized(190, 150);
    kit::Rays(showcase, 230);
    packImage_ = ui::AddImage(showcase, "Pack", kit::Icon("bundle_1")).Sized(156);
    kit::Sparkles(showcase, {170, 130});
    ui::Area& badge = ui::AddArea(showcase, "Sale").Sized(76).At(ui::kTopLeft, -34, 6);
    saleImage = ui::AddImage(badge, "Burst", kit::Piece("burst")).Fill().GetNode();
    kit::Text(badge, "Text", "pack_sale", kit::TextOn(kit::Hue::kRed, 18)).Fill(10).GetNode().rotation = 12;

    ui::Stack& terms = ui::AddColumn(header, "Terms", 3).Width(200);
    kit::Text(terms, "WorthCaption", "pack_worth");
    valueText = kit::Amount(terms, "Worth", kit::Icon("gem"), {}, kit::kGolden.Sized(34)).label;
    endText = kit::Text(terms, "EndsIn", "ends_in");
    timeRemain = kit::Pill(terms, "Countdown", kit::Icon("clock")).Width(170).label;

    // The row starts without slots, since their number is known only when FillSlots has read the
    // pack.
    slots_ = ui::AddRow(kit::Well(panel, "Contents").Padded({14, 14, 14, 24}), "Slots", 14);

    kit::TextButton& buy = kit::Button(panel, "Buy", "", kit::Hue::kGreen, {260, 66});
    buyButton = buy.OnClick(*this, &DialogStarterPack::OnBuy);
    // The button's own caption serves as the price label, which FillTexts sets to the store's
    // price.
    priceText = buy.caption;
}

}  // namespace Tolvane
