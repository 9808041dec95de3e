/*
 * Fills a canvas with samples of the game's interface kit, so that its parts can be seen side by
 * side without playing. BuildGallery creates the canvas and hands it to one function for each
 * region: the board, the two side columns and the bars. Three of the buttons open dialogs on that
 * same canvas, one of them the sample dialog defined here. Prices, counts and levels are fixed
 * sample values.
 */
#include "drive/Gallery.hpp"

#include "dialogs/DialogCustom.hpp"
#include "dialogs/DialogNotEnough.hpp"
#include "dialogs/kit/Kit.hpp"
#include "dialogs/spotlight/BattleLesson.hpp"

namespace drive {
namespace {

using namespace Tolvane;
using kit::Hue;
using kit::Icon;

// Shows kit parts inside a dialog: a row of offer cards, a switch and a text field. It is created
// from its template by the board's Play button.
class DialogSample final : public Dialog<DialogSample> {
    std::string GetScreen() const override { return "dialog_sample"; }

    void Build() override {
        auto& panel = kit::Panel(*this, "notice", {.width = 700});
        auto& offers = kit::List(panel, "Offers", ui::Axis::Horizontal, 216);
        for (int index = 1; index <= 5; ++index) {
            // The second card is the one picked out, and it also gets the sale sticker below, so
            // plain and marked cards stand together.
            auto& card = kit::Card(offers, "Offer", index == 2).Width(150);
            // The index sets both amount and picture: card 3 offers 150 gems and shows gems_3. A
            // longer row therefore needs more pictures.
            kit::Amount(card, "Amount", Icon("gem"), std::to_string(index * 50), kit::kGolden);
            ui::AddImage(card, "Pack", Icon("gems_" + std::to_string(index))).Sized(78);
            kit::Button(card, "Buy", "", Hue::kGreen, kit::kSmall).WithPrice({}, "$4.99").FillWidth();
            if (index == 2) kit::Sticker(card, "Sale", "-40%");
        }
        kit::Switch(kit::Line(panel, "Line", "internet_require", Icon("signal")), "Switch");
        kit::Field(panel, "Name", "no_video", 2);
    }
};

void AddBars(ui::Canvas& canvas) {
    auto& top = kit::Plank(canvas, "Top", ui::kTop).Packed(ui::Pack::Start);
    auto& coins = kit::Pill(top, "Coins", Icon("coin"), "12,480").Width(180).At(0, -3);
    // Leaves room at the right end, where the floating plus button would otherwise cover the
    // number.
    coins.padding.right = 38;
    kit::SquareButton(coins, "Plus", Icon("plus")).Floating().At(ui::kRight);
    kit::Pill(top, "Gems", Icon("gem"), "86").At(0, -3);
    kit::IconButton(top, "Settings", Icon("settings"), Hue::kBlue, 50).Floating().At(ui::kRight, -12, -3);

    auto& tabs = kit::Plank(canvas, "Tabs", ui::kBottom);
    tabs.spacing = 6;
    kit::Tab(tabs, "Shop", "no", Icon("shop")).At(ui::kBottom, 0, 8);
    // Only this tab is on, so both states of a tab can be compared.
    kit::Tab(tabs, "Battle", "notice", Icon("battle")).At(ui::kBottom, 0, 8).SetOn(true);
    kit::Tab(tabs, "Upgrade", "yes", Icon("upgrade")).At(ui::kBottom, 0, 8);
}

void AddBoard(ui::Canvas& canvas) {
    auto& board = kit::Board(canvas, "Board", "notice", {.width = 400});
    // It is the frame around the board that gets moved, not the board inside it.
    kit::FrameOf(board).At(0, 10);
    board.spacing = 8;
    kit::Laurels(board, "Level", "").SetText("Level 12");
    kit::Divider(board, "notice");
    auto& cells = ui::AddRow(board, "Cells", 6).Padded({0, 0, 0, 14});
    // Each name serves as the node's name and as the end of its picture's name: Healer shows
    // booster_Healer. The first is the chosen one, with its own color, the selected state and a
    // check badge.
    for (const std::string name : {"SwordRage", "Healer", "RainArrow", "Griffon"}) {
        const bool isChosen = name == "SwordRage";
        auto& cell = kit::CellButton(cells, name, Icon("booster_" + name), isChosen ? Hue::kPurple : Hue::kBlue, 72);
        kit::PriceTag(cell, "Price", Icon("gem"), "12").Hanging();
        cell.SetSelected(isChosen);
        if (isChosen) kit::CheckBadge(cell, "Chosen");
    }
    auto& play = kit::Button(board, "Play", "ok", Hue::kGreen, kit::kLarge).WithPrice(Icon("coin"), "100");
    // The handler runs long after this function has returned. It may hold the canvas by reference
    // because that is a node of the gallery's tree, not a local. Each click creates a new dialog.
    play.OnClick(canvas,
                 [&canvas] { rt::Instantiate<DialogSample>(DialogTemplate<DialogSample>()).Show(canvas, true); });
    kit::Sparkles(play, kit::kLarge);
}

void AddLeftSide(ui::Canvas& canvas) {
    auto& side = ui::AddColumn(canvas, "Left", 10).Width(290).At(ui::kTopLeft, 16, -70);
    kit::Button(side, "Notice", "notice", Hue::kBlue).WithIcon(Icon("video")).OnClick(canvas, [&canvas] {
        DialogNotEnough::CreateFor("no_video", true).Show(canvas, true);
    });
    auto& buttons = ui::AddRow(side, "Buttons");
    kit::Button(buttons, "Ask", "yes", Hue::kGold, kit::kSmall).OnClick(canvas, [&canvas] {
        DialogCustom& box = DialogCustom::Create();
        // Both answers share this action. The captured reference names the dialog itself, so it
        // stays good after the click handler returns, for as long as the dialog exists.
        const rt::Action close(box, [&box] { box.Hide(true); });
        box.Initialize(Tutorial::kLessonGreeting, {{"Yes", close}, {"No", close}});
        box.Show(canvas, true);
    });
    // Switched off to show the locked look, so it has no click handler.
    kit::Button(buttons, "Locked", "no", Hue::kRed, kit::kSmall).interactable = false;

    auto& bar = kit::Bar(side, "Bar");
    // The fill and the label are set separately: 0.6 and "6 / 10" agree only because both are
    // written so. Change them together.
    bar.SetValue(0.6f);
    bar.label->SetText("6 / 10");
    auto& marks = ui::AddRow(side, "Marks");
    kit::Pips(marks, "Pips").Set(3, 5);
    kit::Switch(marks, "Switch").SetOn(true);
    kit::Checkbox(marks, "Checkbox").SetOn(true);

    auto& stage = ui::AddArea(side, "Stage").Sized(200, 215);
    kit::Rays(stage, 260);
    kit::Figure(stage, "Figure", "Rigs/sword");
}

void AddRightSide(ui::Canvas& canvas) {
    auto& side = ui::AddColumn(canvas, "Right", 26).Width(290).At(ui::kTopRight, -16, -76);
    auto& bubble = kit::Bubble(side, "Bubble", 280);
    // Mixes accented Latin, Cyrillic, Vietnamese, Turkish, Chinese, Japanese and Korean in one
    // paragraph, over two lines, so that glyphs missing from the fonts show up here.
    kit::Paragraph(bubble, "Scripts", "")
        .SetText("Größe, Победа, Chiến thắng, Saldırı\n胜利 勝利おめでとう 승리했습니다");
    auto& tray = kit::Tray(side, "Tray");
    auto& gift = kit::IconButton(tray, "Gift", Icon("gift"), Hue::kGold, 76);
    kit::Badge(gift, "Badge");
    kit::PriceTag(gift, "Time", {}, "02:15:40").Hanging();
    // A badge with a number, to compare with the bare one on the gift above.
    kit::Badge(kit::Cell(tray, "Cell", Icon("skill_damage"), Hue::kRed), "Count", "128", Hue::kBlue);
    kit::Hand(kit::IconButton(tray, "Pause", Icon("pause")));
    kit::Amount(kit::Well(side, "Well"), "Reward", Icon("coin"), "+1,250");
}

}  // namespace

void BuildGallery(rt::Node& root) {
    ui::Canvas& canvas = ui::AddCanvas(root, "Canvas");
    // Added before the rest, as the backdrop for everything that follows.
    ui::AddSolid(canvas, "Sky", rt::Color::Hex(0x8cc4ea));
    AddBoard(canvas);
    AddLeftSide(canvas);
    AddRightSide(canvas);
    AddBars(canvas);
}

}  // namespace drive
