#include "quests/UIRewardListItem.h"

#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "data/rows/LevelTableData.h"
#include "net/NetManager.h"
#include "quests/PopupPostReward.h"
#include "shell/hud/LaterScreens.h"
#include "shell/hud/UIHud.h"
#include "ui/PopupManager.h"

namespace game {

REGISTER_COMPONENT(UIRewardListItem);

void UIRewardListItem::Init(RowPtr<LevelUpRewardData> data, ClickDel click) {
    if (!std::exchange(IsInit, true)) {
        BtnBox->AddOnPointClick([this] { OnClickItem(); });
        m_InfoBtn->AddOnPointClick([this] { OnClickInfo(); });
    }
    SetActive(true);
    Data = std::move(data);
    onClick = std::move(click);
    ImgPeerageIcon->SetSprite(Data->RwdItemData.GetSprite());
    TxtTitle->SetText(TextData::AppendFormat(TextData::Formats[5],
                                             TextData::GetItemTypeText(Data->RwdItTp, Data->RwdItIdx), Data->RwdItNum));
    ImgMsg->SetActive(false);
    ImgBox->SetActive(true);
    ObjMyPeerage->SetActive(false);
    TxtMsg->SetText(Format(TextData::LevelFormat, Data->UserLv));
    for (int i = 0; i < TxtList.Count(); ++i) {
        if (Node* holder = TxtList[i]->GetNode().Parent())
            holder->SetActive(Data->ShipLukIdx == i + 2);
    }
    if (Data->ShipLukIdx == 2 || Data->ShipLukIdx == 3)
        TxtList[Data->ShipLukIdx - 2]->SetText(
            TextData::GetText(TextCategory::Market, Data->ShipLukIdx == 2 ? 911 : 912));
    RefreshUI();
    m_InfoBtn->GetNode().SetActive(Data->RwdItTp == ItemType::Ships);
}

void UIRewardListItem::RefreshUI() {
    const bool claimed = Data->isRecvReward();
    m_newIcon->SetActive(Data->isLevelComplete() && !claimed);
    ImgBox->SetActive(!claimed);
    OpenBox->SetActive(claimed);
}

void UIRewardListItem::OnClickItem() {
    if (onClick)
        onClick(*this);
    if (Data->isRecvReward() || !Data->isLevelComplete())
        return;
    const auto data = Data;
    NetManager::Instance().SetUserLvReward(Data->LvRwdIdx, KeepAlive([this, data](const Json& reply) {
                                               UserDataManager::Instance().RecvServerData(reply);
                                               if (IsAlive())
                                                   RefreshUI();
                                               if (UIHud* hud = UIHud::Instance())
                                                   hud->RefreshLvReward();
                                               game::PopupData popup;
                                               popup.PopupObject = std::vector<ItemData>{data->RwdItemData};
                                               PopupManager::Instance().Open<PopupPostReward>(std::move(popup));
                                           }));
}

void UIRewardListItem::OnClickInfo() {
    if (Data->RwdItTp != ItemType::Ships)
        return;
    game::PopupData popup;
    popup.AddHash("LevelUpRewardData", Data);
    OpenLaterPopup("PopupPackageShopShipInfo", std::move(popup));
}

} // namespace game
