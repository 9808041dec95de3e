/*
 * Plays short battles and listens for a crowd, an ambush and a charge. Each test fetches a
 * speaker's source through SourceOf, which hands it a silent clip, then gives orders or shots and
 * lets time run before it asks whether the source plays and how loudly.
 */
#include "battle/MatchTest.hpp"
#include "engine/ambience/AmbientSpeaker.hpp"
#include "engine/ambience/ChargeSpeaker.hpp"
#include "engine/entities/Soldier.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "runtime/scene/Scenes.hpp"

namespace Tolvane {
namespace {

class AmbienceTest : public MatchTest {
protected:
    AmbienceTest() {
        SetPeacefulEnemy();
        StartLevel(1);
    }

    template <typename Speaker>
    static rt::audio::Source& SourceOf() {
        rt::audio::Source& source = *rt::SceneRoot().FindInTree<Speaker>()->m_Audio;
        // Five seconds outlast the charge test's 4.2 seconds from first order to last check, so a
        // clip cannot simply have run out there.
        source.clip = std::make_shared<rt::audio::Clip>(rt::audio::Clip{.name = "silence", .seconds = 5});
        return source;
    }

    void Shoot(FactionType side) const { Spawn(EntityType::kSword, side).Get<Engine::Soldier>().EventShootBegan(); }
};

TEST_F(AmbienceTest, TheCrowdIsHeardWhileMoreThanFourAlliesHaveJustAttacked) {
    const auto& crowd = SourceOf<Engine::BattleAmbientSpeaker>();
    for (int count = 0; count < 4; ++count) Shoot(FactionType::kAlly);
    Shoot(FactionType::kEnemy);
    RunSeconds(1);
    EXPECT_FALSE(crowd.IsPlaying());

    Shoot(FactionType::kAlly);
    // At the two checks the first four shots are 1.9 and 2.1 seconds old; once they lapse, the
    // fifth alone is too few.
    RunSeconds(0.9f);
    EXPECT_TRUE(crowd.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(crowd.IsPlaying());
}

TEST_F(AmbienceTest, AnAmbushIsHeardAtOnceAndItsSpeakerGoesWithItsLastSoldier) {
    level->ApplyBooster(BoosterType::kAmbush);
    // The Ref turns false when the source is destroyed, which the last check relies on; a plain
    // reference would dangle.
    const rt::Ref<rt::audio::Source> ambush = SourceOf<Engine::AmbushAmbientSpeaker>();
    RunFrames(2);
    EXPECT_TRUE(ambush->IsPlaying());

    Resolve<AudioManager>().SetSoundEnabled(false);
    EXPECT_FALSE(ambush->IsPlaying());

    for (Engine::Entity* soldier : Units(EntityType::kSword)) soldier->KillMe();
    RunFrames();
    EXPECT_FALSE(ambush);
}

TEST_F(AmbienceTest, TheChargeFollowsThePlayersOrdersAlone) {
    const auto& charge = SourceOf<Engine::ChargeSpeaker>();
    const float full = charge.volume;
    level->EnemyAttack();
    RunFrames();
    EXPECT_FALSE(charge.IsPlaying());

    level->Attack();
    level->Defense();
    // A second takes away half the volume, so a full fade lasts two; the way back up is as fast
    // and ends exactly at full.
    RunSeconds(1);
    EXPECT_NEAR(charge.volume, full / 2, 0.01);

    level->Attack();
    RunSeconds(1.1f);
    EXPECT_EQ(charge.volume, full);

    level->Retreat();
    RunSeconds(2.1f);
    EXPECT_FALSE(charge.IsPlaying());
}

}  // namespace
}  // namespace Tolvane
