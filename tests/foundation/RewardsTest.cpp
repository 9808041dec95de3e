/*
 * Exercises the rewards that depend on time or on results: free ads, bonuses, the starter pack,
 * difficulty chains, the hourly gifts and the star track. Time passes only through skips of the
 * wall clock, forwards and backwards, after which a service is asked again or restarted. Several
 * of the calls that look like questions also renew or reset what they ask about, so the order of
 * calls is part of each test. Other tests plant damaged records and check which parts survive and
 * whether a copy is kept.
 */
#include <gmock/gmock.h>

#include "foundation/config/ConfigManager.hpp"
#include "foundation/rewards/BonusManager.hpp"
#include "foundation/rewards/BoosterPackDataManager.hpp"
#include "foundation/rewards/FreeDataManager.hpp"
#include "foundation/rewards/GameDifficultManager.hpp"
#include "foundation/rewards/HourlyDataManager.hpp"
#include "foundation/rewards/VipDataManager.hpp"
#include "runtime/storage/Preferences.hpp"
#include "support/FoundationTest.hpp"
#include "support/FullDisk.hpp"
#include "support/TimeZone.hpp"

namespace Tolvane {
namespace {

using RewardsTest = FoundationTest;
using State = HourlyRewardSaveData::State;

// SkipWallClock counts in seconds.
constexpr double kHour = 3600;

// Reads the plain store. The hourly track is kept in the enciphered one, so its tests read that
// store directly.
std::string Saved(std::string_view key) { return rt::Preferences::Plain().GetString(key); }

TEST_F(RewardsTest, RecordsKeepTheirShapeAndOlderKeysGo) {
    int notices = 0;
    Resolve<FreeDataManager>().SetOnFreeCoinsAdsChanged([&] { ++notices; });
    // The second call sets the same count again and must not notify, which leaves a single notice.
    for (const int count : {2, 2}) Resolve<FreeDataManager>().SetFreeCoinsAds(count);
    EXPECT_EQ(notices, 1);
    Resolve<BonusManager>().SetBonusMiner(10);
    Resolve<BoosterPackDataManager>().SetBoughtFirst(true);
    // These two keys are no longer in use, and the services remove them when they start.
    rt::Preferences::Plain().SetInt("start_pack_bought", 1);
    rt::Preferences::Plain().SetString("hourly_gift_saved", "[]");

    RestartServices();
    // No skip lies between the first start and this reading, so the moments saved back then are
    // expected to equal it. The restart must not have changed them either.
    const std::string now = '"' + rt::DateTime::Now().ToPackedText() + '"';
    EXPECT_EQ(Saved("bonus_manager"), R"({"BonusDamage":0,"BonusGiant":0,"BonusHealer":0,"BonusSwordman":0,)"
                                      R"("BonusSpearman":0,"BonusMiner":10})");
    EXPECT_EQ(Saved("booster_pack_manager"),
              R"({"startTime":)" + now + R"(,"boughtFirst":true,"boughtSecond":false,"expired":false})");
    EXPECT_EQ(Saved("free_manager"), R"({"FreeGemsAds":0,"LastGemsAdsResetTime":)" + now +
                                         R"(,"FreeCoinsAds":2,"LastCoinsAdsResetTime":)" + now + "}");
    EXPECT_FALSE(rt::Preferences::Plain().Has("start_pack_bought"));
    EXPECT_FALSE(rt::Preferences::Plain().Has("hourly_gift_saved"));
}

TEST_F(RewardsTest, TheStarterPackComesBackUntilItIsBought) {
    auto& offer = Resolve<BoosterPackDataManager>();
    const std::string firstStart = offer.GetStartTime();
    // The window lasts 48 hours, and its last moment still belongs to it. One second later
    // HasBoughtOrExpired does not report an expired offer but begins a new window, which shows in
    // the start time.
    rt::GetClock().SkipWallClock(48 * kHour);
    EXPECT_FALSE(offer.HasBoughtOrExpired());
    EXPECT_EQ(offer.GetStartTime(), firstStart);
    rt::GetClock().SkipWallClock(1);
    EXPECT_FALSE(offer.HasBoughtOrExpired());
    EXPECT_EQ(offer.GetStartTime(), rt::DateTime::Now().ToPackedText());

    // A window started while the clock ran ahead: within its length it stays, years ahead it starts again.
    const std::string dayAhead = (rt::DateTime::Now() + rt::TimeSpan::FromHours(24)).ToPackedText();
    offer.SetStartTime(dayAhead);
    EXPECT_FALSE(offer.HasBoughtOrExpired());
    EXPECT_EQ(offer.GetStartTime(), dayAhead);
    // A start that lies further ahead than the window is long cannot be a real one. Without the
    // new start the offer would stay open for some 70 years.
    offer.SetStartTime((rt::DateTime::Now() + rt::TimeSpan::FromHours(70 * 365 * 24)).ToPackedText());
    EXPECT_FALSE(offer.HasBoughtOrExpired());
    EXPECT_EQ(offer.GetStartTime(), rt::DateTime::Now().ToPackedText());

    // Buying the first pack does not end the offer while there is a second one. Once the
    // configuration turns the second off, the first alone is enough.
    offer.SetBoughtFirst(true);
    EXPECT_FALSE(offer.HasBoughtOrExpired());
    SetConfig(ConfigKey::OptionConfig, "second_booster_pack", 0);
    EXPECT_TRUE(offer.HasBoughtOrExpired());
}

TEST_F(RewardsTest, ChainsTuneTheEnemy) {
    auto& difficulty = Resolve<GameDifficultManager>();
    // The factor after each win in a row: the first two change nothing, the third gives 1.2, the
    // fourth 1.3, and from the fifth on it stays at 1.4.
    for (const float factor : {1.0f, 1.0f, 1.2f, 1.3f, 1.4f, 1.4f}) {
        difficulty.OnVictory();
        EXPECT_EQ(difficulty.GetEnemyPowerBooster(), factor);
    }
    // One defeat ends the chain of wins, so the factor drops from 1.4 straight to 0.8 and not one
    // step at a time. From the second defeat on it is 0.5, and the enemy may no longer attack.
    for (const float factor : {0.8f, 0.5f, 0.5f}) {
        difficulty.OnDefeated();
        EXPECT_EQ(difficulty.GetEnemyPowerBooster(), factor);
        EXPECT_EQ(difficulty.CanEnemyAttack(), factor == 0.8f);
    }
    EXPECT_EQ(Saved("difficult_save"), R"({"winChain":0,"loseChain":3})");
    RestartServices();
    EXPECT_EQ(Resolve<GameDifficultManager>().GetLoseChain(), 3);
}

TEST_F(RewardsTest, TheHourlyTrackRenewsReadyInOneCall) {
    auto& gifts = Resolve<HourlyDataManager>();
    gifts.GetDataFromSaved();
    for (const HourlyRewardInfo& gift : gifts.GetRewardInfos()) {
        // Something has to be ready before each claim, so claiming one gift must make the next one
        // ready without a wait.
        EXPECT_TRUE(gifts.HasReadyReward());
        gifts.Claim(gift.index);
    }
    // Claim alone does not stand in for this call: the state is loaded again below, and the claims
    // have to be in the record by then.
    gifts.SaveCurrentSaveData();

    // Exactly 8 hours is still within the period. The minute added below takes it past the end.
    rt::GetClock().SkipWallClock(8 * kHour);
    gifts.GetDataFromSaved();
    EXPECT_FALSE(gifts.HasReadyReward());

    rt::GetClock().SkipWallClock(60);
    // This single call has to renew the track and load the renewed state. If it only renewed, the
    // first gift would still read as claimed until the next call.
    gifts.GetDataFromSaved();
    EXPECT_EQ(gifts.rewardSaveDatas[0].state, State::kReady);
    EXPECT_EQ(gifts.rewardSaveDatas[1].state, State::kNotReady);
    // The first gift is ready, saved as state 0, and has no wait behind it, so its start is the
    // earliest date there is.
    EXPECT_THAT(gifts.GetSaveDataKey(), testing::StartsWith(R"([{"state":0,"startTime":"0001-01-01T00:00:00",)"));
}

TEST_F(RewardsTest, TheHourlyTrackRenewsAfterTheClockWasPutBackPastItsPeriod) {
    auto& gifts = Resolve<HourlyDataManager>();
    gifts.GetDataFromSaved();
    for (const HourlyRewardInfo& gift : gifts.GetRewardInfos()) gifts.Claim(gift.index);
    gifts.SaveCurrentSaveData();

    // An hour back is within the period: the claimed track stays.
    rt::GetClock().SkipWallClock(-1 * kHour);
    gifts.GetDataFromSaved();
    EXPECT_FALSE(gifts.HasReadyReward());

    // A renewal saved while the clock ran years ahead does not hold the track back once the clock is put right.
    rt::GetClock().SkipWallClock(-70 * 365 * 24 * kHour);
    gifts.GetDataFromSaved();
    // Loading a second time must not undo the renewal or start another one.
    gifts.GetDataFromSaved();
    EXPECT_TRUE(gifts.HasReadyReward());
    EXPECT_EQ(gifts.GetLastResetTimeKey(), rt::DateTime::Now().ToPackedText());
}

TEST_F(RewardsTest, UnreadableChainsThatCannotBeCopiedAreNotSavedOver) {
    constexpr std::string_view kBroken = R"({"winChain":)";
    rt::Preferences::Plain().SetString("difficult_save", kBroken);
    auto& difficulty = Resolve<GameDifficultManager>();
    {
        // While this object lives, writes to the disk fail, so the unreadable text cannot be
        // copied aside when Initialize meets it.
        const FullDisk full;
        difficulty.Initialize();
        // The win counts in memory, but saving it would destroy the only copy of the old text.
        difficulty.OnVictory();
    }
    EXPECT_EQ(difficulty.GetWinChain(), 1);
    // The next write that the disk takes would also take one that was waiting.
    rt::Preferences::Plain().SetInt("another", 1);
    EXPECT_EQ(rt::Preferences::Plain().GetString("difficult_save"), kBroken);

    // With room on the disk, the copy succeeds and the chains start from zero again. The win
    // counted before is dropped, so the next one is saved as 1 and not as 2.
    difficulty.Initialize();
    EXPECT_THAT(rt::Preferences::GetKeptFiles(), testing::Not(testing::IsEmpty()));
    difficulty.OnVictory();
    EXPECT_EQ(rt::Preferences::Plain().GetString("difficult_save"), R"({"winChain":1,"loseChain":0})");
}

TEST_F(RewardsTest, AnUnreadableHourlyTrackStartsAfreshFromNow) {
    // The outer record is valid JSON, but both of its texts are not: the list of gifts is broken
    // off and the moment is no date. The list is JSON kept inside a string, which is why its
    // quotes appear with backslashes in the check below.
    rt::Preferences::Enciphered().SetString("hourly_manager",
                                            R"({"saveDataKey":"[{broken","lastResetTimeKey":"soon"})");
    RestartServices();
    const std::string now = rt::DateTime::Now().ToPackedText();
    auto& gifts = Resolve<HourlyDataManager>();
    EXPECT_EQ(gifts.GetLastResetTimeKey(), now);
    gifts.GetDataFromSaved();
    EXPECT_EQ(gifts.rewardSaveDatas[0].state, State::kReady);
    EXPECT_EQ(gifts.rewardSaveDatas[1].state, State::kNotReady);
    EXPECT_THAT(rt::Preferences::Enciphered().GetString("hourly_manager"),
                testing::AllOf(testing::HasSubstr(R"([{\"state\":0,)"), testing::HasSubstr('"' + now + '"')));
}

TEST_F(RewardsTest, AGiftsWaitFollowsTheWallClockAcrossARestartInAnotherZone) {
    // After the first gift is claimed, the next one becomes ready 60 minutes later.
    SetConfig(ConfigKey::FunctionConfig, "hourly_gift_delay_minute", 60);
    Resolve<HourlyDataManager>().GetDataFromSaved();
    Resolve<HourlyDataManager>().Claim(0);
    Resolve<HourlyDataManager>().SaveCurrentSaveData();

    // In this notation the sign is reversed, so the zone lies 11 hours ahead of UTC. A saved
    // moment that was read as local time would now be off by hours and the wait would end at the
    // wrong time.
    const TimeZone zone("AAA-11");
    RestartServices();
    auto& gifts = Resolve<HourlyDataManager>();
    // Back and forth within the renewal period, which a clock set back further renews.
    for (const double hours : {-7.0, 7.9}) {
        rt::GetClock().SkipWallClock(hours * kHour);
        gifts.GetDataFromSaved();
        EXPECT_EQ(gifts.rewardSaveDatas[0].state, State::kClaimed);
        EXPECT_FALSE(gifts.HasReadyReward());
    }
    // Now 1.1 hours have passed since the claim. HasReadyReward compares with the clock by itself,
    // so the gift turns ready without loading again.
    rt::GetClock().SkipWallClock(0.2 * kHour);
    EXPECT_TRUE(gifts.HasReadyReward());
}

TEST_F(RewardsTest, AnUnreadableMomentCountsFromNowAndTheRestOfItsRecordStays) {
    // One moment in each record is no date, while the rest is valid. The free ads record also
    // lacks its second moment altogether, and a missing one is treated in the same way.
    for (const auto& [key, text] : {
             std::pair{"free_manager", R"({"FreeGemsAds":2,"LastGemsAdsResetTime":"x","FreeCoinsAds":3})"},
             {"booster_pack_manager", R"({"startTime":"soon","boughtFirst":true})"},
             {"vip_manager", R"({"giftDataSave":"","lastResetTime":"-","scoreSave":70})"},
         }) {
        rt::Preferences::Plain().SetString(key, text);
    }
    RestartServices();
    const std::string now = rt::DateTime::Now().ToPackedText();

    auto& free = Resolve<FreeDataManager>();
    EXPECT_EQ(free.GetFreeGemsAds(), 2);
    EXPECT_EQ(free.GetFreeCoinsAds(), 3);
    EXPECT_EQ(free.GetLastGemsAdsResetTime(), now);
    EXPECT_EQ(free.GetLastCoinsAdsResetTime(), now);
    auto& offer = Resolve<BoosterPackDataManager>();
    EXPECT_TRUE(offer.GetBoughtFirst());
    EXPECT_EQ(offer.GetStartTime(), now);
    auto& track = Resolve<VipDataManager>();
    // The period starts now, so there is nothing to reset and the 70 stars stay.
    EXPECT_FALSE(track.CheckToResetData());
    EXPECT_EQ(track.GetScoreSave(), 70);
    for (const char* key : {"free_manager", "booster_pack_manager", "vip_manager"}) {
        // The repaired moment has to be saved, or every restart would start the wait again.
        EXPECT_THAT(Saved(key), testing::HasSubstr('"' + now + '"')) << key;
    }
}

TEST_F(RewardsTest, StarsStayWithinTheBarAndStartOverAfterTwelveHours) {
    auto& track = Resolve<VipDataManager>();
    const std::string firstStart = track.GetLastResetTime();
    EXPECT_EQ(Saved("vip_manager"), R"({"giftDataSave":"","lastResetTime":")" + firstStart + R"(","scoreSave":0})");

    // The stars are held between 0 and 200: 190 + 30 stops at 200, 200 - 197 leaves 3, and 3 - 5
    // stops at 0.
    for (const auto& [added, stars] : {std::pair{190, 190}, {30, 200}, {-197, 3}, {-5, 0}}) {
        track.AddScore(added);
        EXPECT_EQ(track.GetScoreSave(), stars) << added;
    }
    track.AddScore(40);
    track.SetGiftDataSave(R"([{"index":0,"isVip":false,"claimed":true}])");

    // Twelve hours to the second is not yet over. The restart in between shows that the start is
    // read from the record, and the second added after it completes the period.
    rt::GetClock().SkipWallClock(12 * kHour);
    EXPECT_FALSE(track.CheckToResetData());
    RestartServices();
    EXPECT_EQ(Resolve<VipDataManager>().GetScoreSave(), 40);
    rt::GetClock().SkipWallClock(1);
    // CheckToResetData does the reset itself and then reports it: stars and claimed gifts are
    // cleared together and a new period starts from now.
    EXPECT_TRUE(Resolve<VipDataManager>().CheckToResetData());
    EXPECT_EQ(Saved("vip_manager"),
              R"({"giftDataSave":"","lastResetTime":")" + rt::DateTime::Now().ToPackedText() + R"(","scoreSave":0})");
}

}  // namespace
}  // namespace Tolvane
