/*
 * Plays music and effects through SDL_mixer, on a device that may still be opening on another
 * thread. Whatever touches the mixer first goes through GetDevice, which waits for that thread
 * once and then keeps its result, null included. Requests update the names and most settings
 * whether or not there is a device, so callers see the same state when there is no sound. Changes
 * that affect the music end in ApplyMusicState, which derives volume and pause from the stored
 * fields.
 */
#include "engine/audio/Audio.h"

#include "base/Faults.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Numbers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <map>
#include <utility>

namespace engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
// About 23 ms of sound at 44100 samples a second.
constexpr int BufferSamples = 1024;
constexpr int AllPlayers = -1;
constexpr int LoopForever = -1;

// The freeing function is part of the type, so the pointer stores no deleter.
template <class T, void (*Free)(T*)>
using MixerPtr = std::unique_ptr<T, std::integral_constant<void (*)(T*), Free>>;

/// Empty when there is no such clip.
std::filesystem::path FindClip(std::string_view clip) {
    // The order decides: where both files exist, the .wav is played.
    for (const char* extension : {".wav", ".ogg"}) {
        auto file = AssetDirectory() / (std::string(clip) + extension);
        if (std::filesystem::exists(file))
            return file;
    }
    Faults::ReportMissing("sound", clip);
    return {};
}

/// ALSA would print a page about every card that it does not find; SDL's one line says enough.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Out of range volumes are clamped first; 0.5 gives 64 of the mixer's 128.
int MixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

} // namespace

struct Audio::Device {
    /// Null when there is none.
    static std::unique_ptr<Device> Open() {
        snd_lib_error_set_handler(IgnoreAlsaError);
        const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (started && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) == 0) {
            // One channel for each effect player, so a player's number serves directly as its
            // channel.
            Mix_AllocateChannels(EffectPlayers);
            return std::make_unique<Device>();
        }
        Log::Warning(Format("Playing without sound: {0}", SDL_GetError()));
        // SDL counts the starts of a subsystem, so only one that succeeded is undone.
        if (started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }

    ~Device() {
        // Music and effects must be freed while the mixer is still open. Left to the members' own
        // destructors, they would go after it had closed.
        Music.reset();
        Effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// Effects are short and come often, so each is decoded once.
    Mix_Chunk* Effect(const std::filesystem::path& file) {
        // A clip that failed to load leaves a null entry, and is tried again the next time.
        auto& chunk = Effects[file];
        if (!chunk)
            chunk.reset(Mix_LoadWAV(file.c_str()));
        return chunk.get();
    }

    MixerPtr<Mix_Music, Mix_FreeMusic> Music;
    std::map<std::filesystem::path, MixerPtr<Mix_Chunk, Mix_FreeChunk>> Effects;
};

/// Opens the device on a thread of SDL's, which frees what SDL keeps for the thread when it ends.
struct Audio::Opening::Opener {
    std::unique_ptr<Device> Opened;
    SDL_Thread* Thread = nullptr;

