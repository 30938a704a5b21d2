/*
 * Plays clips through SDL's dummy driver and then under a driver name that does not exist, and
 * judges both by what Faults::Take returns.
 */
#include "engine/audio/Audio.h"
#include "base/Faults.h"
#include "base/Files.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct AudioTest : testing::Test {
    // The variable belongs to the whole process, so it is cleared even after a failed assertion.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(AudioTest, EveryBakedClipPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio;
    ASSERT_TRUE(audio.HasDevice());
    for (const auto& file : std::filesystem::directory_iterator(AssetDirectory() / "Sounds")) {
        const std::string clip = "Sounds/" + file.path().stem().string();
        file.path().extension() == ".ogg" ? audio.PlayMusic(clip) : audio.PlayEffect(Audio::EffectPlayers - 1, clip);
    }
    EXPECT_THAT(Faults::Take(), testing::IsEmpty());
}

TEST_F(AudioTest, WithoutADeviceItStillNoticesAMissingClip) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Audio audio;
    EXPECT_FALSE(audio.HasDevice());
    // This clip must leave no fault even without a device: the list below holds one entry, for the
    // other.
    audio.PlayMusic("Sounds/day_bgm1");
    audio.PlayEffect(0, "Sounds/nothing");
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("Sounds/nothing")));
}

} // namespace
} // namespace engine
