/*
 * Offers one row for each channel on offer and carries out the player's choice through
 * PlatformManager. A click goes from the row to OnClickPlatform, for a guest through a
 * confirmation, and on to Continue, which starts a switch of account or a binding. Finish then
 * ends the loading display, tells the opener and closes the popup, after a failure too.
 */
#include "shell/account/PopupPlatformLogin.h"

#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "engine/canvas/Layout.h"
#include "shell/PlatformManager.h"
#include "shell/account/UIPlatformLoginListItem.h"
#include "ui/LoadingManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {

REGISTER_COMPONENT(PopupPlatformLogin);

// The sprite is found by the channel's name, for example "Login_Icon_Google", so each channel
// shown needs a sprite named that way.
SpritePtr GetLoginIcon(LgnChnID channel) {
    return ResourceManager::Instance().GetSprite(AtlasName::UI_New, Format("Login_Icon_{0}", channel));
}

void PopupPlatformLogin::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { OnClickOk(); });
    loginKind = PopupData.GetHash("LoginKind", LoginKind::Login);
    platformResultDel = Attached<PlatformResultDel>(PopupData.PopupObject);
    TxtTitle->SetText(TextData::GetText(TextCategory::Common, 167));
    AddRow(LgnChnID::Google);
    AddRow(LgnChnID::Facebook);
    // A guest can't be bound to a guest, so this row is left out when binding.
    if (loginKind == LoginKind::Login)
        AddRow(LgnChnID::Guest);
    Layout::Rebuild(*GridPlatform);
}

void PopupPlatformLogin::AddRow(LgnChnID channel) {
    const Handle<UIPlatformLoginListItem> row =
        ResourceManager::Instance().LoadPrefabs<UIPlatformLoginListItem>(PrefabsType::ListItem, GridPlatform);
    row->Init(channel, [this](LgnChnID chosen) { OnClickPlatform(chosen); });
}

void PopupPlatformLogin::OnClickPlatform(LgnChnID channel) {
    if (channel != LgnChnID::Guest)
        return Continue(channel);
    PopupNormal::Ask(TextData::GetText(TextCategory::Common, 216),
                     WhileAlive([this](PopupResult result, const std::any&) {
                         // Any answer but Yes leaves the popup open with nothing chosen, so
                         // another row can still be clicked.
                         if (result == PopupResult::Yes)
                             Continue(LgnChnID::Guest);
                     }));
}

void PopupPlatformLogin::Continue(LgnChnID channel) {
    // Only the first choice counts. The field is not reset, since Finish closes the popup whatever
    // the outcome, and so a second click can't start a second request.
    if (selectPlatformID != LgnChnID::None)
        return;
    selectPlatformID = channel;
    LoadingManager::Instance().SetLoading(true);
    // The account changes even if the popup is closed meanwhile, so its opener must hear of it.
    const auto finish = KeepAlive([this](bool success, const std::string& text) { Finish(success, text); });
    PlatformManager& account = PlatformManager::Instance();
    // Choosing the channel already in use succeeds at once with the known platform id, without a
    // request.
    if (channel == account.LastChannel())
        Finish(true, account.LastPlatformID);
    else if (loginKind == LoginKind::GuestBinding)
        account.GuestBinding(channel, finish);
    else
        account.SwitchAccount(channel, finish);
}

void PopupPlatformLogin::Finish(bool success, const std::string& text) {
    LoadingManager::Instance().SetLoading(false);
    // The opener is told before the popup closes, and within Guard, so that trouble in its
    // callback does not keep the popup open.
    if (platformResultDel)
        Guard("the sign-in's result", [&] { platformResultDel(success, text); });
    // KeepAlive lets this run after the popup has been closed, when there is nothing left to
    // close.
    if (IsAlive())
        Close();
}

} // namespace game
