/*
 * Plays one sound through SoundManager, as music or as an effect. Configure fills the settings
 * that OnStart and Update read; both start the sound through PlayByItself, whose flag keeps Update
 * from playing it again. The public play methods leave that flag alone.
 */
#include "core/Sound_Script.h"

#include "core/SoundManager.h"
#include "engine/scene/Attributes.h"

namespace game {

REGISTER_COMPONENT(Sound_Script);

void Sound_Script::Configure(const Attributes& attributes) {
    soundName = attributes.GetEnum("soundName", soundName);
    isAutoStart = attributes.GetBool("isAutoStart", isAutoStart);
    isLoop = attributes.GetBool("isLoop", isLoop);
    DelayTime = attributes.GetFloat("DelayTime", DelayTime);
}

void Sound_Script::PlayBeside(const Component& control) {
    if (const auto* sound = control.GetNode().Get<Sound_Script>())
        sound->Sound_One_Play();
}

void Sound_Script::Sound_One_Play() const {
    SoundManager::Instance().Play(SoundKind::Sfx, soundName);
}

void Sound_Script::Sound_Loop_Play() const {
    SoundManager::Instance().Play(SoundKind::Bgm, soundName);
}

void Sound_Script::OnStart() {
    if (isAutoStart)
        PlayByItself();
}

void Sound_Script::Update() {
    // Never is -1, which any elapsed time exceeds, so it must be caught before the comparison
    // below.
    if (m_bStart || DelayTime == Never)
        return;
    m_fUpdateTime += Time::Delta;
    if (DelayTime <= m_fUpdateTime)
        PlayByItself();
}

void Sound_Script::PlayByItself() {
    m_bStart = true;
    isLoop ? Sound_Loop_Play() : Sound_One_Play();
}

} // namespace game
