/*
 * Lays out the gem cards, the coin cards and the restore card on one board and lets a single
 * ShopCounter serve them all. Build needs nothing from outside, but OnStart opens the counter with
 * the canvas from SetCanvas and the main menu's gem bar, so both must exist by then. OnUpdate
 * keeps the board's width fitted to the screen.
 */
#include "menus/shop/DialogShop.hpp"

#include <algorithm>

#include "menus/currency/GemBar.hpp"
#include "menus/main/MainMenu.hpp"
#include "menus/shop/ShopCounter.hpp"
#include "menus/shop/ShopLayout.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/ui/Interface.hpp"

namespace Tolvane {
namespace {

/// Fits between the menu's top bar and its tabs.
constexpr rt::Vec2 kLargestBoard{1020, 478};
constexpr float kSideGap = 4;

ui::Stack& AddShelf(ui::Stack& board, std::string name, std::string headingKey) {
    kit::Divider(board, std::move(headingKey));
    return ui::AddRow(board, std::move(name), 5).Fill();
}

}  // namespace

void DialogShop::Build() {
    counter_ = GetNode().Add<ShopCounter>();
    counter_->coinOfferLog = "ShowWatchMoreCoins";

    ui::Stack& board = kit::Board(*this, "Board", {}, {.width = kLargestBoard.x, .height = kLargestBoard.y});
    board.Padded({14, 10, 14, 14}).spacing = 3;
    frame_ = kit::FrameOf(board).At(0, 1);

    AddGemCards(AddShelf(board, "GemShelf", "shop_gems_heading"), *counter_);
    ui::Stack& coinShelf = AddShelf(board, "CoinShelf", "shop_coins_heading");
    AddCoinCards(coinShelf, *counter_);
    AddRestoreCard(coinShelf, *counter_);
}

void DialogShop::SetCanvas(ui::Canvas& canvas) { Canvas = canvas; }

void DialogShop::OnStart() {
    const MainMenu* _mainMenu = rt::FindInScenes<MainMenu>();
    if (!_mainMenu) throw std::logic_error("The shop tab needs the main menu");
    counter_->Open(*Canvas, *_mainMenu->gemBar);
}

// Runs each frame, so the board follows a change of canvas size. A canvas 900 wide gives 900 - 8 =
// 892; from 1028 upwards the width stays at 1020.
void DialogShop::OnUpdate() { frame_->size.x = std::min(kLargestBoard.x, ui::GetCanvasSize().x - 2 * kSideGap); }

}  // namespace Tolvane
