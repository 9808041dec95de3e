#include "duel/lobby/LobbyScene.hpp"

#include "analytics/SceneMarkers.hpp"
#include "dialogs/Dialog.hpp"
#include "dialogs/kit/Kit.hpp"
#include "duel/lobby/Lobby.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/screen/SceneHelpers.hpp"
#include "runtime/rig/Rig.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/Canvas.hpp"

namespace Tolvane {
namespace {

/// Where the two champions stand; the player's is on the left.
constexpr rt::Vec2 kChampionFeet{190, -160};
constexpr float kChampionScale = 1.3f;

/// Kit buttons are silent.
template <typename Handler>
void OnTap(ui::Button& button, Lobby& lobby, Handler handler) {
    button.OnClick(lobby, [] { PlaySound(Audio::kTap); }).OnClick(lobby, handler);
}

rt::Rig& AddChampion(ui::Parent parent, bool isOpponent) {
    const float side = isOpponent ? 1.0f : -1.0f;
    auto& stage = ui::AddArea(parent, "Stage").Sized(0).At(side * kChampionFeet.x, kChampionFeet.y);
    rt::Rig& figure = kit::Figure(stage, isOpponent ? "Opponent" : "Champion", "Rigs/sword", kChampionScale);
    figure.SetSkin(isOpponent ? "Enemy2" : "Level2");
    figure.GetNode().scale.x *= -side;
    return figure;
}

/// A line of text at the foot of the screen.
ui::Stack& AddStatusBar(ui::Parent parent) {
    return kit::Tray(parent, "Status").Padded({28, 14}).At(ui::kBottom, 0, 40);
}

rt::Node& AddWaitingState(ui::Canvas& canvas, std::string name, std::string key) {
    auto& state = ui::AddArea(canvas, std::move(name)).Fill().Hidden();
    auto& bar = AddStatusBar(state);
    kit::Spin(ui::AddImage(bar, "Spinner", kit::Piece("spinner")).Sized(38).GetNode(), 1.2f);
    kit::Text(bar, "Text", std::move(key), kit::kLight.Sized(26));

    AddChampion(state, true).color = rt::kBlack;
    kit::Pulse(ui::AddLabel(state, "Unknown", "?", kit::kGolden.Sized(64)).At(kChampionFeet.x, 25).GetNode());
    return state.GetNode();
}

void AddFoundState(ui::Canvas& canvas, Lobby& lobby) {
    auto& state = ui::AddArea(canvas, "Found").Fill().Hidden();
    kit::Rays(state, 440).At(kChampionFeet.x, 0);
    AddChampion(state, true).Play("Cheer", true);
    auto& bar = AddStatusBar(state);
    ui::AddImage(bar, "Tick", kit::Icon("check")).Sized(38);
    lobby.foundText = ui::AddLabel(bar, "Text", "", kit::kGolden.Sized(26));
    lobby.foundPanel = state.GetNode();
}

/// A hidden board over the dimmed screen.
struct Sheet {
    rt::Node& node;
    ui::Stack& content;
};

/// A sheet comes in as a dialog does. Without it, a notice that answers a retry at once would only blink.
class FadeInWhenShown final : public rt::Component {
public:
    void OnWake() override { group_ = GetNode().Add<rt::ui::Group>(); }
    void OnEnable() override {
        rt::tween::KillAllOf(*group_);
        group_->alpha = 0;
        rt::tween::Fade(*group_, 1, DialogBase::kFadeSeconds).Eased(rt::Ease::InOutSine).In(rt::TimeBase::Unscaled);
    }

private:
    rt::Ref<rt::ui::Group> group_;
};

Sheet AddSheet(ui::Canvas& canvas, std::string name, std::string titleKey, kit::Hue hue = kit::Hue::kBlue) {
    auto& sheet = ui::AddArea(canvas, std::move(name)).Fill().Hidden();
    sheet.GetNode().Add<FadeInWhenShown>();
    kit::Dimmer(sheet);
    return {sheet.GetNode(), kit::Board(sheet, "Board", std::move(titleKey), {.width = 480, .ribbon = hue})};
}

ui::TextField& AddNameField(ui::Stack& content) {
    kit::Paragraph(content, "Hint", "duel_name_hint");
    auto& field = kit::Field(content, "Name", "duel_name_placeholder");
    field.maxLength = Lobby::kLongestName;
    return field;
}

void AddNamePanel(ui::Canvas& canvas, Lobby& lobby) {
    const Sheet sheet = AddSheet(canvas, "NamePanel", "duel_name_title");
    lobby.inputNamePanel = sheet.node;
    lobby.nameInput = AddNameField(sheet.content);
    lobby.nameInput->onSubmit.Add(lobby, [&lobby](const std::string&) { lobby.SaveName(); });
    OnTap(kit::Button(sheet.content, "Confirm", "ok"), lobby, &Lobby::SaveName);
}

void AddRenamePanel(ui::Canvas& canvas, Lobby& lobby, ui::Button& opener) {
    const Sheet sheet = AddSheet(canvas, "RenamePanel", "duel_name_title");
    lobby.nameInputSetting = AddNameField(sheet.content);

    const auto save = [&lobby, &panel = sheet.node] {
        lobby.SaveNameFromSetting();
        panel.SetActive(false);
    };
    lobby.nameInputSetting->onSubmit.Add(lobby, [save](const std::string&) { save(); });
    OnTap(kit::Button(sheet.content, "Confirm", "ok"), lobby, save);
    OnTap(opener, lobby, [&lobby, &panel = sheet.node] {
        lobby.nameInputSetting->SetText(Lobby::GetStoredName());
        panel.SetActive(true);
    });
}

void AddRoomPanels(ui::Canvas& canvas, Lobby& lobby) {
    const Sheet rooms = AddSheet(canvas, "RoomPanel", {});
    kit::List(rooms.content, "Rooms", ui::Axis::Vertical, 260);
    lobby.roomPanel = rooms.node;

    const Sheet creation = AddSheet(canvas, "CreateRoomPanel", {});
    lobby.roomNameText = kit::Field(creation.content, "RoomName");
    lobby.createRoomPanel = creation.node;
}

void AddNotice(ui::Canvas& canvas, Lobby& lobby) {
    const Sheet sheet = AddSheet(canvas, "Notice", "notice", kit::Hue::kRed);
    ui::AddImage(sheet.content, "Icon", kit::Icon("alert")).Sized(64);
    lobby.notifyPanel = sheet.node;
    lobby.notifyText = kit::Paragraph(sheet.content, "Text", {});
    OnTap(kit::Button(sheet.content, "Close", "ok"), lobby, &Lobby::OnCloseNotify);
}

void BuildScreen(rt::Node& node) {
    auto& lobby = node.Add<Lobby>();
    auto& canvas = node.Add<ui::Canvas>();
    node.Add<BackgroundScaler>(canvas, ui::AddImage(canvas, "Backdrop", "Textures/Menu/armoury"));

    lobby.connectingPanel = AddWaitingState(canvas, "Connecting", "duel_connecting");
    lobby.findingText = AddWaitingState(canvas, "Finding", "duel_finding");
    AddFoundState(canvas, lobby);
    AddChampion(canvas, false);
    kit::Text(canvas, "Versus", "duel_versus", kit::kGolden.Sized(64)).Width(150).At(0, -50);
    kit::Ribbon(canvas, "Title", "duel_title", kit::Hue::kRed).At(ui::kTop, 0, -20);
    lobby.loggedAsText = ui::AddLabel(canvas, "LoggedAs", "", kit::kLight).Width(520).At(ui::kTop, 0, -98).Hidden();

    auto& rename = kit::IconButton(ui::AddSafeBox(canvas, "Corners"), "Rename", kit::Icon("user"));
    rename.At(ui::kTopRight, -14, -14);
    AddRoomPanels(canvas, lobby);
    AddRenamePanel(canvas, lobby, rename);
    AddNamePanel(canvas, lobby);
    AddNotice(canvas, lobby);

    // Above the sheets: a player who has no name to give or no server to reach must still get out.
    auto& home = kit::IconButton(ui::AddSafeBox(canvas, "WayOut"), "Home", kit::Icon("home"));
    OnTap(home.At(ui::kTopLeft, 14, -14), lobby, &Lobby::OnButtonHomeClicked);
    lobby.homeButton = home.GetNode();
}

}  // namespace

void BuildLobbyScene(rt::Node& root) {
    root.AddChild("Screen", BuildScreen);
    root.Add<SceneLobby>();
}

}  // namespace Tolvane
