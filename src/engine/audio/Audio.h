#pragma once

#include "engine/Service.h"

#include <array>
#include <memory>
#include <string>

namespace engine {

/// One looping music player and a few effect players. A clip is named by its path among the assets, without the
/// extension; a missing one plays nothing.
class Audio : public Service<Audio> {
public:
    static constexpr int EffectPlayers = 10;

    /// Muted, or without an audio device, it does everything but make a sound.
    explicit Audio(bool muted = false);
    ~Audio();

    bool HasDevice() const { return device_ != nullptr; }
    /// Holds all sound, while the application is in the background.
    void SetPaused(bool paused);

    void PlayMusic(std::string_view clip);
    void StopMusic();
    /// Disabled music is held where it is, and goes on from there.
    void SetMusicEnabled(bool enabled);
    void SetMusicVolume(float volume);

    /// Cuts off what that player was playing.
    void PlayEffect(int player, std::string_view clip);
    void StopEffects();
    void SetEffectsEnabled(bool enabled);
    void SetEffectsVolume(float volume);

    /// The clip that a player was last given; empty once it is stopped.
    const std::string& Music() const { return music_; }
    const std::string& Effect(int player) const { return effects_.at(player); }

private:
    struct Device;

    void ApplyMusicState();

    std::unique_ptr<Device> device_;
    std::string music_;
    std::array<std::string, EffectPlayers> effects_;
    float musicVolume_ = 1;
    bool musicEnabled_ = true;
    bool effectsEnabled_ = true;
    bool paused_ = false;
};

} // namespace engine
