/*
 * Runs a battle from the moment its screen wakes until it is destroyed. OnStart puts off the
 * loading for a moment; LateInit then chooses and places the level, hands it the callbacks through
 * which it reports gold, music and results, and frames the camera. From then on each update steps
 * the level and refits the camera, while the HUD's clicks are passed on to the LevelView. The
 * camera stands at the target's position plus the rig's offset, and the target is held to a
 * sloping track whose start, trackStart_, can shift, so code that moves one of these has to keep
 * the others in step.
 */
#include "battle/screen/LevelScene.hpp"

#include "analytics/tracking/GameplayStatistical.hpp"
#include "analytics/tracking/Module.hpp"
#include "battle/hud/Blinkers.hpp"
#include "battle/hud/BoosterContainer.hpp"
#include "battle/hud/CreateButton.hpp"
#include "battle/hud/ItemCount.hpp"
#include "battle/hud/ReforcementButton.hpp"
#include "battle/scenery/Backgrounds.hpp"
#include "battle/screen/FieldSight.hpp"
#include "engine/components/CreatingBonus.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Health.hpp"
#include "engine/entities/Statue.hpp"
#include "engine/utils/Geometry.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/config/ConfigKey.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/scenes/Loading.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "foundation/scenes/SceneLoader.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/currency/GemBar.hpp"
#include "monetisation/ads/AdSoldiers.hpp"
#include "monetisation/ads/GameplayBanner.hpp"
#include "runtime/physics/Physics.hpp"
#include "runtime/render/Camera.hpp"
#include "runtime/render/CameraRig.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/tasks/Waits.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/Image.hpp"
#include "runtime/ui/Ui.hpp"

