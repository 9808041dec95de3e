/*
 * Builds the booster screen's widgets in code: a currency bar on top, a column of shortcuts at
 * either side, and a board with the booster cells, the play button and a details popup. `Build`
 * runs the steps in order, and they store the widgets that change later in members and tie the
 * taps to the dialog's handlers. The popup and the back button hang from the board's frame, so
 * they are made inside the board's step. The dimmer, the top menu, the popup, the back button and
 * the gift reminder start hidden.
 */
#include "dialogs/kit/Kit.hpp"
#include "foundation/screen/CornerMenus.hpp"
#include "menus/boosters/DialogBooster.hpp"
#include "menus/boosters/ShopBoosterButton.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/gifts/HourlyGiftButton.hpp"
#include "menus/gifts/SubscriptionGiftButton.hpp"
#include "menus/shop/GemShopFreeBooster.hpp"
#include "menus/starter/StarterPackButton.hpp"
#include "menus/widgets/Shortcut.hpp"

namespace Tolvane {
namespace {

// The count comes from the last enumerator, so `kTraining` has to stay last and the values have to
// run from 0 without gaps. A type added after it would get no cell.
constexpr int kBoosterCount = static_cast<int>(BoosterType::kTraining) + 1;
constexpr float kCellSide = 68;
// Five cells of 68 with four gaps of 9 take 376, and the padding of 18 at each side brings that to
// 412, which fits.
constexpr float kBoardWidth = 464;

ui::Stack& AddShortcutColumn(ui::Parent parent, std::string name, rt::Vec2 corner) {
    constexpr float kInset = 26;
    // Offsets count from the given corner, rightwards and upwards. The right column therefore
    // needs -26 to move inwards where the left one needs 26, and -70 lowers both below the top
    // edge.
    return ui::AddColumn(parent, std::move(name), 20).At(corner, corner == ui::kTopLeft ? kInset : -kInset, -70);
}

}  // namespace

void DialogBooster::Build() {
    // Darker than a dialog's, since a battle's own booster list lies right behind it.
    ui::Image& dimmer = kit::Dimmer(*this);
    dimmer.color.a = 0.92f;
    dimBackground = dimmer.Hidden();
    BuildTopMenu();
    BuildShortcuts();
    BuildBoard();
}

void DialogBooster::BuildTopMenu() {
    gemBar = GemBar::AddOnPlank(GetNode());
    gemBar->SetOnGemsClicked({*this, &DialogBooster::OnGemsButtonClicked});
    gemBar->SetOnCoinsClicked({*this, &DialogBooster::OnCoinButtonClicked});

    // `AddOnPlank` returns the bar and not the plank, which is reached here as the bar's direct
    // parent. Another node put between the two would break this.
    ui::Stack& plank = gemBar->GetNode().GetParent()->Get<ui::Stack>();
    // The whole plank is the top menu, so showing or hiding it takes the bar and the settings
    // button along.
    topMenu = plank.Hidden();
    // The plank already holds a gap that fills its width after the bar, so this button ends up at
    // the right end.
    m_Settings = kit::IconButton(plank, "Settings", kit::Icon("settings"), kit::Hue::kBlue, 50)
                     .OnClick(*this, &DialogBooster::OnSettingsButtonClicked);
}

void DialogBooster::BuildBoard() {
    ui::Stack& board = kit::Board(*this, "Board", "", {.width = kBoardWidth}).Padded({18, 20, 18, 16});
    board.spacing = 8;
    // The logo, the popup and the back button float on the frame, so they take no room in the
    // board's column.
    ui::Stack& frame = kit::FrameOf(board).At(ui::kTop, 0, -124);
    ui::AddImage(frame, "Logo", kit::Piece("logo")).Width(290).Floating().At(ui::kTop, 0, 74);

    levelText = kit::Laurels(board, "Level", "", 30);

    ui::Grid& grid = ui::AddGrid(board, "Boosters", 5, {kCellSide, kCellSide}, {9, 25});
    // Cells are added in the order of the enum, so the order in the grid and in `boosters` follows
    // the values of the type.
    for (int index = 0; index < kBoosterCount; ++index) {
        boosters.emplace_back(ShopBoosterButton::AddTo(grid.GetNode(), static_cast<BoosterType>(index), kCellSide));
    }
    // The price tags are centred on the lower edge of their cells and stick out below. The upper
    // rows have the grid's gap of 25 for that, and this strip serves the last row.
    ui::AddArea(board, "RoomForPrices").Height(12);

    kit::TextButton& play = kit::Button(board, "Play", "menu_play", kit::Hue::kGreen, {340, 70});
    play.WithPrice(kit::Icon("coin")).OnClick(*this, &DialogBooster::OnPlayButtonClicked);
    kit::Sparkles(play, {320, 50});
    buttonPlay = play;
    // The price label exists once `WithPrice` has run, so this has to come after it.
    playCostText = play.price->label;

    BuildPopup(frame);
    // Its top edge is tied to the frame's bottom edge, 10 lower, which puts the button outside the
    // board.
    m_BackButton = kit::Button(frame, "Back", "menu_back", kit::Hue::kBlue)
                       .WithIcon(kit::Icon("back"))
                       .OnClick(*this, &DialogBooster::OnBackButtonClicked)
                       .Floating()
                       .At(ui::kBottom, ui::kTop, 0, -10)
                       .Hidden();
}

// It covers the logo and the level, and leaves the cells and the play button within reach.
void DialogBooster::BuildPopup(ui::Stack& frame) {
    ui::Stack& popup = ui::AddRow(frame, "BoosterPopup", 12).Backed(kit::Piece("bubble")).Padded({18, 14, 18, 18});
    // At 464 + 56 = 520 wide it overhangs the board by 28 on each side. It takes taps itself, so
    // that they do not reach what it covers.
    popup.Sized(kBoardWidth + 56, 168).Floating().At(ui::kTop, 0, 73).TakingTaps();
    boosterPopup = popup.Hidden();

    boosterIcon = kit::Cell(popup, "Picture", {}, kit::Hue::kPurple, 88).icon;

    ui::Stack& texts = ui::AddColumn(popup, "Texts", 0).Fill();
    boosterTitle = kit::Text(texts, "Name", "", kit::kHeading.Sized(23)).Aligned(ui::kLeft).FillWidth();
    boosterDescription = kit::Text(texts, "Description", "", kit::kBody.Sized(17)).Aligned(ui::kTopLeft).Fill();

    ui::Stack& deal = ui::AddColumn(popup, "Deal", 2).At(ui::kBottom);
    boosterPrice = kit::Amount(deal, "Price", kit::Icon("gem"), {}, kit::kHeading.Sized(24)).label;
    kit::Button(deal, "Buy", "menu_buy", kit::Hue::kGreen, {116, 52})
        .OnClick(*this, &DialogBooster::OnBuyBoosterClicked);

    // Floating keeps it out of the row, and the positive offsets push it 12 past the right edge
    // and 6 past the top.
    kit::IconButton(popup, "Close", kit::Icon("close"), kit::Hue::kRed, 44)
        .Floating()
        .At(ui::kTopRight, 12, 6)
        .OnClick(*this, &DialogBooster::OnHideBoosterPopup);
}

void DialogBooster::BuildShortcuts() {
    using kit::Hue;
    leftShortcuts = AddShortcutColumn(*this, "LeftShortcuts", ui::kTopLeft);
    ui::Stack& right = AddShortcutColumn(*this, "RightShortcuts", ui::kTopRight);
    // On a squarer screen the town's figures stand nearer the sides, beneath the columns.
    auto& fit = GetNode().Add<ScreenArea>();
    fit.leftMenuTop = *leftShortcuts;
    fit.rightMenuTop = right;

    // This refers to the column around the free gems offer, so hiding it hides whatever the offer
    // puts inside.
    buttonGemeFree = ui::AddColumn(*leftShortcuts, "FreeGemsPlace");
    GemShopFreeBooster::AddTo(buttonGemeFree->GetNode(), *this);

    const Shortcut hourly = AddShortcut(right, "HourlyGift", "hourly_gift", kit::Icon("gift"), Hue::kBlue);
    buttonHourlyGift = hourly.button.OnClick(*this, &DialogBooster::OnHourlyGiftButtonClicked);
    hourlyGiftText = hourly.caption;
    // The dialog and the `HourlyGiftButton` component below refer to the same badge, so a change
    // made through either shows in both.
    hourlyGiftNotify = kit::Badge(hourly.button, "Reminder").Hidden();
    auto& reminder = hourly.button.GetNode().Add<HourlyGiftButton>();
    reminder.reminderIcon = hourlyGiftNotify;
    reminder.boxImage = hourly.button.icon->GetNode();

    const Shortcut track = AddShortcut(right, "SubscriptionGift", "hourly_gift", kit::Icon("vip"), Hue::kPurple);
    buttonSubscriptionGift = track.button.OnClick(*this, &DialogBooster::OnSubscriptionGiftButtonClicked);
    subscriptionText = track.caption;
    track.button.GetNode().Add<SubscriptionGiftButton>();
    // The badge is made without text, and its caption then comes from a translation key.
    kit::Badge(track.button, "Vip", "", Hue::kGold).SetKey("menu_vip").At(ui::kTopLeft, -16, 2);

    const Shortcut offer = AddShortcut(right, "StarterPack", "special_offer", kit::Icon("starter_pack"), Hue::kGold);
    buttonOffer = offer.button.OnClick(*this, &DialogBooster::OnStartPackButtonClicked);
    specialOfferText = offer.caption;
    offer.button.GetNode().Add<StarterPackButton>();
    kit::Sparkles(offer.button, {70, 60});
}

}  // namespace Tolvane
