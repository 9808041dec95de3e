/*
 * Builds the node tree of a battle: the camera and world, a HUD canvas and a dialog canvas above
 * it. Each helper hangs one group of widgets on a corner of the HUD, routes its clicks to the
 * scene or to a component, and stores references in the LevelScene or in the returned BattleHud.
 * The order of the steps matters twice over: later helpers use what earlier ones have stored in
 * the scene, and siblings added later lie above those added before.
 */
#include "battle/screen/BattleScreen.hpp"

#include <array>

#include "analytics/SceneMarkers.hpp"
#include "battle/hud/Blinkers.hpp"
#include "battle/hud/BoosterContainer.hpp"
#include "battle/hud/CreateButton.hpp"
#include "battle/hud/ItemCount.hpp"
#include "battle/hud/ReforcementButton.hpp"
#include "battle/hud/TimeCounter.hpp"
#include "battle/level/LevelGeometry.hpp"
#include "battle/scenery/Backgrounds.hpp"
#include "battle/screen/LevelScene.hpp"
#include "dialogs/Dialog.hpp"
#include "dialogs/kit/Kit.hpp"
#include "engine/components/CreatingBonus.hpp"
#include "engine/ui/DamageTextPool.hpp"
#include "foundation/screen/CornerMenus.hpp"
#include "menus/shop/GemShopFreeGamePlay.hpp"
#include "monetisation/ads/AdSoldiers.hpp"
#include "monetisation/ads/GameplayBanner.hpp"
#include "runtime/render/Camera.hpp"
#include "runtime/render/CameraRig.hpp"

