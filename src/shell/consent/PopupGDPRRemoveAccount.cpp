/*
 * Shows a phrase to type and reveals the remove button only while the input matches it.
 */
#include "shell/consent/PopupGDPRRemoveAccount.h"

#include "core/Define.h"
#include "core/Main.h"
#include "engine/prefs/Preferences.h"
#include "net/NetManager.h"

namespace game {
namespace {
constexpr std::string_view Phrase = "Remove my account";
}

REGISTER_COMPONENT(PopupGDPRRemoveAccount);

void PopupGDPRRemoveAccount::Open() {
    PopupBase::Open();
    TxtPhrase->SetText(Phrase);
    m_RemoveBtn->AddOnPointClick(OnClickRemove);
    m_NoBtn->AddOnPointClick([this] { Close(); });
    m_RemoveBtn->GetNode().SetActive(false);
    // The comparison is exact, so "remove my account" does not count, and editing a correct phrase
    // hides the button again.
    InputField->OnValueChanged.Add(
        this, [this](const std::string& text) { m_RemoveBtn->GetNode().SetActive(text == Phrase); });
    InputField->Focus();
}

void PopupGDPRRemoveAccount::OnClickRemove() {
    // The consent is withdrawn before the request goes out, since the reply restarts the client.
    // Nothing here uses the popup, so it need not be open by then.
    Preferences::Get().SetInt(Define::IsAgreeGDPR, 0);
    NetManager::Instance().DeleteMember([](const Json&) { Main::Instance().ApplicationRestart(); });
}

} // namespace game
