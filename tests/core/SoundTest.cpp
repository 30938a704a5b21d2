/*
 * Drives the sound manager and the sound script against a fake set of speakers and preferences,
 * and reads back which clip each player holds. Music is chosen from the game state and the server
 * hour, effects go round a ring of players, and the switches are read from and written to the
 * preferences.
 */
#include "core/SoundManager.h"
#include "core/Sound_Script.h"
#include "core/TimeManager.h"
#include "engine/audio/Audio.h"
#include "engine/prefs/Preferences.h"
#include "tests/core/CoreTest.h"

namespace game {
namespace {

struct SoundTest : CoreTest {
    Preferences Saved;
    Audio Speakers{true};
};

TEST_F(SoundTest, MusicFollowsStateAndHourWithoutRestarting) {
    SoundManager& sound = SoundManager::Instance();
    TimeManager::Instance().RecvGetServerTime(Json::Map({{"ServerTime", "2024-05-01 10:00:00"}}));
    sound.PlayBgm(MainState::Town);
    EXPECT_EQ(Speakers.Music(), "Sounds/day_bgm1");
    // 10:00 plus ten hours is 20:00, which counts as night, so the same state now has another
    // track.
    Clock::Advance(TimeSpan::FromHours(10));
    sound.PlayBgm(MainState::Town);
    EXPECT_EQ(Speakers.Music(), "Sounds/night_bgm1");

    Speakers.StopMusic(); // Behind the manager's back, so that a restart of the track would show.
    sound.PlayBgm(MainState::Build);
    EXPECT_EQ(Speakers.Music(), "");
    // Stop makes the manager forget its current track; without it the next call would again be
    // taken as a repeat.
    sound.Stop(SoundKind::Bgm);
    sound.PlayBgm(MainState::Build);
    EXPECT_EQ(Speakers.Music(), "Sounds/night_bgm1");
    sound.PlayBgm(MainState::Title);
    EXPECT_EQ(Speakers.Music(), "");
}

TEST_F(SoundTest, EveryNameHasAClipAndEffectsTakeThePlayersInTurn) {
    int played = 0;
    for (const SoundName name : EnumValues<SoundName>()) {
        if (name == SoundName::BgmMax || name == SoundName::SfxMax)
            continue;
        SoundManager::Instance().Play(SoundKind::Sfx, name);
        // None takes no player, so the counter stands still for it. The eleventh clip lands on
        // player 0 again, as 10 % 10 is 0.
        if (name != SoundName::None) {
            EXPECT_EQ(Speakers.Effect(played++ % 10), Format("Sounds/{0}", name));
        }
    }
}

TEST_F(SoundTest, SettingsComeFromThePreferencesAndGoBack) {
    // A stored 2 means off and 1 means on; a missing key leaves the sound on.
    Saved.SetInt("SfxOn", 2);
    SoundManager& sound = SoundManager::Instance();
    sound.Play(SoundKind::Sfx, SoundName::pay);
    EXPECT_EQ(Speakers.Effect(0), "");
    EXPECT_TRUE(sound.BgmOn);
    EXPECT_EQ(Saved.GetFloat("SfxVol"), 0.5f);

    // The last argument decides whether the switch is also saved: false leaves no key behind.
    sound.SetSoundOn(SoundKind::Bgm, false, false);
    sound.SetSoundOn(SoundKind::Sfx, true, true);
    EXPECT_FALSE(Saved.HasKey("BgmOn"));
    EXPECT_EQ(Saved.GetInt("SfxOn"), 1);
}

TEST_F(SoundTest, AScriptPlaysOnceAfterItsDelay) {
    auto& script = World.Root().CreateChild("Chest").Add<Sound_Script>();
    script.soundName = SoundName::win;
    Frame();
    // Set after the first frame, the delay must still hold the clip back.
    script.DelayTime = 0.15f;
    Frame();
    EXPECT_EQ(Speakers.Effect(0), "");
    Frame();
    Frame();
    EXPECT_EQ(Speakers.Effect(0), "Sounds/win");
    EXPECT_EQ(Speakers.Effect(1), "");
}

} // namespace
} // namespace game