namespace Tolvane {
namespace {

constexpr float kLoadDelay = 0.1f;
constexpr rt::Vec2 kGravity{0, -10};
/// The view opens as far up the field as leaves the player's statue clear of the screen's left and bottom edges.
constexpr float kOpeningHalfWidth = 8;
constexpr float kFurthestOpening = 1.4f;
/// How far the camera can go beyond where the furthest of the armies' places just clears the HUD.
constexpr float kSightMargin = 1;
constexpr float kBloodFlashSeconds = 2.4f;
/// The camera reaches a fallen statue or boss while its collapse is still under way.
constexpr float kFallGlideSeconds = 0.6f;
// One list for both LateInit and OnDestroy, so that every slot that is set is also removed.
constexpr std::array kWalletSlots{StoreDialog::kDialogGems, StoreDialog::kDialogCoins, StoreDialog::kDialogBooster,
                                  StoreDialog::kDialogUpgrade};

// The type under which rt::Global keeps the current screen for Instance.
struct CurrentScreen {
    rt::Ref<LevelScene> screen;
};

// A member that the document lacks reads as 0, so a function is off unless it is set to exactly 1.
bool IsFunctionOn(std::string_view member) {
    return ServiceLocator::Resolve<ConfigManager>().GetDocument(ConfigKey::FunctionConfig).Get(member, 0) == 1;
}

// Follows the shape of the screen, as the camera's half height is what is fixed: a wider screen
// shows more of the field.
float GetVisibleHalfWidth() {
    const rt::Camera& camera = rt::Camera::Main();
    return camera.GetAspect() * camera.halfHeight;
}

/// The way along the field that the camera's target keeps to.
constexpr rt::Vec2 kTrack{1, Engine::RotationPosition::Tan};

/// What the HUD covers of the view, in the world's units from the middle of the screen: one box for each group that
/// hangs on a corner, around it and its parts. It is rounded out to a grid, so that a glow that spins or a button
/// that pulses does not move it.
std::vector<rt::Rect> MeasureCover(const rt::Node* menus) {
    constexpr float kGrid = 0.25f;
    std::vector<rt::Rect> cover;
    if (!menus) return cover;
    const float pixelsPerUnit = rt::Camera::Main().GetPixelsPerUnit();
    const rt::Vec2 middle = rt::GetScreen().size / 2;
    const auto toGrid = [&](rt::Vec2 pixel, bool up) {
        // With 100 pixels to a unit, a pixel 130 right of the middle is 1.3 units or 5.2 cells
        // away. Rounded up that gives 1.5 units, rounded down 1.25. The low corner is rounded down
        // and the high one up, so the box never gets smaller than what it holds.
        const rt::Vec2 units = (pixel - middle) / pixelsPerUnit / kGrid;
        const auto round = [up](float value) { return up ? std::ceil(value) : std::floor(value); };
        return rt::Vec2{round(units.x), round(units.y)} * kGrid;
    };
    for (const auto& corner : menus->GetChildren()) {
        for (const auto& group : corner->GetChildren()) {
            if (!group->IsActive()) continue;
            std::optional<rt::Rect> around;
            const auto take = [&around](const rt::Node& node) {
                const auto* box = node.Find<rt::ui::Box>();
                // Hidden parts and those without an area cover nothing, and would only stretch the
                // box.
                if (!node.IsActive() || !box || box->GetScreenRect().IsEmpty()) return;
                const rt::Rect area = box->GetScreenRect();
                around = around ? rt::Rect::Between({std::min(around->x, area.x), std::min(around->y, area.y)},
                                                    {std::max(around->Max().x, area.Max().x),
                                                     std::max(around->Max().y, area.Max().y)})
                                : area;
            };
            take(*group);
            // Only the direct children count. What is nested deeper is taken to lie within them.
            for (const auto& part : group->GetChildren()) take(*part);
            if (around) cover.push_back(rt::Rect::Between(toGrid(around->Min(), false), toGrid(around->Max(), true)));
        }
    }
    return cover;
}

// Any mode but boss and defence gets the normal level.
const rt::Template& GetLevelTemplate(LevelMode mode) {
    const auto& prefabs = ServiceLocator::Resolve<PrefabManager>();
    if (mode == LevelMode::kBoss) return prefabs.LevelBoss;
    return mode == LevelMode::kDefense ? prefabs.LevelDefense : prefabs.LevelNormal;
}

}  // namespace

const rt::Ref<LevelScene>& LevelScene::Instance() { return rt::Global<CurrentScreen>().screen; }

void LevelScene::OnWake() {
    rt::Global<CurrentScreen>().screen = *this;
    Engine::GetHosts().battleScreen = *this;
    rt::GetPhysics().gravity = kGravity;
    ServiceLocator::Register<LevelScene>(*this);
}

void LevelScene::OnStart() {
    panTarget = cameraRig->target;
    // Starts the comparison in KeepCameraOnField from where the target stands, so that the first
    // frame sees no movement.
    _prevPanPosition = panTarget->GetWorldPosition();
    startTime = rt::DateTime::Now();
    if (boosterContainer) {
        boosterContainer->SetOnShopCallback({*this, &LevelScene::OnShopButtonClicked});
        boosterContainer->SetOnBoosterClicked({*this, &LevelScene::OnBoosterClicked});
    }
    // The screen before may have been left under a dialog that had paused the game.
    rt::GetClock().timeScale = 1;
    // Until this has run there is no levelView, which is why OnUpdate and the handlers of the
    // buttons test for it.
    rt::CallAfter(kLoadDelay, {*this, &LevelScene::LateInit});
    Module::Tracking().TrackConversion(Track::Conversion::SceneGame);
}

// The level moves first. The limits come before the opening view and the clamping, since both
// depend on where the track starts and ends. This is repeated every frame because the screen's
// shape and the HUD can change during a battle.
void LevelScene::OnUpdate() {
    if (levelView) {
        levelView->Step(rt::GetClock().Delta());
        FitCameraLimits();
        FitOpeningView();
    }
    KeepCameraOnField();
}

void LevelScene::OnDestroy() {
    rt::Global<CurrentScreen>().screen = nullptr;
    if (!gemBar) return;
    for (const StoreDialog slot : kWalletSlots) gemBar->RemoveOnGemsCoinsChanged(slot);
}

void LevelScene::LateInit() {
    if (gemBar) {
        InitGembar();
        for (const StoreDialog slot : kWalletSlots) gemBar->SetOnGemsCoinsChanged(slot);
    }
    // Has to come before the two buttons below, as it creates the levelView that sets them up.
    LoadLevel();
    if (adSoldiersButton && IsFunctionOn("ads_soldiers_in_game")) levelView->InitAdsSoldierButton(*adSoldiersButton);
    if (reforcementButton) levelView->InitReforcementButton(*reforcementButton, adSoldiersButton.Get());
    onInitCompleted();
    // Those who waited are told once and then let go.
    onInitCompleted.Clear();
}

void LevelScene::LoadLevel() {
    // Chosen first, because the mode decides which template is placed.
    ChooseLevel();
    PlaceLevel(GetLevelTemplate(levelMode), kLevelOrigin);
    SetUpSceneCallBack();
}

void LevelScene::ChooseLevel() {
    const auto& progress = ServiceLocator::Resolve<LevelStoreManager>();
    modeConfig.LevelMode = Engine::LevelModeConfig::Load();
    level = progress.GetLastLevel();
    lowLevel = progress.GetLowLevel();
    levelMode = modeConfig.LevelMode.GetLevelMode(level);
}

LevelView& LevelScene::PlaceLevel(const rt::Template& recipe, rt::Vec2 origin) {
    levelView = rt::Instantiate<LevelView>(recipe, &GetNode());
    // The origin is measured from the world point under the screen's pixel (0, 0), so the result
    // depends on where the camera stands now. LoadLevel places the level before FrameLevel changes
    // the rig's offset.
    levelView->GetNode().SetWorldPosition(rt::Camera::Main().ScreenToWorld({}).XY() + origin);
    return *levelView;
}

void LevelScene::SetUpSceneCallBack() {
    const SoldierCountCallback population{
        .IsFull = {*this, [this] { return soldierCount->GetAmount() >= soldierCount->MaxSoldier; }},
        .SetCount = {*soldierCount, &SoldierCount::SetAmount},
    };
    GameplayStatistical::Create();
    soldierCount->SetAmount(0);

    std::vector<ICreateButton*> buttons;
    buttons.reserve(createButtons.size());
    for (const auto& button : createButtons) buttons.push_back(button.Get());
    levelView->Initialize(level, levelMode, buttons, creatingBonus.Get(), BuildSceneCallback(), population);
    // The level knows its maximum only once it is initialised, so the readout is refreshed after
    // that.
    soldierCount->MaxSoldier = levelView->GetMaxSoldier();
    soldierCount->UpdateDisplay();

    FrameLevel();
    SetMenuSoldier();
    LoadBackground();
    // Last of all, so that the loading screen uncovers a view that is framed, with its buttons and
    // background in place. The dialog that begins the game follows from its callback.
    ServiceLocator::Resolve<SceneLoader>().Loading->Hide({*this, &LevelScene::OnShowDialogBeginGame});
}

SceneCallback LevelScene::BuildSceneCallback() {
    return {
        .GoldCallback = {*this, &LevelScene::ShowGold},
        .GoldNotEnoughCallback = {*goldBar, &GoldBar::AlarmNotEnough},
        .OnLevelCompleted = {*this, &LevelScene::OnLevelCompleted},
        .ShowDialogReinforcements = {*this, &LevelScene::OnShowDialogReinforcements},
        .BoosterProcess = {*this, &LevelScene::BoosterProcess},
        .ChangeMusic = {*this, &LevelScene::ChangeMusic},
        .AlarmFull = {*soldierCount, &SoldierCount::AlarmFull},
        .DoDefense = {*this, &LevelScene::OnDefenseButtonClicked},
        .BlinkBlood = {*this, &LevelScene::BlinkBlood},
    };
}

void LevelScene::SetMenuSoldier() {
    const auto& unlockLevels = ServiceLocator::Resolve<LevelStoreManager>().GetLevelsUnlock();
    // Unlock levels and buttons are paired by index, so there must be no more levels than buttons.
    // A unit with unlock level 5 is hidden at level 4 and shown at 5.
    for (std::size_t index = 0; index < unlockLevels.size(); ++index) {
        createButtons[index]->GetNode().SetActive(level >= unlockLevels[index]);
    }
    // The catapult comes with the giant.
    if (Record::IsRoman() && createButtons.size() > unlockLevels.size()) {
        createButtons.back()->GetNode().SetActive(level >= unlockLevels.back());
    }
}

void LevelScene::LoadBackground() {
    InstantiateBackground(BackgroundLayers, ServiceLocator::Resolve<LevelStoreManager>().GetBackgroundIndex());
}

// Forgets what was fitted for an earlier level. With a half view of zero FitCameraLimits cannot
// take its early way out, so it measures afresh and asks the new level for its places. The rig
// snaps only when offset and target are both settled.
void LevelScene::FrameLevel() {
    cameraRig->offset = levelView->GetCameraOffset();
    trackStart_ = 0;
    armyPlaces_.clear();
    fittedHalfView_ = {};
    FitCameraLimits();
    FitOpeningView();
    cameraRig->Snap();
    // Takes the level's own offset and not the rig's, which FitCameraLimits may just have moved
    // along the track.
    BackgroundLayers.front()->GetParent()->SetWorldPosition(levelView->GetCameraOffset());
}

// The rig adds its offset to the target, so it is taken off here to bring the point itself to the
// middle of the view.
rt::Vec2 LevelScene::GetCameraTargetFor(rt::Vec3 worldPoint) const {
    return Engine::RotationPosition::CartesianToIsometric(worldPoint).XY() - cameraRig->offset;
}

void LevelScene::FitOpeningView() {
    if (!rt::NearlyEqual(panTarget->GetWorldPosition().y, openingView_.y)) return;  // The player has looked elsewhere.
    // A half width of 9 opens the view 1 along the track, 8 or less opens it at 0, and 10 is held
    // to 1.4.
    const float x = std::clamp(GetVisibleHalfWidth() - kOpeningHalfWidth, 0.0f, kFurthestOpening);
    const rt::Vec2 view = kTrack * (x - trackStart_);
    // The target is moved only when the fitted view has changed, and not on every frame.
    if (std::exchange(openingView_, view) != view) panTarget->SetWorldPosition(view);
}

// The target runs along the track from 0, where the view shows the first of the armies' places that the track reaches,
// to the last. At either end that place stands a little inside the stretch from which it is seen whole and clear of
// the HUD, on the side of the rest of the field. Moving the start moves the target back by as much, and so the camera
// stays where it is.
void LevelScene::FitCameraLimits() {
    const rt::Camera& camera = rt::Camera::Main();
    const FieldSight::Track track{levelView->GetCameraOffset(), kTrack};
    const rt::Vec2 halfView{GetVisibleHalfWidth(), camera.halfHeight};
    std::vector<rt::Rect> cover = MeasureCover(hudMenus.Get());
    // An exact comparison will do, because MeasureCover rounds to a grid. Without this the search
    // below would run every frame.
    if (halfView == fittedHalfView_ && cover == fittedCover_) return;
    fittedHalfView_ = halfView;
    fittedCover_ = std::move(cover);
    if (armyPlaces_.empty()) armyPlaces_ = levelView->GetArmyPlaces();

    const float opening = std::clamp(halfView.x - kOpeningHalfWidth, 0.0f, kFurthestOpening);
    // Both ends begin at the opening view, so it lies within the limits whatever the places are.
    // With no places the camera cannot pan at all.
    float first = opening;
    float last = opening;
    for (const LevelView::SeenPlace& place : armyPlaces_) {
        auto sight = FieldSight::FindClearSight(place.boxes, track, halfView, fittedCover_);
        // A place that the HUD cannot be cleared from need only be in view. One that does not fit
        // the view even so has no say in the limits.
        if (!sight) sight = FieldSight::FindClearSight(place.boxes, track, halfView, {});
        if (!sight) continue;
        // With the opening at 1, a place seen clear from -6 to -3 puts the start at -4, and one
        // seen from 8 to 12 puts the end at 9. A stretch shorter than the margin gives its own
        // outer end instead.
        first = std::min(first, std::max(sight->from, sight->to - kSightMargin));
        last = std::max(last, std::min(sight->to, sight->from + kSightMargin));
    }

    // If the start goes from 0 to -4, the offset moves by -4 and the target by +4 along the track,
    // and their sum stays. The remembered positions move too; otherwise KeepCameraOnField would
    // take the shift for a pan, and FitOpeningView would think that the player had looked away.
    const rt::Vec2 shift = kTrack * (first - trackStart_);
    if (shift != rt::Vec2{}) {
        trackStart_ = first;
        cameraRig->offset = track.origin + kTrack * first;
        panTarget->SetWorldPosition(panTarget->GetWorldPosition() - rt::Vec3{shift});
        _prevPanPosition -= rt::Vec3{shift};
        openingView_ -= shift;
    }
    // Counted from the start of the track, which is the target's zero: from -4 to 9 the target can
    // run 13.
    maxScrollX = (last - first) * kTrack.x;
    maxScrollY = (last - first) * kTrack.y;
}

void LevelScene::KeepCameraOnField() {
    using Engine::RotationPosition::Tan;

    rt::Vec3 position = panTarget->GetWorldPosition();
    const rt::Vec3 moved = position - _prevPanPosition;
    // The axis that moved further is taken as what was meant, and the other follows from the
    // slope. A drag in any direction thus becomes a move along the track.
    if (std::abs(moved.x) > std::abs(moved.y)) {
        position.y = position.x * Tan;
    } else {
        position.x = position.y / Tan;
    }
    position.x = std::max(minScrollX, std::min(position.x, maxScrollX));
    position.y = std::max({0.0f, minScrollY, std::min(position.y, maxScrollY)});
    panTarget->SetWorldPosition(position);
    // Remembers the clamped place, so that the next frame measures its movement from where the
    // target really is.
    _prevPanPosition = position;
}

void LevelScene::OnCreateButtonClicked(int type) {
    // Turns the number that AddUnitButtons gave the button back into its unit.
    const EntityType unit = Engine::EntityCreator::ConvertToEntityType(type);
    if (!levelView) return;
    // At the maximum nothing is ordered; the player gets a sound and the alarm on the readout
    // instead.
    if (soldierCount->GetAmount() < levelView->GetMaxSoldier()) {
        levelView->CreateNewCreator(unit, FactionType::kAlly, Track::Result::Play::ClassResult::BuyDone);
    } else {
        PlaySound(Audio::kBuyWrong);
        soldierCount->AlarmFull();
    }
}

void LevelScene::OnCancelCreateButtonClicked(int type) {
    const EntityType unit = Engine::EntityCreator::ConvertToEntityType(type);
    if (!levelView) return;
    PlaySound(Audio::kTap);
    levelView->CancelCreateNewCreator(unit);
}

void LevelScene::OnEnemyCreate(int type) {
    levelView->CreateNewEnemyCreator(Engine::EntityCreator::ConvertToEntityType(type));
}

void LevelScene::OnRetreatButtonClicked() { GiveOrder(ControlCommand::kRetreat, &LevelView::Retreat); }

void LevelScene::OnDefenseButtonClicked() { GiveOrder(ControlCommand::kDefense, &LevelView::Defense); }

void LevelScene::OnAttackButtonClicked() { GiveOrder(ControlCommand::kAttack, &LevelView::Attack); }

// Shared by the three orders, which differ only in the method they call on the level. Lighting one
// highlight puts out the rest, as the order's value is its index in the list.
void LevelScene::GiveOrder(ControlCommand order, void (LevelView::*give)()) {
    if (!levelView) return;
    PlaySound(Audio::kTap);
    (*levelView.*give)();
    for (std::size_t index = 0; index < HightLights.size(); ++index) {
        HightLights[index]->SetVisible(index == static_cast<std::size_t>(order));
    }
}

void LevelScene::OnBoosterClicked(BoosterType type) { levelView->ApplyBooster(type); }

void LevelScene::OnStatueDestroy() {
    // The blocker also serves as the mark that the match is decided, so a second fall neither
    // moves the camera nor raises the event again.
    if (m_Blocker->IsActiveSelf()) return;
    if (boosterContainer) boosterContainer->CloseContainer();
    m_Blocker->SetActive(true);
    // Moved behind its last sibling, so that it also covers what was added to the canvas after it.
    m_Blocker->SetSiblingIndex(m_Blocker->GetParent()->GetChildren().size());
    LookAtTheFall();
    EventMatchDecided();
}

// The enemy's statue usually falls far from where the player was looking, so the camera goes to watch it come down.
void LevelScene::LookAtTheFall() {
    // A duel can be ended while its level is still being built.
    if (!levelView || !levelView->entityManager || !panTarget) return;
    const Engine::Entity* fallen = nullptr;
    // A fallen enemy boss comes before a statue. Of the statues the player's is looked at first,
    // so it is the one shown if both are down.
    for (const auto* unit : levelView->FindComponents<Engine::FactionComponent>()) {
        if (unit->IsEnemy() && unit->GetEntity().Type == EntityType::kBoss && !unit->GetEntity().IsAlive) {
            fallen = &unit->GetEntity();
        }
    }
    for (const rt::Ref<Engine::Statue>& statue : {levelView->AllyStatue, levelView->EnemyStatue}) {
        if (!fallen && statue && !statue->IsAlive) fallen = statue.Get();
    }
    if (!fallen) return;
    const rt::Vec2 view = GetCameraTargetFor(fallen->GetNode().GetWorldPosition());
    // Only the target glides, and its depth stays as it was. KeepCameraOnField goes on clamping it
    // meanwhile, so a fall beyond the limits is watched from the end of the track.
    rt::tween::MoveInWorld(*panTarget, {view.x, view.y, panTarget->GetWorldPosition().z}, kFallGlideSeconds)
        .Eased(rt::Ease::InOutSine);
}

float LevelScene::GetStatueHealthShare() const {
    // A level without a statue of the player's gives 0, the same as a statue with no health left.
    if (!levelView->AllyStatue) return 0;
    const auto& health = levelView->AllyStatue->Get<Engine::Health>();
    return health.GetValue() / health.MaxHealth;
}

void LevelScene::ShowGold(int gold) {
    goldBar->SetAmount(gold);
    // The buttons hear of each change, so that what they show as affordable keeps up with the
    // gold.
    for (const auto& button : createButtons) button->ShowAffordability(gold);
}

void LevelScene::ChangeMusic(ControlCommand allyCommand, ControlCommand enemyCommand, bool hasBoss) {
    // A boss outranks an attack by either side, and an attack outranks the music of the mode.
    Audio music = levelMode == LevelMode::kDefense ? Audio::kPlayingDefense : Audio::kPlayingDual;
    if (hasBoss) {
        music = Audio::kPlayingReforce;
    } else if (allyCommand == ControlCommand::kAttack || enemyCommand == ControlCommand::kAttack) {
        music = Audio::kPlayingAttack;
    }
    ServiceLocator::Resolve<AudioManager>().ChangeMusic(music);
}

void LevelScene::BoosterProcess(BoosterType type, float value) {
    // The level reports its boosters even to a screen that was built without a container for them.
    if (boosterContainer) boosterContainer->UpdateProcess(type, value);
}

void LevelScene::BlinkBlood() {
    if (blinkBlood && IsFunctionOn("blood_effect")) blinkBlood->StartBlink(kBloodFlashSeconds);
}

void LevelScene::SwitchBanner(bool on) {
    if (m_GameplayBanner) m_GameplayBanner->SetEnabled(on);
}

}  // namespace Tolvane