namespace Tolvane {

namespace ui = rt::ui;

namespace {

constexpr int kHudOrder = 0;
constexpr int kDialogOrder = 20;

/// A tray's rim lies outside the screen on the two sides that touch it.
constexpr float kTrayOverhang = 18;

struct UnitFace {
    EntityType type;
    const char* portrait;
};

// The order is binding. A unit's place here, counted from 1, is the number its button sends to the
// scene, which turns it back into an EntityType, and LevelScene::SetMenuSoldier pairs the buttons
// with the unlock levels by the same order.
constexpr std::array<UnitFace, 6> kUnitFaces{{
    {EntityType::kMiner, "miner"},
    {EntityType::kSword, "sword"},
    {EntityType::kArcher, "archer"},
    {EntityType::kSpear, "spear"},
    {EntityType::kWizard, "wizard"},
    {EntityType::kGiant, "giant"},
}};

void AddWorld(rt::Node& root, LevelScene& screen) {
    rt::Node& cameraNode = root.AddChild("Camera");
    auto& camera = cameraNode.Add<rt::Camera>();
    camera.halfHeight = LevelGeometry::kCameraHalfHeight;
    camera.background = rt::Color::Hex(0x6cbdf0);
    screen.cameraRig = cameraNode.Add<rt::CameraRig>();
    // The rig follows this node rather than being moved itself. LevelScene takes it over as
    // panTarget in OnStart, and whatever moves the view moves this target.
    screen.cameraRig->target = root.AddChild("PanTarget");

    screen.BackgroundLayers = AddBackgroundParents(root.AddChild("Background"));
    root.AddChild("DamageTexts").Add<Engine::DamageTextPool>();
}

/// A point on a corner of the screen, towards which what hangs on it shrinks.
ui::Area& AddCorner(ui::Area& menus, std::string name, rt::Vec2 corner) {
    return ui::AddArea(menus, std::move(name)).Sized(0).At(corner);
}

void AddUnitButtons(ui::Area& corner, LevelScene& screen) {
    ui::Stack& row = ui::AddRow(corner, "Units", 5).Padded({10, 6, 14, 0}).At(ui::kTopLeft);
    // The tray floats, so it takes no place in the row and only lies behind the buttons. It takes
    // taps itself, so that one which lands between two buttons stops here.
    ui::AddImage(row, "Tray", kit::Piece("hud_tray"))
        .Floating()
        .Fill({-kTrayOverhang, -kTrayOverhang, 0, 14})
        .TakingTaps();
    for (const UnitFace& face : kUnitFaces) {
        CreateButton& button = CreateButton::AddTo(row, face.type, face.portrait);
        // Counted before the button joins the list, so the first gets 1. The lambdas below copy
        // the number, as this variable is gone by the time of a click.
        const int number = static_cast<int>(screen.createButtons.size()) + 1;
        button.trainButton->OnClick(screen, [&screen, number] { screen.OnCreateButtonClicked(number); });
        button.cancelButton->OnClick(screen, [&screen, number] { screen.OnCancelCreateButtonClicked(number); });
        screen.createButtons.emplace_back(button);
    }
}

// Both icons share one place, so whoever starts the timer has to choose between them. The
// translucent disc comes after them and shades them as it fills, and the rim and badge come last
// to stay clear of the shade. The whole is hidden until it is needed.
Engine::CreatingBonus& AddBonusTimer(ui::Stack& column) {
    ui::Area& place = ui::AddArea(column, "BonusTimer").Sized(60).Hidden();
    auto& timer = Engine::CreatingBonus::AddTo(place.GetNode());
    timer.giantIcon = ui::AddImage(place, "Giant", "Textures/Portraits/giant").Fill(4).GetNode();
    timer.soldierIcon = ui::AddImage(place, "Soldier", "Textures/Portraits/sword").Fill(4).GetNode();
    timer.radial = ui::AddImage(place, "Progress", kit::Piece("round_disc")).Tinted(kit::kInk.WithAlpha(0.6f)).Fill(4);
    timer.radial->Filling(ui::FillDirection::CounterClockwise);
    ui::AddImage(place, "Rim", kit::Piece("round_frame")).Fill();
    timer.totalText = kit::Badge(place, "Total", {}, kit::Hue::kGreen).label;
    return timer;
}

// Needs canvasDialog and m_GameplayBanner in the scene already, so BuildBattleScreen calls it
// after it has made both.
void AddOffers(ui::Area& corner, LevelScene& screen) {
    ui::Stack& column = ui::AddColumn(corner, "Offers", 26).Width(80).At(ui::kTopLeft, 18, -138);
    screen.reforcementButton = ReforcementButton::AddTo(column, *screen.canvasDialog);
    screen.reforcementButton->gemBar = screen.gemBar;
    screen.reforcementButton->gameplayBanner = screen.m_GameplayBanner;
    screen.adSoldiersButton = AdSoldiers::AddTo(column.GetNode(), *screen.canvasDialog);
    GemShopFreeGamePlay::AddTo(column.GetNode(), *screen.canvasDialog);
    screen.creatingBonus = AddBonusTimer(column);
}

void AddReadouts(ui::Area& corner, LevelScene& screen, BattleHud& hud) {
    ui::Stack& row = ui::AddRow(corner, "Readouts", 18).At(ui::kTopRight, -8, -6);
    kit::Tag& gold = kit::Pill(row, "Gold", kit::Icon("gold"), "0").Width(128);
    // The counters are components on the pills' own nodes and write into their labels. The scene
    // uses goldBar and soldierCount without testing them, so they are built whatever the options
    // say.
    screen.goldBar = gold.GetNode().Add<GoldBar>(*gold.label);
    kit::Tag& population = kit::Pill(row, "Population", kit::Icon("population")).Width(140);
    screen.soldierCount = population.GetNode().Add<SoldierCount>(*population.label);
    kit::IconButton(row, "Pause", kit::Icon("pause"), kit::Hue::kBlue, 56)
        .OnClick(screen, &LevelScene::OnPauseButtonClicked);

    hud.statusRow = ui::AddRow(corner, "Status").At(ui::kTopRight, -82, -58);
    kit::Tag& clock = kit::PriceTag(*hud.statusRow, "Clock", kit::Icon("clock")).Width(124);
    clock.GetNode().Add<TimeCounter>(*clock.label);
}

// What the wiring needs of an order once it is built: the button to attach a handler to, and the
// highlight to switch.
struct OrderButton {
    ui::Button& button;
    ui::Image& highlight;
};

OrderButton AddOrder(ui::Stack& row, std::string name, const std::string& id, kit::Hue hue, float side) {
    ui::Button& button = ui::AddButton(row, std::move(name)).Sized(side).At(ui::kBottom);
    // The negative inset makes the halo larger than the button: with a side of 74 it reaches about
    // 14 beyond each edge. It is added before the face, so that only its rim shows around it.
    ui::Image& highlight = ui::AddImage(button, "Highlight", "Textures/UI/halo").Fill(-side * 0.19f).Hidden();
    kit::Spin(highlight.GetNode(), 14);
    ui::AddImage(button, "Face", kit::Piece("round", hue)).Fill();
    ui::AddImage(button, "Icon", kit::Icon(id)).Fill(side * 0.21f);
    // The text's key is made from the id, so "retreat" needs an entry "battle_retreat". The
    // caption hangs below the button, in the space that the row's bottom padding leaves.
    kit::Text(button, "Caption", "battle_" + id, kit::kLight.Sized(17)).Width(side + 10).At(ui::kBottom, 0, -19);
    return {button, highlight};
}

void AddOrders(ui::Area& corner, LevelScene& screen, BattleHud& hud) {
    ui::Stack& row = ui::AddRow(corner, "Orders", 14).Padded({20, 0, 16, 25}).At(ui::kBottomRight);
    ui::AddImage(row, "Tray", kit::Piece("hud_tray"))
        .Floating()
        .Fill({0, 50, -kTrayOverhang, -kTrayOverhang})
        .TakingTaps();
    const OrderButton retreat = AddOrder(row, "Retreat", "retreat", kit::Hue::kGreen, 74);
    const OrderButton defend = AddOrder(row, "Defend", "defend", kit::Hue::kBlue, 74);
    const OrderButton attack = AddOrder(row, "Attack", "attack", kit::Hue::kRed, 90);

    hud.retreatButton = retreat.button.OnClick(screen, &LevelScene::OnRetreatButtonClicked);
    defend.button.OnClick(screen, &LevelScene::OnDefenseButtonClicked);
    hud.attackButton = attack.button.OnClick(screen, &LevelScene::OnAttackButtonClicked);
    // LevelScene::GiveOrder lights the entry whose index equals the value of the ControlCommand,
    // so this order has to match that enum.
    screen.HightLights = {retreat.highlight, defend.highlight, attack.highlight};
    // Lit before any order has been given; from then on GiveOrder moves the light.
    defend.highlight.SetVisible(true);
}

// The container gets the canvas for its popup and the row for the boosters that are running. The
// button's click goes straight to the container and not through the scene.
void AddBoosters(ui::Canvas& canvas, ui::Area& corner, LevelScene& screen, BattleHud& hud) {
    ui::Stack& indicators = ui::AddRow(corner, "RunningBoosters", 5).At(ui::kBottomLeft, 108, 10);
    BoosterContainer& container = BoosterContainer::AddTo(canvas, indicators, screen);
    screen.boosterContainer = container;

    kit::Tile& button = kit::IconButton(corner, "Boosters", kit::Icon("boost"), kit::Hue::kPurple, 82);
    kit::Text(button, "Caption", "battle_boost", kit::kLight.Sized(17)).Width(100).At(ui::kBottom, 0, -13);
    container.totalText = kit::Badge(button, "Owned", {}, kit::Hue::kGreen).At(ui::kTopRight, 3, 0).label;
    hud.boosterButton =
        button.At(ui::kBottomLeft, 14, 18).OnClick(container, &BoosterContainer::OnBoosterContainerClicked);
}

}  // namespace

BattleHud BuildBattleScreen(LevelScene& screen, const BattleScreenOptions& options) {
    // Everything is built beside the scene's node, so that node must already have a parent.
    rt::Node& root = *screen.GetNode().GetParent();
    root.Add<SceneLevel>();
    AddWorld(root, screen);
    screen.m_GameplayBanner = root.AddChild("GameplayBanner").Add<GameplayBanner>();

    ui::Canvas& canvas = ui::AddCanvas(root, "Hud", kHudOrder);
    screen.canvasDialog = ui::AddCanvas(root, "Dialogs", kDialogOrder, kLevelSceneTag);

    // The first child of the canvas, so the flash lies beneath the menus and leaves them readable.
    ui::Image& flash = ui::AddImage(canvas, "BloodFlash", "Textures/UI/danger").Fitting(ui::Fit::Stretch);
    screen.blinkBlood = flash.Fill().Hidden().GetNode().Add<BlinkEffect>(flash);

    BattleHud hud;
    ui::Area& menus = ui::AddArea(canvas, "Menus").Fill();
    // LevelScene measures what the HUD covers by walking from this node to the corners and on to
    // the groups in them. A further level of nesting between them would change what it measures.
    screen.hudMenus = menus.GetNode();
    // Added after the menus and before the boosters, which gives it its place between the two.
    hud.overlays = ui::AddArea(canvas, "Overlays").Fill();
    ui::Area& topLeft = AddCorner(menus, "TopLeft", ui::kTopLeft);
    ui::Area& topRight = AddCorner(menus, "TopRight", ui::kTopRight);
    ui::Area& bottomLeft = AddCorner(menus, "BottomLeft", ui::kBottomLeft);
    ui::Area& bottomRight = AddCorner(menus, "BottomRight", ui::kBottomRight);

    hud.safeArea = menus.GetNode().Add<SafeArea>();
    // Both components fit the same four corners, so each of them is given all of them.
    for (CornerMenus* fit : std::array<CornerMenus*, 2>{hud.safeArea.Get(), &menus.GetNode().Add<ScreenArea>()}) {
        fit->leftMenuTop = topLeft;
        fit->rightMenuTop = topRight;
        fit->leftMenuBottom = bottomLeft;
        fit->rightMenuBottom = bottomRight;
    }

    AddUnitButtons(topLeft, screen);
    AddReadouts(topRight, screen, hud);
    AddOrders(bottomRight, screen, hud);
    // Without boosters the scene's boosterContainer stays empty, and LevelScene tests it before
    // each use.
    if (options.boosters) AddBoosters(canvas, bottomLeft, screen, hud);
    if (options.offers) AddOffers(topLeft, screen);

    // Covers the canvas and swallows taps once it is shown. It stays hidden until
    // LevelScene::OnStatueDestroy decides the match.
    screen.m_Blocker = ui::AddArea(canvas, "Blocker").Fill().TakingTaps().Hidden().GetNode();
    return hud;
}

}  // namespace Tolvane
