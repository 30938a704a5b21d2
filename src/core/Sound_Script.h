#pragma once

#include "core/Game.h"
#include "core/SoundName.h"

namespace game {

/// Plays one sound when it starts, after a delay, or when its screen asks. Templates set its four public members.
class Sound_Script : public Component {
public:
    static constexpr float Never = -1;

    /// Plays the sound on the same node as that control, if it has one.
    static void PlayBeside(const Component& control);

    void Sound_One_Play() const;
    void Sound_Loop_Play() const;
    void Configure(const Attributes& attributes) override;

    SoundName soundName = SoundName::None;
    bool isAutoStart = false;
    /// Plays as music instead of as an effect.
    bool isLoop = false;
    float DelayTime = Never;

private:
    void OnStart() override;
    void Update() override;
    void PlayByItself();

    float m_fUpdateTime = 0;
    bool m_bStart = false;
};

} // namespace game
