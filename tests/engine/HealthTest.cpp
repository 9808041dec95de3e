/*
 * Follows a unit from its first wound to its corpse: the health bar and floating numbers that show
 * the damage, the triggers that run on its death, and the end of the level when a statue or boss
 * has fallen. The tests step the clock to just before and just after a deadline, so both a change
 * that comes early and one that comes late are caught. Results of a battle are observed through
 * the mocked level.
 */
#include "engine/Hosts.hpp"
#include "engine/WorldTest.hpp"
#include "engine/components/HasBody.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/KillTrigger.hpp"
#include "engine/entities/Ghost.hpp"
#include "engine/ui/DamageTextPool.hpp"
#include "engine/ui/HealthBar.hpp"
#include "runtime/json/Json.hpp"
#include "runtime/render/WorldText.hpp"
#include "runtime/rig/Rig.hpp"
#include "runtime/rig/RigData.hpp"

namespace Tolvane::Engine {
namespace {

using testing::ElementsAre;

class HealthTest : public WorldTest {
protected:
    // Lists the texts in the view in tree order. The tests rely on a number that went back to the
    // pool no longer being found here.
    std::vector<std::string> ShownNumbers() const {
        std::vector<std::string> numbers;
        for (const auto* text : view->FindAllInTree<rt::WorldText>()) numbers.push_back(text->text);
        return numbers;
    }

