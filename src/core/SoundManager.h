#pragma once

#include "core/MainState.h"
#include "core/Singleton.h"
#include "core/SoundName.h"

namespace game {

/// Plays the music of the main state and the effects, and keeps the player's sound settings.
class SoundManager : public Singleton<SoundManager> {
public:
    /// Music loops from its start. Effects take ten players in turn, so the eleventh cuts off the first.
    void Play(SoundKind kind, SoundName name);
    /// Chooses the state's music; a track that is already playing goes on.
    void PlayBgm(MainState state);
    void Stop(SoundKind kind);
    void Restart() { Stop(SoundKind::All); }

    void SetSoundOn(SoundKind kind, bool on, bool save);
    /// From 0 to 1; always saved.
    void SetSoundVol(SoundKind kind, float volume);

    /// The current settings, changed only through the two setters.
    bool BgmOn = true;
    bool SfxOn = true;
    float BgmVol = 0.5f;
    float SfxVol = 0.5f;

private:
    static constexpr int sfxMax = 10;

    void OnCreate() override;

    SoundName nowBgmType = SoundName::None;
    int sfxIndex = 0;
};

} // namespace game
