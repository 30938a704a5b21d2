#pragma once

#include "engine/Service.h"

#include <array>
#include <memory>
#include <string>

namespace engine {

/// One looping music player and a few effect players. A clip is named by its path among the assets, without the
/// extension; a missing one plays nothing.
class Audio : public Service<Audio> {
    struct Device;

public:
    static constexpr int EffectPlayers = 10;

    /// The audio device while it is being opened, on a thread of its own: that can take a tenth of a second, most of it
    /// waiting, where there is no sound to be had. Empty, it opens nothing.
    class Opening {
    public:
        Opening();
        Opening(Opening&&) noexcept;
        Opening& operator=(Opening&&) noexcept;
        ~Opening();

    private:
        friend class Audio;
        struct Opener;
        std::unique_ptr<Opener> opener_;
    };
    static Opening Open();

    /// Muted, or without an audio device, it does everything but make a sound. The device is waited for when first
    /// used.
    explicit Audio(bool muted = false);
    explicit Audio(Opening device);
    ~Audio();

    bool HasDevice() const { return GetDevice() != nullptr; }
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
    void ApplyMusicState();
    /// Null when there is none; waits for the device while it is being opened.
    Device* GetDevice() const;

    mutable Opening opening_;
    mutable std::unique_ptr<Device> device_;
    std::string music_;
    std::array<std::string, EffectPlayers> effects_;
    float musicVolume_ = 1;
    bool musicEnabled_ = true;
    bool effectsEnabled_ = true;
    bool paused_ = false;
};

} // namespace engine
