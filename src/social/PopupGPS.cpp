/*
 * Decides whether the map may open and lets a video earn the next showing. The server's view count
 * drives both buttons: at 0 the reward button shows, at 1 OK goes through. After a video the count
 * is reported, and the reply refreshes the window.
 */
#include "social/PopupGPS.h"

#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "market/ADManager.h"
#include "net/NetManager.h"
#include "ui/LoadingManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {

REGISTER_COMPONENT(PopupGPS);

void PopupGPS::Open() {
    PopupBase::Open();
    BtnOk->AddOnPointClick([this] { TouchGPSBtn(); });
    BtnReward->AddOnPointClick([this] { TouchRewardBtn(); });
    BtnClose->AddOnPointClick([this] { OnClickNo(); });
    Init();
}

int PopupGPS::ShowCount() {
    const auto record = UserDataManager::Instance().GetUserAdData(ADKind::GPS);
    // With no record the reward button is therefore hidden and OK goes through.
    return record ? record->ShowCnt : 1;
}

void PopupGPS::Init() {
    const int count = ShowCount();
    BtnReward->GetNode().SetActive(count == 0);
    reaminAdCnt->SetText(Format(TextData::Formats[2], count, 1));
}

void PopupGPS::TouchGPSBtn() {
    // Either is enough: showing time still left, or one earned view.
    if (!ADManager::Instance().GetADRemainTime(ADKind::GPS).empty() || ShowCount() == 1)
        return SendPopupResult(PopupResult::Yes);
    PopupNormal::Tell(TextData::GetText(TextCategory::Common, 212));
}

void PopupGPS::TouchRewardBtn() {
    const NetReceiveDel counted = KeepAlive([this](const Json& reply) {
        // The reply is stored even if the window has closed; only the refresh is skipped.
        UserDataManager::Instance().RecvServerData(reply);
        if (IsAlive())
            Init();
    });
    ADManager::Instance().ShowRV([counted] {
        LoadingManager::Instance().SetLoading(false);
        NetManager::Instance().ShowADRwd(ADKind::GPS, ADManager::Instance().bShowAdReal, counted);
    });
}

} // namespace game
