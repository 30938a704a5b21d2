/*
 * Runs the consent question and the check after a refusal with one popup class in two modes.
 * Refusing in the first mode opens a second popup with `true` attached, and there YES asks once
 * more before the game is left, while NO goes back. The mode is read in Open and decides what the
 * same two buttons do.
 */
#include "shell/consent/PopupGDPR.h"

#include "core/JsonKey.h"
#include "core/TextData.h"
#include "engine/prefs/Preferences.h"
#include "net/URLData.h"
#include "shell/NativeBinding.h"
#include "ui/UIBase.h"
#include "ui/popups/PopupNormal.h"

namespace game {

REGISTER_COMPONENT(PopupGDPR);

void PopupGDPR::Open() {
    PopupBase::Open();
    BtnAgree->AddOnPointClick([this] { OnClickAgree(); });
    BtnDisAgree->AddOnPointClick([this] { OnClickDisAgree(); });
    BtnLearnMore->AddOnPointClick(OnClickLearnMore);
    // The stored age is shown without notifying. A change by the player is saved at once as 1 or
    // 0, whichever button is pressed afterwards.
    BtnOver16->SetIsOnWithoutNotify(Preferences::Get().GetInt(JsonKey::Over16Age) == 1);
    BtnOver16->OnValueChanged.Add(this, [](bool on) { Preferences::Get().SetInt(JsonKey::Over16Age, on); });

    isCheckGDRP = Attached<bool>(PopupData.PopupObject);
    if (!isCheckGDRP)
        return;
    TxtTitle->SetText("NOTICE");
    TxtMsg->SetText("The game won’t be able to use any longer, will you proceed it?");
    BtnTxt[0]->SetText("YES");
    BtnTxt[1]->SetText("NO");
    BtnOver16->GetNode().SetActive(false);
}

// The back key takes the refusing way in both modes, so it can't give consent by accident.
bool PopupGDPR::CheckDeviceBack() {
    if (isCheckGDRP)
        OnClickAgree();
    else
        OnClickDisAgree();
    return false;
}

void PopupGDPR::OnClickAgree() {
    if (isCheckGDRP)
        PopupNormal::Ask(TextData::GetText(TextCategory::Popup, 5), UIBase::PopUpResult);
    else
        OnClickYes();
}

void PopupGDPR::OnClickDisAgree() {
    if (isCheckGDRP)
        return OnClickNo();
    // The type needs its namespace here because the popup's own member of the same name hides it.
    game::PopupData confirmation("");
    confirmation.PopupObject = true;
    PopupManager::Instance().Open<PopupGDPR>(std::move(confirmation));
}

void PopupGDPR::OnClickLearnMore() {
    NativeBinding::StartWebView(URLData::GDPRURL(), "Close", true);
}

} // namespace game
