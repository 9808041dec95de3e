/*
 * Follows miners through their round in a running level: to a mine, digging, home with the gold,
 * and out of that work when they are hit, thrown, called back or left without gold. A test adds
 * miners to the emptied level of RoleTest, tunes their bag and digging, and then waits on their
 * state or on the purse. A miner has no mine while he is not at work, so a test waits until he has
 * one before it reads from it.
 */
#include "engine/components/Mining.hpp"

#include "battle/RoleTest.hpp"
#include "engine/Hosts.hpp"
#include "engine/components/BeatenComponent.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/Whereabouts.hpp"
#include "engine/entities/Mine.hpp"
#include "engine/entities/Miner.hpp"
#include "engine/manager/DefaultMineManager.hpp"
#include "engine/manager/IControlManager.hpp"
#include "foundation/config/ConfigKey.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "runtime/render/WorldText.hpp"

namespace Tolvane::Engine {
namespace {

class MiningTest : public RoleTest {
protected:
    rt::Ref<Mining> AddMiner(FactionType side = kAlly) const { return Add<Mining>(kMiner, side); }

    bool AwaitState(const Mining& miner, MiningState state) {
        return RunUntil([&] { return miner.State == state; });
    }

    /// Leaves the player's side one mine, with that much gold.
    Mine& KeepOneMine(int gold) const {
        // Mines of both sides are emptied before one allied mine is filled again, so a miner has
        // no other place to turn to. With a gold of 0 the whole level is left without any.
        for (Mine* mine : level->FindEntities<Mine>()) mine->SetMaxGold(0);
        // The list needs a name because find_if returns an iterator into it. At least one mine
        // must belong to the player's side, for the result is dereferenced at once.
        const auto mines = level->FindEntities<Mine>();
        Mine& kept = **std::ranges::find_if(mines, &Mine::IsFromAlly);
        kept.SetMaxGold(gold);
        return kept;
    }
};

TEST_F(MiningTest, BothSidesCarryFullBagsFromTheirOwnMines) {
    for (const FactionType side : {kAlly, kEnemy}) {
        const auto miner = AddMiner(side);
        // A bag of 10 filled 4 at a time takes three digs. The mine loses 3 times 4, which is 12,
        // but the purse gains no more than the bag holds, 10.
        miner->bagGolds = 10;
        miner->goldsEachDig = 4;
        const int purse = Gold(side);
        ASSERT_TRUE(AwaitState(*miner, MiningState::kDigging));
        const Mine& mine = *miner->GetMyMine();
        const int deposit = mine.GetCurrentGold();
        EXPECT_EQ(mine.IsFromAlly, side == kAlly);
        // He faces his mine from whichever side he stands on: forward if he is to its left,
        // backward if to its right.
        EXPECT_EQ(miner->Get<Move>().IsFaceToForward(), miner->GetPosition().x < mine.GetPosition().x);

        ASSERT_TRUE(RunUntil([&] { return Gold(side) > purse; }));
        EXPECT_EQ(Gold(side), purse + 10);
        EXPECT_EQ(mine.GetCurrentGold(), deposit - 12);
        EXPECT_EQ(level->GetNode().FindChild("GoldLabel")->Get<rt::WorldText>().text, "+10");

        ASSERT_TRUE(AwaitState(*miner, MiningState::kDigging));
        EXPECT_EQ(miner->GetMyMine(), &mine);
        // His death must give up his place, or the mine would stay partly taken with nobody at it.
        miner->KillMe();
        EXPECT_EQ(mine.GetMinerCount(), 0);
        RunSeconds(3);
    }
}

TEST_F(MiningTest, TwoMinersShareAMineFromBothSidesAndTheThirdTakesAnother) {
    const std::array miners{AddMiner(), AddMiner(), AddMiner()};
    // Bags this large do not fill during the test, so nobody goes home and frees a place before
    // the third miner has chosen.
    for (const auto& miner : miners) miner->bagGolds = 1000;
    for (const auto& miner : miners) ASSERT_TRUE(AwaitState(*miner, MiningState::kDigging));

    const Mine& shared = *miners[0]->GetMyMine();
    EXPECT_EQ(miners[1]->GetMyMine(), &shared);
    EXPECT_NE(miners[2]->GetMyMine(), &shared);
    // The first to come takes the left side of the mine and the second the right.
    EXPECT_LT(miners[0]->GetPosition().x, shared.GetPosition().x);
    EXPECT_GT(miners[1]->GetPosition().x, shared.GetPosition().x);
}

TEST_F(MiningTest, TheSecondPlayerOfADuelMinesAtTheOtherEndAndTiesGoToTheLeft) {
    struct SecondPlayer final : rt::Object, IDuelView {
        PlayerID GetPlayerId() override { return PlayerID::kPlayer2; }
    } duel;
    GetHosts().duelView = duel;

    // He is spawned on the player's side, so it is the duel view alone that sends him to mines
    // that are not IsFromAlly.
    Entity& miner = Spawn(kMiner);
    std::vector<Mine*> farMines;
    for (Mine* mine : level->FindEntities<Mine>()) {
        if (!mine->IsFromAlly) farMines.push_back(mine);
    }
    // With the level and the miner at the origin, mines at 30 and -30 are equally far. The left
    // one is second in farMines, so the expected mine is not simply the first of the two.
    level->GetNode().position = miner.GetNode().position = {};
    farMines[0]->GetNode().position = {30, 0};
    farMines[1]->GetNode().position = {-30, 0};
    EXPECT_EQ(DefaultMineManager(*level->entityManager).GetAvailableMine(miner), farMines[1]);
}

TEST_F(MiningTest, AMinerWhoseMateDiesWhileHeCrossesTheMineStillStopsAtIt) {
    const auto first = AddMiner();
    const auto second = AddMiner();
    RunFrames();
    const float mine = second->GetMyMine()->GetPosition().x;
    // The second miner digs on the far side, so he is beyond the mine's centre when his mate's
    // death frees the near side. He has 1.5 seconds to start digging all the same.
    ASSERT_TRUE(RunUntil([&] { return second->GetPosition().x > mine; }));
    first->KillMe();
    EXPECT_TRUE(RunUntil([&] { return second->State == MiningState::kDigging; }, 1.5f));
}

TEST_F(MiningTest, TheLastGoldIsBroughtHomeAndThenTheMinerFollowsOrders) {
    const Mine& mine = KeepOneMine(3);
    const int purse = Gold();
    const auto miner = AddMiner();
    ASSERT_TRUE(RunUntil([&] { return miner->GetIsChangedToSoldier(); }));
    EXPECT_EQ(Gold(), purse + 3);
    EXPECT_EQ(mine.Gold->scale, rt::Vec2());

    const auto& move = miner->Get<Move>();
    EXPECT_TRUE(RunUntil([&] { return move.IsAt(miner->Get<Miner>().DefensePosition.XY()); }));
    // Retreat and attack orders now work on him as on a soldier: he waits behind the base, then
    // crosses the field and hurts the enemy's statue, hence the longer limit of 60.
    level->Retreat();
    RunSeconds(20);
    EXPECT_TRUE(move.IsStanding() && miner->GetEntity().isBehindBase());
    level->Attack();
    EXPECT_TRUE(RunUntil([&] { return DamageOf(*level->EnemyStatue) > 0; }, 60));
}

TEST_F(MiningTest, WithoutItsSwitchesAMinerNeitherRagesNorChanges) {
    // An empty object leaves the behavior switches unset. The level has no gold and he is hit, the
    // two events that turn a miner into a soldier or enrage him in the other tests.
    Resolve<ConfigManager>().SetDefaultString(ConfigKey::BehaviorConfig, "{}");
    Mine& mine = KeepOneMine(0);
    const auto miner = AddMiner();
    RunSeconds(1);
    Hurt(miner->GetEntity(), 1);
    EXPECT_FALSE(miner->GetIsRage() || miner->GetIsChangedToSoldier());
    // Going back to dig once there is gold shows that he stayed a miner all along.
    mine.SetMaxGold(100);
    EXPECT_TRUE(AwaitState(*miner, MiningState::kDigging));
}

TEST_F(MiningTest, AMinerWhoIsHitFightsBackAndThenReturnsToWork) {
    const auto miner = AddMiner();
    ASSERT_TRUE(AwaitState(*miner, MiningState::kDigging));
    // The raider stands 3.5 across the field, so the fight draws the miner away from his mine. The
    // distance checked at the end then proves that he walked back and does not dig where he
    // fought.
    const auto raider = AddTarget(kEnemy, miner->GetPosition() + rt::Vec3(1, 3.5f));
    Hurt(miner->GetEntity(), 1);
    EXPECT_EQ(miner->GetMyMine(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return DamageOf(*raider) > 0; }, 5));

