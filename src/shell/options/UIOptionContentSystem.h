/*
 * Pairs a switch, a slider and two step buttons for each of two sound channels. The handlers take
 * the channel as a SoundKind, so both share them, and no volume is stored here.
 */
#pragma once

#include "engine/canvas/Slider.h"
#include "ui/CustomButton.h"
#include "ui/UIContentBase.h"

namespace game {

/// The options' sound page.
class UIOptionContentSystem : public UIContentBase {
public:
    void Init() override;

private:
    void BindChannel(SoundKind kind, CustomButton& onOff, Slider& slider, CustomButton& down, CustomButton& up);
    void RefreshSoundInfo();
    void RefreshSoundVolum();
    void OnClickSoundOn(SoundKind kind);
    // Takes a signed step and passes the clamped sum on to OnValueChangedVolum, which takes an
    // absolute volume.
    void OnClickSoundVolum(SoundKind kind, float delta);
    void OnValueChangedVolum(SoundKind kind, float value);

    Bound<CustomButton> BtnBgm{this, "BtnBgm"};
    Bound<Slider> SliderBgm{this, "SliderBgm"};
    Bound<CustomButton> BtnBgmDown{this, "BtnBgmDown"};
    Bound<CustomButton> BtnBgmUp{this, "BtnBgmUp"};
    Bound<CustomButton> BtnSfx{this, "BtnSfx"};
    Bound<Slider> SliderSfx{this, "SliderSfx"};
    Bound<CustomButton> BtnSfxDown{this, "BtnSfxDown"};
    Bound<CustomButton> BtnSfxUp{this, "BtnSfxUp"};
};

} // namespace game
