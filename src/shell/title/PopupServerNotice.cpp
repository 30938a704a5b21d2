/*
 * Shows the selected server's notice and, at each Update, the time left of its maintenance. The
 * selection is read anew each time, since it may have been cleared or its check may have ended
 * while the popup was open; either closes it.
 */
#include "shell/title/PopupServerNotice.h"

#include "core/TextData.h"
#include "core/TimeManager.h"
#include "net/URLData.h"

namespace game {

REGISTER_COMPONENT(PopupServerNotice);

void PopupServerNotice::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { Close(); });
    BtnYes->AddOnPointClick([this] { OnClickYes(); });
    BtnNo->AddOnPointClick([this] { OnClickNo(); });
    TxtYes->SetText(PopupData.BtnYesText());
    TxtNo->SetText(PopupData.BtnNoText());
    TxtTitle->SetText(TextData::GetText(TextCategory::Common, 177));
    if (URLData::SelectServerData)
        TxtMsg->SetText(URLData::SelectServerData->Msg);
}

void PopupServerNotice::Update() {
    const auto& server = URLData::SelectServerData;
    if (!server || server->ServerCheckComplete())
        Close();
    else
        TxtMsg2->SetText(TimeManager::GetTimeText2(server->ServerCheckTime - TimeManager::Now()));
}

} // namespace game
