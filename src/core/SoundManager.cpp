/*
 * Plays the music that belongs to a state and the sound effects, and keeps their switches and
 * volumes in the preferences. `nowBgmType` holds the running track, so that `PlayBgm` does not
 * start it afresh; `Stop` clears it, so that the same track can start again.
 */
#include "core/SoundManager.h"

#include "core/JsonKey.h"
#include "core/TimeManager.h"
#include "engine/audio/Audio.h"
#include "engine/prefs/Preferences.h"

namespace game {
namespace {

constexpr float DefaultVolume = 0.5f;

std::string ClipPath(SoundName name) {
    return Format("Sounds/{0}", name);
}

// The time of day is read per call, so day music gives way to night music only at a state change.
SoundName MusicOf(MainState state) {
    if (state == MainState::Town || state == MainState::Build)
        return TimeManager::IsMorning() ? SoundName::day_bgm1 : SoundName::night_bgm1;
    return state == MainState::Battle ? SoundName::battlebgm : SoundName::None;
}

} // namespace

void SoundManager::OnCreate() {
    const Preferences& preferences = Preferences::Get();
    // Not saved, as the value was just read; a missing key counts as on.
    SetSoundOn(SoundKind::Bgm, preferences.GetInt(JsonKey::BgmOn, 1) == 1, false);
    SetSoundVol(SoundKind::Bgm, preferences.GetFloat(JsonKey::BgmVol, DefaultVolume));
    SetSoundOn(SoundKind::Sfx, preferences.GetInt(JsonKey::SfxOn, 1) == 1, false);
    SetSoundVol(SoundKind::Sfx, preferences.GetFloat(JsonKey::SfxVol, DefaultVolume));
}

void SoundManager::Play(SoundKind kind, SoundName name) {
    static_assert(sfxMax <= Audio::EffectPlayers);
    if (kind == SoundKind::Bgm) {
        name == SoundName::None ? Audio::Get().StopMusic() : Audio::Get().PlayMusic(ClipPath(name));
    } else if (kind == SoundKind::Sfx && name != SoundName::None) {
        // Effects take the players in turn, and after the last comes 0 again, so a new effect gets
        // the player that was used longest ago.
        Audio::Get().PlayEffect(sfxIndex, ClipPath(name));
        sfxIndex = (sfxIndex + 1) % sfxMax;
    }
}

void SoundManager::PlayBgm(MainState state) {
    const SoundName track = MusicOf(state);
    if (track == SoundName::None) {
        // `track` is `None` for the title and the states before it.
        Stop(SoundKind::Bgm);
    } else if (track != nowBgmType) {
        nowBgmType = track;
        Play(SoundKind::Bgm, track);
    }
}

void SoundManager::Stop(SoundKind kind) {
    // `All` passes both tests and so stops music and effects.
    if (kind != SoundKind::Sfx) {
        Audio::Get().StopMusic();
        nowBgmType = SoundName::None;
    }
    if (kind != SoundKind::Bgm)
        Audio::Get().StopEffects();
}

void SoundManager::SetSoundOn(SoundKind kind, bool on, bool save) {
    // `All` has no switch of its own; without this it would be taken for the effects.
    if (kind == SoundKind::All)
        return;
    const bool music = kind == SoundKind::Bgm;
    (music ? BgmOn : SfxOn) = on;
    music ? Audio::Get().SetMusicEnabled(on) : Audio::Get().SetEffectsEnabled(on);
    if (save)
        Preferences::Get().SetInt(music ? JsonKey::BgmOn : JsonKey::SfxOn, on);
}

void SoundManager::SetSoundVol(SoundKind kind, float volume) {
    if (kind == SoundKind::All)
        return;
    const bool music = kind == SoundKind::Bgm;
    (music ? BgmVol : SfxVol) = volume;
    music ? Audio::Get().SetMusicVolume(volume) : Audio::Get().SetEffectsVolume(volume);
    Preferences::Get().SetFloat(music ? JsonKey::BgmVol : JsonKey::SfxVol, volume);
}

} // namespace game
