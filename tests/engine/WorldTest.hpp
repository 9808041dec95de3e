#pragma once

#include <gmock/gmock.h>

#include "engine/components/Move.hpp"
#include "engine/components/RigAnimation.hpp"
#include "engine/components/Updater.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/manager/ILevelManager.hpp"
#include "runtime/scene/Template.hpp"
#include "support/FoundationTest.hpp"

namespace Tolvane::Engine {

/// A level without any flow of its own. Only what the world and its entities tell a level can be expected.
class FakeLevel : public ILevelManager {
public:
    MOCK_METHOD(void, LevelCompleted, (bool), (override));
    MOCK_METHOD(void, EnemyAttack, (), (override));
    MOCK_METHOD(Entity*, CreateBoss, (FactionType, const std::string&), (override));
    MOCK_METHOD(Entity*, CreateInstantNewSoldier,
                (EntityType, FactionType, const std::string&, std::optional<rt::Vec3>, bool), (override));

    int GetCurrentLevel() const override { return 1; }
    const EnemyStrategy& GetEnemyStrategy(int) const override { throw std::logic_error("This level has no enemy"); }
    MatchPoint GetMatchPoint() const override { return {}; }
    void SetEnemyPopulation() override {}
    int GetEnemyCurrentPopulation() const override { return 0; }
    bool GetEnemyPosition() const override { return false; }
    bool GetFormation() const override { return false; }
    void SetFormation(bool) override {}
    void SetEnemyPosition(bool) override {}
    bool GetAttackState() const override { return false; }
    void SetAttackState(bool) override {}
    PopulationCount GetPopulationCount() const override { return {}; }
    float GetStatuePercentHealth(FactionType) const override { return 1; }
    void UpdateProcess() override {}
    bool IsFullOfSoldier() const override { return false; }
    bool CreateNewEnemy(EntityType) override { return false; }
    Entity* CreateInstantNewSoldier(EntityType, FactionType, const std::string&, bool, std::optional<rt::Vec3>,
                                    bool) override {
        return nullptr;
    }
    void ShowReinforcementsDialog() override {}
    void CreateReinforcement(EntityType, float) override {}
    void CreateEnemyDefenseMode(EntityType, float) override {}
    void RemoveEnemy(EntityType) override {}
    void EnemyRetreat() override {}
    void EnemyDefense() override {}
    void GiveStatueHealth(FactionType, int) override {}
    void BlinkBlood() override {}
};

/// A battle world that steps once in every frame, with no level around it, and dummies that have no will of their own.
class WorldTest : public FoundationTest {
protected:
    static constexpr FactionType kAlly = FactionType::kAlly;
    static constexpr FactionType kEnemy = FactionType::kEnemy;

    WorldTest();
    ~WorldTest() override;

    /// A swordsman's body with 100 health, blows of 10, speed 2 and range 5, which dies when its health is gone.
    Entity& AddDummy(FactionType side, rt::Vec3 position = {}, const rt::Builder& extra = {});

    /// A `T` with an updater and nothing else, added to the world.
    template <typename T>
    T& AddMarker() {
        T& entity = view->AddChild("Marker",
                                   [](rt::Node& node) {
                                       node.Add<T>();
                                       node.Add<Updater>();
                                   })
                        .template Get<T>();
        world->AddEntity(entity);
        return entity;
    }

    /// Has every skin, and Idle, Walk, Attack2 (a hit half way), Thrown and Die, which last a second each.
    static rt::Rig& AddDummyRig(rt::Node& node);
    static rt::Template DummyCorpse();

    rt::Ref<rt::Node> view;
    std::unique_ptr<IEntityManager> world;
    testing::NiceMock<FakeLevel>* level = nullptr;
};

}  // namespace Tolvane::Engine