    /// Waits for the thread.
    std::unique_ptr<Device> Take() {
        // Opened may be read only once the thread has ended. Clearing Thread lets Take run again,
        // as it does from the destructor, without waiting on a handle that is gone.
        if (Thread)
            SDL_WaitThread(std::exchange(Thread, nullptr), nullptr);
        return std::move(Opened);
    }
    // The thread writes into this object, so it has to end before the object does.
    ~Opener() { Take(); }
};

// Defined here because the owning pointer needs Opener to be complete.
Audio::Opening::Opening() = default;
Audio::Opening::Opening(Opening&&) noexcept = default;
Audio::Opening& Audio::Opening::operator=(Opening&&) noexcept = default;
Audio::Opening::~Opening() = default;

Audio::Opening Audio::Open() {
    Opening opening;
    opening.opener_ = std::make_unique<Opening::Opener>();
    // The thread keeps this address. Moving the Opening moves only its pointer, so the address
    // stays valid.
    Opening::Opener& opener = *opening.opener_;
    opener.Thread = SDL_CreateThread(
        [](void* opener) {
            static_cast<Opening::Opener*>(opener)->Opened = Device::Open();
            return 0;
        },
        "sound", &opener);
    // With no thread to be had, the device is opened here and the caller waits.
    if (!opener.Thread)
        opener.Opened = Device::Open();
    return opening;
}

Audio::Audio(bool muted) : opening_(muted ? Opening() : Open()) {}

Audio::Audio(Opening device) : opening_(std::move(device)) {}

Audio::~Audio() {
    GetDevice();
}

// The first call may block; later ones only return the pointer. A device that failed to open is
// not tried again.
Audio::Device* Audio::GetDevice() const {
    if (opening_.opener_) {
        device_ = opening_.opener_->Take();
        opening_.opener_.reset();
    }
    return device_.get();
}

void Audio::SetPaused(bool paused) {
    // Set first, since ApplyMusicState reads it. Mix_Pause below holds only the effect channels,
    // not the music.
    paused_ = paused;
    ApplyMusicState();
    if (GetDevice())
        paused ? Mix_Pause(AllPlayers) : Mix_Resume(AllPlayers);
}

void Audio::PlayMusic(std::string_view clip) {
    StopMusic();
    // Noted before anything can fail, so Music() names the clip even if it is missing or there is
    // no device.
    music_ = clip;
    const auto file = FindClip(clip);
    Device* const device = GetDevice();
    if (!device || file.empty())
        return;
    device->Music.reset(Mix_LoadMUS(file.c_str()));
    if (!device->Music || Mix_PlayMusic(device->Music.get(), LoopForever) != 0)
        Faults::Report(clip, Mix_GetError());
    // A new track starts playing at once, so the volume and any hold are applied to it again.
    ApplyMusicState();
}

void Audio::StopMusic() {
    music_.clear();
    if (Device* const device = GetDevice())
        device->Music.reset();
}

void Audio::SetMusicEnabled(bool enabled) {
    musicEnabled_ = enabled;
    ApplyMusicState();
}

void Audio::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    ApplyMusicState();
}

void Audio::ApplyMusicState() {
    if (!GetDevice())
        return;
    // Held music is silenced too, or a new track would be heard until it is held again.
    const bool audible = musicEnabled_ && !paused_;
    Mix_VolumeMusic(audible ? MixerVolume(musicVolume_) : 0);
    audible ? Mix_ResumeMusic() : Mix_PauseMusic();
}

void Audio::PlayEffect(int player, std::string_view clip) {
    // An effect asked for now is dropped, not kept for later, and the player's last name stays.
    if (!effectsEnabled_ || paused_)
        return;
    // Throws for a player outside 0..9. That also keeps out -1, which the mixer would take to mean
    // every channel.
    effects_.at(player) = clip;
    const auto file = FindClip(clip);
    Device* const device = GetDevice();
    if (!device)
        return;
    // Halted before the file is checked, so even a missing clip cuts off the previous one.
    Mix_HaltChannel(player);
    if (file.empty())
        return;
    Mix_Chunk* chunk = device->Effect(file);
    if (!chunk || Mix_PlayChannel(player, chunk, 0) < 0)
        Faults::Report(clip, Mix_GetError());
}

void Audio::StopEffects() {
    effects_ = {};
    if (GetDevice())
        Mix_HaltChannel(AllPlayers);
}

void Audio::SetEffectsEnabled(bool enabled) {
    effectsEnabled_ = enabled;
    // Enabling again does not bring back the effects cut off here.
    if (!enabled)
        StopEffects();
}

void Audio::SetEffectsVolume(float volume) {
    // Held only by the mixer's channels: without a device the value is dropped.
    if (GetDevice())
        Mix_Volume(AllPlayers, MixerVolume(volume));
}

} // namespace engine
