/*
 * Controls music and effects through one set of handlers, with a SoundKind to tell the channels
 * apart. SoundManager holds the switches and volumes; the page writes there and then reads back,
 * so it shows what the manager holds. Step buttons and sliders both end in OnValueChangedVolum.
 * Handlers are attached on the first Init alone, while the display is refreshed on each one.
 */
#include "shell/options/UIOptionContentSystem.h"

#include "core/SoundManager.h"

namespace game {
namespace {

constexpr float VolumeStep = 0.01f;
constexpr Color onColor = Color::FromBytes(0x76, 0x65, 0xD4);
constexpr Color offColor = Color::FromBytes(0x91, 0x92, 0x9E);

void ShowState(CustomButton& button, bool on) {
    button.GetNode().Get<Image>()->Color = on ? onColor : offColor;
    button.GetNode().Find("Muted")->SetActive(!on);
}

} // namespace

REGISTER_COMPONENT(UIOptionContentSystem);

void UIOptionContentSystem::Init() {
    SetAcitve(true);
    if (!IsInit) {
        UIContentBase::Init();
        BindChannel(SoundKind::Bgm, *BtnBgm, *SliderBgm, *BtnBgmDown, *BtnBgmUp);
        BindChannel(SoundKind::Sfx, *BtnSfx, *SliderSfx, *BtnSfxDown, *BtnSfxUp);
    }
    RefreshSoundInfo();
    RefreshSoundVolum();
}

void UIOptionContentSystem::BindChannel(SoundKind kind, CustomButton& onOff, Slider& slider, CustomButton& down,
                                        CustomButton& up) {
    onOff.AddOnPointClick([this, kind] { OnClickSoundOn(kind); });
    slider.OnValueChanged.Add(this, [this, kind](float value) { OnValueChangedVolum(kind, value); });
    down.AddOnPointClick([this, kind] { OnClickSoundVolum(kind, -VolumeStep); });
    up.AddOnPointClick([this, kind] { OnClickSoundVolum(kind, VolumeStep); });
}

void UIOptionContentSystem::RefreshSoundInfo() {
    ShowState(*BtnBgm, SoundManager::Instance().BgmOn);
    ShowState(*BtnSfx, SoundManager::Instance().SfxOn);
}

void UIOptionContentSystem::RefreshSoundVolum() {
    // Without notify, or writing the slider would call OnValueChangedVolum, which calls this
    // method again.
    SliderBgm->SetValueWithoutNotify(SoundManager::Instance().BgmVol);
    SliderSfx->SetValueWithoutNotify(SoundManager::Instance().SfxVol);
}

void UIOptionContentSystem::OnClickSoundOn(SoundKind kind) {
    SoundManager& sound = SoundManager::Instance();
    // The new state is the opposite of the one SoundManager holds, not of what the button shows.
    sound.SetSoundOn(kind, !(kind == SoundKind::Bgm ? sound.BgmOn : sound.SfxOn), true);
    RefreshSoundInfo();
}

void UIOptionContentSystem::OnClickSoundVolum(SoundKind kind, float delta) {
    const SoundManager& sound = SoundManager::Instance();
    // The clamp keeps steps within 0 to 1: 0.995 + 0.01 gives 1, and 0 - 0.01 gives 0.
    OnValueChangedVolum(kind, Clamp01((kind == SoundKind::Bgm ? sound.BgmVol : sound.SfxVol) + delta));
}

void UIOptionContentSystem::OnValueChangedVolum(SoundKind kind, float value) {
    SoundManager::Instance().SetSoundVol(kind, value);
    RefreshSoundVolum();
}

} // namespace game