    // Creates a unit with the given trigger and kills it at once; the corpse appears when time
    // runs, so callers have to step the clock afterwards. The template is captured by reference,
    // which holds as long as AddDummy runs the setup before it returns.
    template <typename Trigger>
    void Fell(FactionType side, const rt::Template& corpse = DummyCorpse()) {
        AddDummy(side, {}, [&corpse](rt::Node& node) { node.Add<Trigger>(corpse); }).KillMe();
    }
};

TEST_F(HealthTest, TheBarShowsForTwoSecondsAfterEachChange) {
    auto& health = AddDummy(kAlly).Get<Health>();
    // Healing a unit at full health changes nothing, so it reports false and brings up no bar.
    EXPECT_FALSE(health.GiveHealth(10));
    EXPECT_EQ(view->FindInTree<HealthBar>(), nullptr);

    health.TakeDamage(30);
    RunSeconds(1.5f);
    EXPECT_TRUE(health.GiveHealth(10));
    // Three seconds after the blow but 1.5 after the healing the bar is still up, so the later
    // change restarted its two seconds. It shows 100 - 30 + 10 = 80 of 100.
    RunSeconds(1.5f);
    ASSERT_NE(view->FindInTree<HealthBar>(), nullptr);
    EXPECT_FLOAT_EQ(view->FindInTree<HealthBar>()->GetProgress(), 0.8f);
    RunSeconds(0.6f);
    EXPECT_EQ(view->FindInTree<HealthBar>(), nullptr);

    // Negative damage heals, but not beyond the maximum: 80 + 50 ends at 100.
    health.TakeDamage(-50);
    EXPECT_EQ(health.GetCurrentHealth(), 100);
}

TEST_F(HealthTest, AUnitDiesOnceAndCannotBeHealedBack) {
    auto& health = AddDummy(kAlly).Get<Health>();
    std::string events;
    health.onIncapacitated.Add([&] { events += "down "; });
    health.onTakeDame.Add([&] { events += "hit "; });
    // The fatal blow reports the fall before the hit, so listeners to the hit already see a fallen
    // unit. The blow after it changes nothing: health stays at 100 - 110 = -10, while the value
    // for display stops at 0.
    health.TakeDamage(110);
    EXPECT_FALSE(health.GiveHealth(50));
    health.TakeDamage(10);
    EXPECT_EQ(events, "down hit ");
    EXPECT_EQ(health.GetCurrentHealth(), -10);
    EXPECT_EQ(health.GetValue(), 0);
}

TEST_F(HealthTest, QuickBlowsOnAnEnemyAddUpInOneFloatingNumber) {
    view->AddChild("Numbers").Add<DamageTextPool>().amount = 1;
    // Blows on the player's own side show no number, so the lists below hold those of the enemy
    // alone.
    AddDummy(kAlly).Get<Health>().TakeDamage(5);
    auto& health = AddDummy(kEnemy).Get<Health>();
    // Each blow loses its fraction before it is added: 12 + 7 = 19, although 12.6 + 7.7 is 20.3.
    for (const auto& [blow, shown] : {std::pair{12.6f, "12"}, {7.7f, "19"}, {10.0f, "29"}}) {
        RunSeconds(0.1f);
        health.TakeDamage(blow);
        EXPECT_THAT(ShownNumbers(), ElementsAre(shown));
    }
    // After this pause the blow starts a number of its own while the old one is still fading. The
    // pool was set up with one text, so it has to grow for the second.
    RunSeconds(0.6f);
    health.TakeDamage(4.5f);
    EXPECT_THAT(ShownNumbers(), ElementsAre("29", "4"));
    RunSeconds(1.5f);
    EXPECT_THAT(ShownNumbers(), ElementsAre());
}

// A number goes back to the pool 1.3 s after it first showed, however often it was added to since.
TEST_F(HealthTest, ANumberThatAnotherUnitHasTakenFromThePoolIsNotAddedTo) {
    view->AddChild("Numbers").Add<DamageTextPool>().amount = 1;
    auto& first = AddDummy(kEnemy, {0, 0}).Get<Health>();
    auto& second = AddDummy(kEnemy, {10, 0}).Get<Health>();
    // The pauses add up to 1.35 seconds, just past the life of the number, while the last blow is
    // only 0.15 seconds old.
    for (const float pause : {0.4f, 0.4f, 0.4f, 0.15f}) {
        first.TakeDamage(10);
        RunSeconds(pause);
    }
    ASSERT_THAT(ShownNumbers(), ElementsAre());
    second.TakeDamage(3);
    RunSeconds(0.1f);
    // The last blow on this unit is recent enough to be added to, but its text now belongs to the
    // second unit. Adding to it would turn the "3" into an "8".
    first.TakeDamage(5);
    EXPECT_THAT(ShownNumbers(), ElementsAre("3", "5"));
}

TEST_F(HealthTest, ACorpseLooksLikeTheFallenAndVanishesTwoSecondsAfterItsFall) {
    Entity& unit = AddDummy(kEnemy, {12, 1}, [](rt::Node& node) { node.Add<Dropper>(DummyCorpse()); });
    unit.Get<Move>().FaceToBackward();
    unit.KillMe();
    RunFrames(2);

    const rt::Ref<Ghost> corpse = view->FindInTree<Ghost>();
    ASSERT_TRUE(corpse);
    const auto& animation = corpse->Get<RigAnimation>();
    EXPECT_EQ(animation.GetCurrentAnimation(), ActionAnimation::kDie);
    EXPECT_EQ(animation.GetSkin(), "Enemy0");
    EXPECT_EQ(animation.GetRig().GetNode().scale.x, -1);
    // The corpse lies where the unit was drawn: 12 - 1 = 11 across and 13 / 2 = 6.5 upwards.
    EXPECT_EQ(animation.GetRig().GetNode().GetWorldPosition().XY(), (rt::Vec2{11, 6.5f}));
    RunSeconds(2.8f);
    EXPECT_TRUE(corpse);
    RunSeconds(0.4f);
    EXPECT_FALSE(corpse);
}

TEST_F(HealthTest, AStatueOrAnEnemyBossEndsTheLevelWhenItHasFallen) {
    // Expects no result in the first 0.9 seconds and, if one is given, that result within the next
    // 0.3. The later expectation takes precedence over the one for zero calls; without a result
    // the zero holds throughout. Clearing the mock at the end keeps one case from affecting the
    // next.
    const auto expectResult = [this](std::optional<bool> win) {
        EXPECT_CALL(*level, LevelCompleted).Times(0);
        RunSeconds(0.9f);
        if (win) EXPECT_CALL(*level, LevelCompleted(*win));
        RunSeconds(0.3f);
        testing::Mock::VerifyAndClearExpectations(level);
    };
    Fell<StatueDropper>(kEnemy);
    expectResult(true);
    Fell<StatueDropper>(kAlly);
    expectResult(false);
    Fell<BossDropper>(kEnemy);
    expectResult(true);
    // The fall of an allied boss decides nothing, so the level must go on.
    Fell<BossDropper>(kAlly);
    expectResult(std::nullopt);
}

TEST_F(HealthTest, AFallenStatueLeavesARuinThatStaysDown) {
    Entity& statue = AddDummy(kEnemy, {}, [](rt::Node& node) { node.Add<StatueDropper>(DummyCorpse()); });
    statue.Type = EntityType::kStatue;
    statue.KillMe();
    EXPECT_CALL(*level, LevelCompleted(true));
    RunSeconds(3);

    // The ghost is gone but its rig remains, held at the last moment of the fall, so a ruin must
    // not depend on the ghost to stay in view.
    EXPECT_FALSE(view->FindInTree<Ghost>());
    const rt::Ref<rt::Rig> ruin = view->FindInTree<rt::Rig>();
    ASSERT_TRUE(ruin);
    EXPECT_EQ(ruin->GetAnimation(), "Die");
    EXPECT_FLOAT_EQ(ruin->GetTime(), 1);
}

TEST_F(HealthTest, AFallenBossEndsTheLevelAtOnceAndItsBodyFadesLikeAnyOther) {
    Fell<BossDropper>(kEnemy);
    EXPECT_CALL(*level, LevelCompleted(true));
    RunSeconds(1.2f);
    testing::Mock::VerifyAndClearExpectations(level);

    EXPECT_FALSE(view->FindInTree<Ghost>());
    const rt::Ref<rt::Rig> body = view->FindInTree<rt::Rig>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->GetAnimation(), "Die");
    // 2.8 seconds after the death the body is still there and at 3.2 it is gone, the same times as
    // for an ordinary corpse.
    RunSeconds(1.6f);
    EXPECT_TRUE(body);
    RunSeconds(0.4f);
    EXPECT_FALSE(body);
}

TEST_F(HealthTest, ARuinWithoutADeathAnimationStillEndsTheLevel) {
    // The rig has the skin an enemy needs but no clips, so there is no end of a fall to wait for.
    // The result must come within a few frames, or the battle would not end.
    const auto bare =
        rt::RigData::Read(rt::Json::Parse(R"({"bones": [], "slots": [], "skins": {"Enemy0": {}}, "animations": {}})"));
    Fell<StatueDropper>(kEnemy, {"Ruin", [bare](rt::Node& node) {
                                     node.Add<Ghost>(node.AddChild("Body"));
                                     node.Add<RigAnimation>(node.Add<rt::Rig>(bare));
                                 }});
    EXPECT_CALL(*level, LevelCompleted(true));
    RunFrames(5);
    EXPECT_TRUE(WasLogged("[Ruin] Don't have action: Die"));
}

TEST_F(HealthTest, ABossStatueBringsOnTheBossWhoseDeathStopsThePlayersOrders) {
    struct Screen final : rt::Object, IBattleScreen {
        void OnStatueDestroy() override { blocked = true; }
        bool blocked = false;
    } screen;
    GetHosts().battleScreen = &screen;
    Entity& boss = AddDummy(kEnemy);
    EXPECT_CALL(*level, EnemyAttack);
    // The mock hands out a boss made beforehand, so the test can kill the very unit that the
    // trigger is watching.
    EXPECT_CALL(*level, CreateBoss(kEnemy, "")).WillOnce(testing::Return(&boss));

    Fell<StatueBossDropper>(kEnemy);
    RunSeconds(1.2f);
    EXPECT_FALSE(screen.blocked);
    // The orders are blocked within the call itself, as no frame runs between the kill and the
    // check.
    boss.KillMe();
    EXPECT_TRUE(screen.blocked);
}

}  // namespace
}  // namespace Tolvane::Engine
