/*
 * Checks who decides what when two players fight a duel: allies are this player's own units,
 * enemies the opponent's. The fixture presents itself as the duel's view before units are made,
 * and Join gives each unit a Reporter that records what it would send to the other player. The
 * tests then compare those records with what really happened to the units here, and feed in the
 * opponent's actions by calling the methods that replay them.
 */
#include "battle/RoleTest.hpp"
#include "engine/Hosts.hpp"
#include "engine/components/DuelLink.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/entities/Markers.hpp"
#include "engine/entities/UnitTemplates.hpp"
#include "engine/entities/Wizard.hpp"
#include "runtime/scene/Scenes.hpp"

namespace Tolvane::Engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what its entity reports.
class Reporter final : public rt::Component, public IEntityPvp {
public:
    // Kept in the order of sending, which the tests for archers and for blows depend on.
    std::vector<std::string> sent;

    const std::string& GetEntityID() const override { return GetNode().name; }
    void SendAnimation(ActionAnimation animation) override { sent.emplace_back(rt::EnumName(animation)); }
    // The id comes from the opponent's GetEntityID, here the name of its node, so a fight with a
    // swordsman reads "fight Sword".
    void SendFightInformation(const std::string& id, ActionAnimation) override { sent.push_back("fight " + id); }
    void SendTakeDame(float) override { sent.emplace_back("damage"); }
    void SendDie() override { sent.emplace_back("die"); }
    void SendStopFighting() override { sent.emplace_back("stop"); }
    void SendSpawnInformation() override { sent.emplace_back("summon"); }
};

class DuelRolesTest : public RoleTest, public rt::Object, public IDuelView {
protected:
    // Has to come before the first Join, so that units find a duel in progress when they are
    // built.
    DuelRolesTest() { GetHosts().duelView = this; }

    PlayerID GetPlayerId() override { return PlayerID::kPlayer1; }

    template <typename T = Soldier>
    rt::Ref<T> Join(EntityType type, FactionType side, std::optional<rt::Vec3> position) const {
        const auto unit = Add<T>(type, side, position);
        // The Reporter joins a finished unit, so the record starts empty and grows from here on.
        // The word "template" is needed because the type of unit depends on T.
        unit->GetNode().template Add<Reporter>();
        return unit;
    }

    // Returns the live list, not a copy: it keeps growing as time runs. The unit must have been
    // given a Reporter.
    static std::vector<std::string>& Sent(const Entity& unit) { return unit.Get<Reporter>().sent; }
};

TEST_F(DuelRolesTest, ABlowIsReportedAndCountsAtOnceOnlyOnTheOpponentsUnits) {
    for (const EntityType type : {kSword, kMiner}) {
        // Join<Entity> rather than the default Soldier lets one body serve swordsmen and miners
        // alike.
        const auto own = Join<Entity>(type, kAlly, rt::Vec3(20, 2));
        const auto theirs = Join<Entity>(type, kEnemy, rt::Vec3(50, 2));
        Hurt(*own, 10);
        Hurt(*theirs, 10);
        EXPECT_EQ(DamageOf(*own), 0);
        EXPECT_EQ(DamageOf(*theirs), 10);

        // The blow to the own unit was only reported; damage counts for it when it arrives this
        // way. It is not reported a second time, hence a single "damage" before "die".
        own->Get<DamageReceiver>().TakeDameFromServer(1e6f);
        EXPECT_FALSE(own->IsAlive);
        EXPECT_THAT(Sent(*own), ElementsAre("damage", "die"));
        EXPECT_THAT(Sent(*theirs), ElementsAre("damage"));
    }
}

TEST_F(DuelRolesTest, OwnUnitsReportTheirFightsWhileTheOpponentsDecideNothing) {
    const auto theirs = Join(kSword, kEnemy, rt::Vec3(30, 2));
    const auto own = Join(kSword, kAlly, rt::Vec3(26, 2));
    RunSeconds(6);
    EXPECT_THAT(Sent(*own), testing::IsSupersetOf({"Run", "fight Sword"}));
    // Each holds for an empty list as well, so the list is also required to have something in it.
    EXPECT_THAT(Sent(*theirs), testing::AllOf(testing::Not(IsEmpty()), testing::Each("damage")));
    EXPECT_EQ(theirs->GetPosition().XY(), rt::Vec2(30, 2)) << "nobody is thrown in a duel";
}

