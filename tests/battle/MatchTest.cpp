/*
 * Puts a real level under a test's control and gives the test handles on its purses, living units,
 * results and enemy order. StartLevel drops the level before, picks the template for the mode,
 * hands over the fake buttons and callbacks and has the Update phase step the level, so a match
 * advances as frames run. The handles read through level and need StartLevel first.
 */
#include "battle/MatchTest.hpp"

#include "battle/level/LevelTemplates.hpp"
#include "engine/components/CreatingBonus.hpp"
#include "engine/manager/IControlManager.hpp"
#include "engine/manager/IGoldManager.hpp"
#include "engine/strategy/level/LevelModeConfig.hpp"
#include "foundation/config/ConfigKey.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "runtime/json/Json.hpp"
#include "runtime/scene/Scenes.hpp"

using namespace Tolvane;

void MatchTest::RegisterContent() {
    RegisterLevelTemplates();
    ProvidePrefabs(ListLevelTemplates);
}

void MatchTest::Restart(std::uint64_t seed) {
    options.seed = seed;
    RestartServices();
    RegisterContent();
}

void MatchTest::StartLevel(int number) {
    if (level) level->GetNode().Destroy();
    RunFrames();

    const auto& prefabs = Resolve<PrefabManager>();
    const LevelMode mode = Engine::LevelModeConfig::Load().GetLevelMode(number);
    // The mode's number is the index, so the order here must be that of LevelMode; at throws for a
    // number beyond the three.
    const std::array templates{&prefabs.LevelNormal, &prefabs.LevelDefense, &prefabs.LevelBoss};
    level = rt::Instantiate<LevelView>(*templates.at(static_cast<std::size_t>(mode)));
    level->GetNode().position = {-9.2f, 2.5f};

    std::vector<ICreateButton*> createButtons;
    createButtons.reserve(buttons.size());
    for (FakeButton& button : buttons) createButtons.push_back(&button);
    auto& bonus = Engine::CreatingBonus::AddTo(rt::SceneRoot().AddChild("Bonus"));
    results.clear();
    scene.OnLevelCompleted = [this](bool win) { results.push_back(win); };
    scene.GoldCallback = [this](int gold) { shownGold = gold; };

    level->Initialize(number, mode, createButtons, &bonus, scene, {});
    // The handler keeps its own reference, so it steps the level it was made for even after level
    // is assigned another.
    rt::OnPhase(rt::Phase::Update).Add(*level, [view = level] { view->Step(rt::GetClock().Delta()); });
}

void MatchTest::SetStrategy(std::string_view json) {
    rt::Json levels = rt::Json::Array();
    // Entries 1 to 120 are alike, so a test may start level 3 or level 30 and face the same
    // strategy.
    for (int number = 1; number <= 120; ++number) levels.Add(rt::Json::Parse(json));
    SetConfig(ConfigKey::EnemyStratergy, "levels", levels);
}

int& MatchTest::Gold(FactionType side) const { return level->entityManager->GoldManager->GoldOf(side); }

Engine::Entity& MatchTest::Spawn(EntityType type, FactionType side, std::optional<rt::Vec3> position) const {
    return *rt::Ref<Engine::Entity>(level->CreateInstantNewEntity(type, side, "", position));
}

std::vector<Engine::Entity*> MatchTest::Units(EntityType type, FactionType side) const {
    std::vector<Engine::Entity*> units;
    for (const auto* faction : level->FindComponents<Engine::FactionComponent>()) {
        Engine::Entity& entity = faction->GetEntity();
        if (entity.IsAlive && entity.Type == type && faction->GetFaction() == side) units.push_back(&entity);
    }
    return units;
}

ControlCommand MatchTest::EnemyOrder() const { return level->entityManager->EnemyControlManager->Command; }