    raider->KillMe();
    ASSERT_TRUE(RunUntil([&] { return miner->State == MiningState::kDigging; }, 4));
    EXPECT_FALSE(miner->GetIsRage());
    EXPECT_LT((miner->GetPosition() - miner->GetMyMine()->GetPosition()).XY().Length(), 1.3f);
}

TEST_F(MiningTest, ARetreatingMinerPaysInOnTheWayAndDoesNotRage) {
    const auto miner = AddMiner();
    ASSERT_TRUE(RunUntil([&] { return miner->currentGolds > 0; }));
    // The bag is only partly full, and exactly that part must be paid in. It is added up before
    // the order, while he still carries it.
    const int expected = Gold() + miner->currentGolds;
    level->Retreat();
    RunFrames();
    Hurt(miner->GetEntity(), 1);
    EXPECT_FALSE(miner->GetIsRage());
    EXPECT_NE(miner->GetMyMine(), nullptr);

    RunSeconds(10);
    EXPECT_EQ(Gold(), expected);
    level->Defense();
    EXPECT_TRUE(AwaitState(*miner, MiningState::kDigging));
}

TEST_F(MiningTest, AMinerWhoRetreatsIntoTheRearAreaStopsAndCallsTheBowmenTwice) {
    const auto miner = AddMiner();
    ASSERT_TRUE(AwaitState(*miner, MiningState::kDigging));
    const auto& whereabouts = miner->Get<Whereabouts>();
    auto& bypass = level->entityManager->LevelCallback.ByPassTheBaseWhenRetreat;
    std::vector<bool> stoodInRear;
    // The handler in place is copied into passOn before it is replaced, so the level still gets
    // each call. Capturing bypass by reference instead would make the new handler call itself
    // without end.
    bypass = [&stoodInRear, &whereabouts, passOn = bypass](Entity& unit, FactionType side) {
        if (whereabouts.touchesRearArea) stoodInRear.push_back(whereabouts.Get<Move>().IsStanding());
        passOn(unit, side);
    };

    level->Retreat();
    ASSERT_TRUE(RunUntil([&] { return whereabouts.touchesRearArea; }));
    // Both calls must find him already standing, and two seconds later there must be no third.
    EXPECT_THAT(stoodInRear, testing::ElementsAre(true, true));
    RunSeconds(2);
    EXPECT_TRUE(miner->Get<Move>().IsStanding());
    EXPECT_EQ(stoodInRear.size(), 2u);
}

// Reaching the rear area stops a miner who walks, but not one who flies there from a throw: he flies as far as one
// thrown the same way in the open field.
TEST_F(MiningTest, AMinerThrownIntoTheRearAreaFliesAsFarAsInTheOpen) {
    const auto flight = [this](float from) {
        const auto miner = AddMiner(kAlly);
        miner->GetNode().position = {from, 2, 2};
        RunFrames();
        miner->Get<BeatenComponent>().Thrown({from - 4, 2, 0});
        EXPECT_TRUE(RunUntil([&] { return !miner->Get<Move>().IsThrown(); }));
        const float flown = from - miner->GetPosition().x;
        const bool endsInRearArea = miner->Get<Whereabouts>().touchesRearArea;
        miner->KillMe();
        RunFrames();
        return std::pair{flown, endsInRearArea};
    };
    // The start at 22 ends outside the rear area and the start at 10 inside it. Both are asserted
    // first, since the comparison means nothing if the two flights end in the same kind of place.
    const auto [inTheOpen, openEndsInRearArea] = flight(22);
    const auto [intoTheRear, rearEndsInRearArea] = flight(10);
    ASSERT_FALSE(openEndsInRearArea);
    ASSERT_TRUE(rearEndsInRearArea);
    EXPECT_NEAR(intoTheRear, inTheOpen, 0.2f);
}

TEST_F(MiningTest, TheBoosterMultipliesTheDiggingWhileItLasts) {
    const auto miner = AddMiner();
    miner->bagGolds = 1000;
    miner->goldsEachDig = 1;
    // Digs fall at 0.99, 1.98, 2.97 and 3.96 seconds, so 4.1 seconds hold four. Boosted by 3 they
    // bring 12, and the four in the next 4 seconds, the last at 7.92, bring 1 each, which makes
    // 16. A time of exactly 1 would put digs close to the moments of reading.
    miner->timeForEachDig = 0.99f;
    ASSERT_TRUE(AwaitState(*miner, MiningState::kDigging));

    IControlManager& control = level->entityManager->ControlOf(kAlly);
    control.EnableBooster(kMiner, IDBooster::kSpeedDig, 3);
    RunSeconds(4.1f);
    EXPECT_EQ(miner->currentGolds, 12);
    control.DisableBooster(kMiner, IDBooster::kSpeedDig);
    RunSeconds(4);
    EXPECT_EQ(miner->currentGolds, 16);
}

}  // namespace
}  // namespace Tolvane::Engine
