/*
 * Drives an audio player built in the scene and reads the state of its sources after running the
 * test clock, first directly and then through the service on top of it. The fixture keeps
 * references to the player and to its music source. The service tests build a DefaultAudioManager
 * beside them, and its switches and clips show up on that same player, so it works on the player
 * in the scene. Apart from the test about the uninitialised service, they initialise it before
 * playing anything. The waits are built around fades of one second and clips of one second.
 */
#include <gmock/gmock.h>

#include "foundation/audio/DefaultAudioManager.hpp"
#include "foundation/storage/DataManager.hpp"
#include "runtime/scene/Scenes.hpp"
#include "support/RuntimeTest.hpp"

namespace Tolvane {
namespace {

using rt::audio::Source;

// Makes a new clip at each call, so clips of equal length still compare as different. The second
// member is the volume at which the music settles, 0.6, and the fades are measured against it.
ClipInfo MakeClip(float seconds) {
    return {std::make_shared<rt::audio::Clip>(rt::audio::Clip{.seconds = seconds}), 0.6f};
}

class AudioPlayerTest : public RuntimeTest {
protected:
    AudioPlayerTest() { player.SetSoundEnabled(true); }

    // The order of these members matters: the player and the music source are references into this
    // node, so it has to be built before them.
    rt::Node& node = rt::SceneRoot().AddChild("AudioPlayer", AudioPlayer::Build);
    AudioPlayer& player = node.Get<AudioPlayer>();
    Source& music = node.Get<Source>();
};

TEST_F(AudioPlayerTest, AChangeFadesOutAndInWhileTheGameIsFrozen) {
    const ClipInfo next = MakeClip(60);
    // With a time scale of 0 the game's own time stands still, so a fade that counted scaled
    // seconds would never move.
    rt::GetClock().timeScale = 0;
    player.PlayMusic(MakeClip(60));
    RunSeconds(1);
    player.ChangeMusic(next);
    RunSeconds(0.5f);
    // Half a second into a fade-out of one second leaves half of 0.6, and the old clip is still
    // the one playing. The new clip takes over only after the fade-out, so 2 seconds in total
    // cover both halves.
    EXPECT_NEAR(music.volume, 0.3, 0.01);
    EXPECT_NE(music.clip, next.clip);
    RunSeconds(1.5f);
    EXPECT_EQ(music.clip, next.clip);
    EXPECT_EQ(music.volume, 0.6f);
}

TEST_F(AudioPlayerTest, AFadeOutDoesNotStopTheMusicThatOvertookIt) {
    bool stopped = false;
    player.PlayMusic(MakeClip(60));
    // The fade begun here is still running when other music starts half a second later. Its
    // callback must run all the same, but its end must neither stop nor quieten the new music.
    player.StopMusic([&] { stopped = true; });
    RunSeconds(0.5f);
    player.PlayMusic(MakeClip(60));
    RunSeconds(2);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.volume, 0.6f);
}

TEST_F(AudioPlayerTest, MusicPausesWhateverTheSoundSwitchSays) {
    player.SetSoundEnabled(false);
    player.PlayMusic(MakeClip(60));
    player.PauseMusic();
    EXPECT_FALSE(music.IsPlaying());
    player.ResumeMusic();
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioPlayerTest, ASequenceNeverRepeatsAClipAndEndsWhenItHasNone) {
    // Both entries are empty, so there is nothing to play and the sequence has to end instead of
    // looking for a clip forever.
    player.PlayMusicSequentially({{}, {}});
    RunFrames(3);
    EXPECT_FALSE(music.IsPlaying());

    player.PlayMusicSequentially({MakeClip(1), {}, MakeClip(1)});
    for (int turn = 0; turn < 8; ++turn) {
        const rt::audio::ClipPtr last = music.clip;
        // The clips last 1 second, so each turn has a tenth of a second to bring in a different
        // one.
        EXPECT_TRUE(RunUntil([&] { return music.clip != last; }, 1.1f));
    }
}

// Loops on a node get odd numbers and loops without one get even numbers. Number 2n + 1 belongs to
// the child called "Channel n", so the one-shot below holds Channel 0, which would be number 1,
// and the first loop on the unit gets 3.
TEST_F(AudioPlayerTest, ChannelsAreReusedAndAReleaseTimerFreesOnlyItsOwnUse) {
    rt::Node& unit = rt::SceneRoot().AddChild("Unit");
    const ClipInfo sound = MakeClip(1);
    player.PlaySound(sound, &unit);
    EXPECT_EQ(player.PlayLoopSound(sound, nullptr), 0);
    EXPECT_EQ(player.PlayLoopSound(sound, nullptr), 2);
    EXPECT_EQ(player.PlayLoopSound(sound, &unit), 3);

    // Switching the sound off frees the channels in use as well as refusing new loops with -1:
    // afterwards number 1 is handed out again, and the next one-shot lands on Channel 1.
    player.SetSoundEnabled(false);
    EXPECT_EQ(player.PlayLoopSound(sound, nullptr), -1);
    player.SetSoundEnabled(true);
    EXPECT_EQ(player.PlayLoopSound(sound, &unit), 1);
    player.PlaySound(sound, &unit);
    // This outlasts the release timer of the very first one-shot, which had Channel 0 before the
    // loop took it over. That timer must leave the loop alone, while the later one-shot on Channel
    // 1 is released.
    RunSeconds(1.1f);
    EXPECT_TRUE(node.FindChild("Channel 0")->Get<Source>().IsPlaying());
    EXPECT_FALSE(node.FindChild("Channel 1")->IsActive());

    // Of the channels that are free, the lowest is taken first, whichever was freed last.
    for (int expected : {3, 5, 7}) EXPECT_EQ(player.PlayLoopSound(sound, &unit), expected);
    // Channel 3 is stopped twice. If the second stop freed it again, 3 would be handed out twice
    // below and 9 would not be reached.
    for (int channel : {7, 3, 5, 3}) player.StopLoopSound(channel);
    for (int expected : {3, 5, 7, 9}) EXPECT_EQ(player.PlayLoopSound(sound, &unit), expected);
}

TEST_F(AudioPlayerTest, TheServiceKeepsItsSwitchesAndIsSilentUntilInitialised) {
    DefaultDataManager data(std::make_unique<LocalEncryptedDataStorage>());
    // The stored 2 does not count as switched on, so the music is muted once the service has
    // initialised.
    data.SetInt("music_enabled", 2);
    DefaultAudioManager audio(data);
    audio.StopMusic([] { ADD_FAILURE() << "Ran before the service had initialised"; });
    // Longer than a fade-out, so a callback that was merely delayed would have run by now.
    RunSeconds(1.1f);

    EXPECT_TRUE(audio.Initialize().GetResult());
    EXPECT_TRUE(music.mute);
    audio.SetSoundEnabled(false);
    EXPECT_EQ(data.GetInt("sound_enabled", 1), 0);
    EXPECT_FALSE(player.IsSoundEnabled());
    // There is no purchase sound for a boss, and the lookup throws instead of falling back to
    // another variant.
    EXPECT_THROW(audio.PlaySound(Audio::kBuy, EntityType::kBoss), std::out_of_range);
}

TEST_F(AudioPlayerTest, AUnitTypePicksItsOwnVariantAndAPauseHoldsBackOnlyOneShots) {
    DefaultDataManager data(std::make_unique<LocalEncryptedDataStorage>());
    DefaultAudioManager audio(data);
    audio.Initialize();
    rt::Node& unit = rt::SceneRoot().AddChild("Unit");
    const struct {
        Audio id;
        EntityType type;
        const char* clip;
    } cases[] = {
        {Audio::kAttack, EntityType::kCatapult, "Audio/SFX_attack_9"},
        {Audio::kAttack, EntityType::kMinion, "Audio/SFX_attack_2"},
        {Audio::kBuy, EntityType::kHealer, "Audio/SFX_Buy_6"},
        {Audio::kHitByArrow, EntityType::kStatue, "Audio/SFX_Hit_By_Arrow_2"},
        {Audio::kHitByArrow, EntityType::kSword, "Audio/SFX_Hit_By_Arrow_1"},
    };
    // The earlier sounds are still playing, so each case takes the next channel, from 0 to 4, and
    // the name of its clip can be read there.
    for (int channel = 0; const auto& [id, type, clip] : cases) {
        audio.PlaySound(id, type, &unit);
        EXPECT_EQ(node.FindChild("Channel " + std::to_string(channel++))->Get<Source>().clip->name, clip);
    }

    audio.PauseMusic();
    audio.PlaySound(Audio::kTap, &unit);
    // Channels are created when they are needed, so a missing Channel 5 shows that the tap was not
    // played. The loop still gets a number, 0, the first of those without a node.
    EXPECT_EQ(node.FindChild("Channel 5"), nullptr);
    EXPECT_EQ(audio.PlayLoopSound(Audio::kLaser), 0);
}

TEST_F(AudioPlayerTest, TheMusicSwitchMutesWithoutStoppingAndAlwaysTells) {
    DefaultDataManager data(std::make_unique<LocalEncryptedDataStorage>());
    DefaultAudioManager audio(data);
    audio.Initialize();
    std::vector<bool> told;
    audio.EventMusicChanged.Add([&](bool enabled) { told.push_back(enabled); });
    audio.PlayMusic(Audio::kMenuScene);
    // The repeated false changes nothing, yet listeners hear of it too.
    for (const bool enabled : {false, false, true}) audio.SetMusicEnabled(enabled);
    EXPECT_THAT(told, testing::ElementsAre(false, false, true));
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(music.mute);

    const rt::audio::ClipPtr playing = music.clip;
    // Asking for the music that is already playing must not swap or fade it, and the wait is long
    // enough for a wrongly started fade to show.
    audio.PlayMusic(Audio::kMenuScene);
    RunSeconds(1.1f);
    EXPECT_EQ(music.clip, playing);
    EXPECT_EQ(music.volume, 0.6f);
}

}  // namespace
}  // namespace Tolvane
