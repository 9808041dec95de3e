/*
 * Asks for a yes or no on one purchase with a sheet that is built in code and taken down once
 * answered. ShowPurchaseSheet hangs a node under the persistent root, moves the callback into a
 * component there, and has BuildSheet lay out the canvas, the card and its two buttons. Both
 * buttons lead to Close, which passes the answer on.
 */
#include "sdk/store/PurchaseSheet.hpp"

#include "runtime/scene/Scenes.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/Ui.hpp"
#include "sdk/store/Listing.hpp"

namespace sdk {
namespace {

namespace ui = rt::ui;

// Plain on purpose: this is the store speaking, not the game.
constexpr int kAboveEverything = 2000;
constexpr const char* kRounded = "Textures/UI/rounded";
constexpr rt::Color kInk = rt::Color::Hex(0x23272f);
constexpr rt::Color kAccent = rt::Color::Hex(0x2f6fde);
constexpr ui::TextStyle kHeading{.size = 26, .color = kInk, .weight = rt::FontWeight::Bold};
constexpr ui::TextStyle kNote{.size = 18, .color = rt::Color::Hex(0x5c4708), .weight = rt::FontWeight::Medium};

class PurchaseSheet final : public rt::Component {
public:
    explicit PurchaseSheet(rt::Callback<void(bool)> answer) : answer_(std::move(answer)) {}

    void Confirm() { Close(true); }
    void Cancel() { Close(false); }

private:
    void Close(bool confirmed) {
        // The sheet is told to go before the answer runs, and the callback leaves the member
        // first, so the code that it calls finds none left here.
        GetNode().Destroy();
        std::exchange(answer_, nullptr)(confirmed);
    }

    rt::Callback<void(bool)> answer_;
};

ui::Button& AddChoice(ui::Parent row, std::string name, const char* textKey, rt::Color fill, rt::Color ink) {
    auto& button = ui::AddButton(row, std::move(name), kRounded).Sized(220, 54);
    button.color = fill;
    ui::AddLabel(button, "Text", "", kHeading.Sized(21).Colored(ink)).SetKey(textKey).Fill({12, 6});
    return button;
}

void BuildSheet(rt::Node& node, const Listing& listing, PurchaseSheet& sheet) {
    auto& canvas = node.Add<ui::Canvas>(kAboveEverything);
    ui::AddSolid(canvas, "Dimmer", rt::kBlack.WithAlpha(0.6f)).TakingTaps();
    auto& card = ui::AddImage(canvas, "Card", kRounded).BorderScale(1.6f).Sized(520, 330);

    // The icon spans 30 to 126 across the card and the texts 146 to 490, which leaves 30 free at
    // the right of its 520.
    ui::AddImage(card, "Icon", listing.icon).Sized(96).At(ui::kTopLeft, 30, -26);
    auto& title = ui::AddLabel(card, "Product", "", kHeading).SetKey(listing.title).Aligned(ui::kLeft);
    title.Sized(344, 40).At(ui::kTopLeft, 146, -34);
    auto& price = ui::AddLabel(card, "Price", listing.price, kHeading.Sized(22).Colored(kAccent)).Aligned(ui::kLeft);
    // A subscription's plain price gives way to a text that is filled in with the price and the
    // number of days.
    if (listing.type == ProductType::kSubscription) price.SetKey("store_price_for_days", listing.price, listing.days);
    price.Sized(344, 34).At(ui::kTopLeft, 146, -78);

    auto& note = ui::AddImage(card, "Note", kRounded).Tinted(rt::Color::Hex(0xfff3c9)).Sized(460, 84).At(0, -16);
    ui::AddLabel(note, "NoCharge", "", kNote).SetKey("store_no_charge").Fill({16, 8});

    auto& choices = ui::AddRow(card, "Choices", 20).At(ui::kBottom, 0, 28);
    AddChoice(choices, "CancelPurchase", "store_cancel", rt::Color::Hex(0xe6e9ef), kInk)
        .OnClick(sheet, &PurchaseSheet::Cancel);
    AddChoice(choices, "ConfirmPurchase", "store_buy", kAccent, rt::kWhite).OnClick(sheet, &PurchaseSheet::Confirm);

    auto& group = node.Add<ui::Group>();
    group.alpha = 0;
    // Unscaled time lets the sheet appear even while the game's own time is stopped.
    rt::tween::Fade(group, 1, 0.15f).In(rt::TimeBase::Unscaled);
}

}  // namespace

void ShowPurchaseSheet(const Listing& listing, rt::Callback<void(bool)> answer) {
    rt::PersistentRoot().AddChild("PurchaseSheet", [&](rt::Node& node) {
        // The component is added first, as an argument, since the buttons bind their clicks to it.
        BuildSheet(node, listing, node.Add<PurchaseSheet>(std::move(answer)));
    });
}

}  // namespace sdk
