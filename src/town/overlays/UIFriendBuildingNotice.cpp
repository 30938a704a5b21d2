/*
 * Keeps a balloon above one building and switches it between a helper's portrait and an offer to
 * help. SetNotice picks the building and draws once; after that LateUpdate moves the balloon and
 * redraws it when the record or its countdown calls for it. RefreshNoticeInfo decides whether it
 * shows at all and hands over to ShowHelper or ShowOffer, which read the record through
 * TargetBuilding.
 */
#include "town/overlays/UIFriendBuildingNotice.h"

#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserData.h"
#include "data/UserDataManager.h"
#include "data/rows/BuildingTableData.h"
#include "quests/QuestManager.h"
#include "town/Building.h"
#include "town/overlays/Overlays.h"

namespace game {

REGISTER_COMPONENT(UIFriendBuildingNotice);

void UIFriendBuildingNotice::OnCreate() {
    BtnSetBuildingHelp->AddOnPointClick([this] { OnClickNotice(); });
    BtnGetBuildingHelp->AddOnPointClick([this] { OnClickNotice(); });
}

void UIFriendBuildingNotice::SetNotice(Building* building) {
    TargetBuilding = building;
    if (!building)
        return GetNode().SetActive(false);
    RefreshNoticeInfo();
    QstBdObj->SetActive(QuestManager::Instance().Chk_QuestBd(*building->BuildingData));
}

void UIFriendBuildingNotice::LateUpdate() {
    if (!TargetBuilding)
        return;
    Overlays::PlaceOver(GetNode(), TargetBuilding->NotiPos);
    const BuildingData& record = *TargetBuilding->BuildingData;
    // There are two reasons to redraw: the record no longer matches what the timer shows, or a
    // watched countdown has ticked and found its end. The completion test runs only on a tick.
    if (timer_.Differs(record) || (isUpdateState && timer_.Tick() && record.TimeKindComplete()))
        RefreshNoticeInfo();
}

void UIFriendBuildingNotice::RefreshNoticeInfo() {
    const BuildingData& record = *TargetBuilding->BuildingData;
    timer_.Show(record.TimeKind, record.KindEndTime);
    // Cleared first because only ShowOffer sets it again, so a hidden or already helped balloon
    // stops looking for the end.
    isUpdateState = false;
    // Hidden, it neither follows nor refreshes until it is set again.
    const bool isUpdate = record.TimeKind == TimeKind::InProgress && record.ItemType == ItemType::Builds;
    GetNode().SetActive(isUpdate);
    if (!isUpdate)
        return;

    const bool isHelped = record.HelpFriendUserID > 0;
    ImgHelpUserInfo->SetActive(isHelped);
    // At most one button shows. A helper hides both; without one, the first shows until the time
    // is complete and the second from then on.
    BtnSetBuildingHelp->GetNode().SetActive(!isHelped && !record.TimeKindComplete());
    BtnGetBuildingHelp->GetNode().SetActive(!isHelped && record.TimeKindComplete());
    if (isHelped)
        ShowHelper();
    else
        ShowOffer();
}

void UIFriendBuildingNotice::ShowHelper() {
    const auto helper =
        UserDataManager::Instance().GetBuildHelpUserData(TargetBuilding->BuildingData->HelpFriendUserID);
    // A helper without data, or with an id of 0, gets the placeholder portrait and name below.
    if (helper && helper->UserID > 0)
        return Overlays::ShowFriend(*helper, *ImgHelpUserThumbnail, *TxtNickname);
    ImgHelpUserThumbnail->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::UI_New, "gflbox_5"));
    TxtNickname->SetText(std::string(TextData::Unknown));
}

void UIFriendBuildingNotice::ShowOffer() {
    const BuildingData& record = *TargetBuilding->BuildingData;
    // Reads back the switch that RefreshNoticeInfo has just made, so it must run after it. Once
    // the time is complete the flag stays false; otherwise the completion test would hold at each
    // tick and redraw again and again.
    isUpdateState = BtnSetBuildingHelp->GetNode().ActiveSelf();
    if (const auto row = record.BaseData.As<BuildingTableData>())
        ImgGetHelpIcon->SetSprite(row->ProductItem.GetSprite());

    const auto help = TableDataManager::Instance().GetBuildHelpTableData(record.TableIdx);
    const auto& hearts = isUpdateState ? ObjSetHelpHearts : ObjGetHelpHearts;
    // With a HeartCnt of 2 and three nodes, 0 and 1 show and 2 is hidden. Without a table row all
    // are hidden.
    for (int i = 0; i < hearts.Count(); ++i)
        hearts[i]->SetActive(help && i < help->HeartCnt);
}

void UIFriendBuildingNotice::OnClickNotice() {
    if (TargetBuilding)
        TargetBuilding->OnClickBuildingAction();
}

} // namespace game