TEST_F(DuelRolesTest, AStatueBuiltTogetherWithTheDuelsLevelTakesPartInIt) {
    struct View final : rt::Component, IDuelView {
        void OnWake() override { GetHosts().duelView = this; }
        PlayerID GetPlayerId() override { return PlayerID::kPlayer1; }
    };
    // Withdraws the view set by the fixture. Otherwise the statue would find that one, and the
    // test would pass even if the view built beside it came too late.
    GetHosts().duelView = nullptr;
    const rt::Node& duel = rt::SceneRoot().AddChild("Duel", [](rt::Node& node) {
        node.Add<View>();
        BuildStatue(node.AddChild("Statue"), kAlly);
    });
    EXPECT_TRUE(duel.FindChild("Statue")->Get<DuelLink>().IsPvP());
}

TEST_F(DuelRolesTest, AnArcherReportsThatHeSlowsAndStandsBeforeEachShot) {
    Join(kSword, kEnemy, rt::Vec3(30, 2));
    const auto archer = Join(kArcher, kAlly, rt::Vec3(26, 2));
    // The emptiness check comes first because back() must not be called on an empty vector. The
    // wait ends with the first shot, so the last entries are what led up to it.
    ASSERT_TRUE(RunUntil([&] { return !Sent(*archer).empty() && Sent(*archer).back() == "fight Sword"; }));
    // The parentheses matter: braces would make a vector of two iterators instead of copying the
    // three strings between them.
    const std::vector lastThree(Sent(*archer).end() - 3, Sent(*archer).end());
    EXPECT_THAT(lastThree, ElementsAre("Move_slowly", "Idle", "fight Sword"));
}

TEST_F(DuelRolesTest, ReplayedAttacksAreSeenButDoNoHarm) {
    const auto own = AddTarget(kAlly, {27, 2});
    // AddTarget does not go through Join, so the target needs its Reporter added by hand.
    own->GetNode().Add<Reporter>();
    // The archer comes last, so that the check for arrows at the end follows directly on his being
    // told to stop.
    for (const EntityType type : {kSword, kSpear, kMinion, kGiant, kWizard, kArcher}) {
        const auto theirs = Join(type, kEnemy, rt::Vec3(30, 2));
        const ActionAnimation swing = type == kGiant   ? ActionAnimation::kAttack1
                                      : type == kSpear ? ActionAnimation::kStab
                                                       : ActionAnimation::kSlash;
        theirs->FightFromInformation(*own, swing);
        EXPECT_NE(AnimationOf(*theirs), ActionAnimation::kNone) << rt::EnumName(type);
        RunSeconds(3);
        theirs->StopFighting();
    }
    EXPECT_THAT(Sent(*own), testing::Not(Contains("damage")));
    // Gives arrows already in the air time to go before the next four seconds are watched for new
    // ones.
    RunSeconds(4);
    EXPECT_FALSE(RunUntil([&] { return !level->FindEntities<Arrow>().empty(); }, 4)) << "the bow was told to stop";
}

TEST_F(DuelRolesTest, OnlyTheOwnWizardsSummonsAreMadeHere) {
    const auto own = Join<Wizard>(kWizard, kAlly, std::nullopt);
    const auto theirs = Join<Wizard>(kWizard, kEnemy, rt::Vec3(50, 2));
    theirs->OnSpawnFromServer();
    // Twice the own wizard's delay leaves room for a summons to fall due. The opponent's wizard
    // has stood there as long and was told to summon besides, yet must have made no minion.
    EXPECT_TRUE(RunUntil([&] { return !Units(kMinion).empty(); }, 2.0f * static_cast<float>(own->DelayForMininon)));
    EXPECT_THAT(Sent(*own), Contains("summon"));
    EXPECT_THAT(Units(kMinion, kEnemy), IsEmpty());
}

}  // namespace
}  // namespace Tolvane::Engine
