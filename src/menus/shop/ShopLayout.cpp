/*
 * Builds the shop window and its cards and connects them to a ShopCounter. AddCard draws the shape
 * the offers share; the helpers after it add a cell component, give it the card's labels and route
 * the tap. Cells are appended in the order of their item enums, because the counter finds a cell
 * by its item's value. Prices and amounts are filled in later, by ShopCounter::Open and by the
 * free cells.
 */
#include "menus/shop/ShopLayout.hpp"

#include "dialogs/Dialog.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/shop/FreeCells.hpp"
#include "menus/shop/ShopCounter.hpp"

namespace Tolvane {
namespace {

using kit::Hue;

constexpr int kPacks = 5;
constexpr float kButtonHeight = 40;
constexpr rt::Vec2 kCardSize{150, 178};
constexpr float kCardGap = 10;
/// What a panel's frame and parchment take of its width.
constexpr float kFrameWidth = 96;

/// A picture on a coloured plate, a line of text over its foot and a button below. The whole card takes the tap.
struct Card {
    ui::Button& surface;
    ui::Image& plate;
    ui::Label& heading;
    kit::TextButton& button;
};

struct CardLook {
    std::string icon;
    Hue plate;
    Hue button;
    std::string buttonKey = {};
    bool isBest = false;
};

Card AddCard(ui::Box& shelf, std::string name, const CardLook& look) {
    ui::Button& surface = ui::AddButton(shelf, std::move(name), kit::Piece(look.isBest ? "card_gold" : "card")).Fill();
    surface.pressedScale = 0.96f;

    ui::Image& plate = ui::AddImage(surface, "Plate", kit::Piece("cell", look.plate));
    // The bottom inset is 40 + 12 = 52. The button below stands 9 up and reaches 49, which leaves
    // a gap of 3.
    plate.BorderScale(0.8f).Fill({6, 6, 6, kButtonHeight + 12});
    // The rays are 190 across but the plate only 150 - 12 = 138, so they need clipping. The icon
    // is added to the plate itself and may stand out over the window's edge.
    ui::Area& window = ui::AddArea(plate, "Window").Fill(7).Clipping();
    kit::Rays(window, 190, rt::kWhite.WithAlpha(look.isBest ? 0.7f : 0.3f)).At(0, 8);
    ui::AddImage(plate, "Icon", kit::Icon(look.icon)).Fill({6, 4, 6, 20});
    if (look.isBest) kit::Sparkles(plate, {70, 60});

    ui::Label& heading = ui::AddLabel(plate, "Amount", {}, kit::kLight.Sized(23));
    heading.FillWidth(6, 6).Height(30).At(ui::kBottom, 0, 4);

    kit::TextButton& button = kit::Button(surface, "Buy", look.buttonKey, look.button, {100, kButtonHeight});
    button.FillWidth(6, 6).At(ui::kBottom, 0, 9);
    // It has no handler of its own, and taps it took would not reach `surface`.
    button.takesTaps = false;
    return {surface, plate, heading, button};
}

template <class Cell>
Cell& AddFreeCard(ui::Box& shelf, std::string name, std::string icon) {
    const Card card = AddCard(shelf, std::move(name), {std::move(icon), Hue::kGreen, Hue::kBlue, "shop_free"});
    // A small icon leaves the word beside it room in every language.
    card.button.WithIcon(kit::Icon("video")).icon->Sized(kButtonHeight / 2);

    // The component sits on the surface's node, where ShopCounter later fetches it by this same
    // type. It gets no priceText, so code that sets prices must allow for that.
    Cell& cell = card.surface.GetNode().Add<Cell>();
    cell.amountText = card.heading;
    cell.remainText = ui::AddLabel(card.plate, "Remain", {}, kit::kLight.Sized(15)).At(ui::kTopRight, -7, -5);
    // Leads to FreeCell's override, which checks the allowance before the counter hears of the
    // tap.
    card.surface.OnClick(cell, &Cell::OnAdsButtonClicked);
    return cell;
}

GemShop& AddMoneyCell(const Card& card, IapItem item) {
    GemShop& cell = card.surface.GetNode().Add<GemShop>(item);
    cell.amountText = card.heading;
    // The caption shows the button's words until the store's price replaces them.
    cell.priceText = card.button.caption;
    card.surface.OnClick(cell, &GemShop::OnBuyButtonClicked);
    return cell;
}

}  // namespace

void AddCoinCards(ui::Box& shelf, ShopCounter& counter) {
    // The free card takes index 0 and packs 1 to 5 follow, so pack 3 stands at index 3, the value
    // its StoreItem is cast from.
    counter.coins.emplace_back(AddFreeCard<CoinShopFree>(shelf, "FreeCoins", "coins_1"));
    for (int pack = 1; pack <= kPacks; ++pack) {
        const std::string number = std::to_string(pack);
        const Card card = AddCard(shelf, "CoinsPack" + number,
                                  {"coins_" + number, Hue::kBlue, Hue::kGreen, {}, /*isBest=*/pack == kPacks});
        CoinShop& cell = card.surface.GetNode().Add<CoinShop>(static_cast<StoreItem>(pack));
        cell.amountText = card.heading;
        cell.priceText = card.button.WithPrice(kit::Icon("gem")).price->label;
        card.surface.OnClick(cell, &CoinShop::OnBuyButtonClicked);
        counter.coins.emplace_back(cell);
    }
}

void AddGemCards(ui::Box& shelf, ShopCounter& counter) {
    const Card noAds = AddCard(shelf, "NoAds", {"no_ads", Hue::kGold, Hue::kGreen, "shop_buy"});
    // Words rather than a number, which may take two lines.
    noAds.heading.SetKey("shop_no_ads");
    // Taller than the 30 that AddCard gives a heading.
    noAds.heading.Height(48);
    counter.gems.emplace_back(AddMoneyCell(noAds, IapItem::kNoAds));
    counter.gems.emplace_back(AddFreeCard<GemShopFree>(shelf, "FreeGems", "gems_1"));

    for (int pack = 1; pack <= kPacks; ++pack) {
        const std::string number = std::to_string(pack);
        const Card card = AddCard(shelf, "Gem" + number,
                                  {"gems_" + number, Hue::kPurple, Hue::kGreen, "shop_buy", /*isBest=*/pack == kPacks});
        // Packs count from 1, so pack 1 is kGem1 itself and pack 5 is kGem1 + 4. The enum must
        // keep the gem packs in one unbroken run.
        const auto item = static_cast<IapItem>(static_cast<int>(IapItem::kGem1) + pack - 1);
        counter.gems.emplace_back(AddMoneyCell(card, item));
    }
}

ui::Button& AddRestoreCard(ui::Box& shelf, ShopCounter& counter) {
    ui::Button& card = ui::AddButton(shelf, "Restore", kit::Piece("well")).Fill();
    ui::Stack& face = ui::AddColumn(card, "Face", 6).Fill(6);
    // Only a picture here: the card around it takes the tap.
    kit::IconButton(face, "Icon", kit::Icon("restore"), Hue::kBlue, 58).takesTaps = false;
    kit::Paragraph(face, "Text", "restore_purchase", kit::kNote.Colored(kit::kBrown));
    return card.OnClick(counter, &ShopCounter::OnRestoreClicked);
}

ShopWindow BuildShopWindow(DialogBase& dialog, std::string titleKey, Hue ribbon, int columns) {
    constexpr float kRoomForBar = 42;
    // A row has one gap fewer than it has cards: 3 columns give 3 * 160 - 10 + 96 = 566.
    const float width = static_cast<float>(columns) * (kCardSize.x + kCardGap) - kCardGap + kFrameWidth;
    ui::Stack& panel = kit::Panel(dialog, std::move(titleKey), {.width = width, .ribbon = ribbon, .closable = false});
    ui::Stack& frame = kit::FrameOf(panel).At(0, -kRoomForBar);

    ui::Grid& shelf = ui::AddGrid(panel, "Shelf", columns, kCardSize, {kCardGap, kCardGap});
    // Replaces the panel's own close button, which is switched off above. It has no handler yet;
    // the caller gets it back in the result.
    ui::Button& back =
        kit::IconButton(frame, "Close", kit::Icon("close"), Hue::kRed, 54).Floating().At(ui::kTopRight, 12, 12);
    return {GemBar::AddOnPlank(dialog.GetNode()), shelf, back};
}

}  // namespace Tolvane
