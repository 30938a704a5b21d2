/*
 * Shows one level reward and claims it from the server when its box is pressed. Init binds the
 * data and the callback, then RefreshUI derives the box and the new mark from the claimed and
 * completed state of that data. A claim stores the server's reply first and refreshes afterwards,
 * because the display reads the stored state.
 */
#include "quests/UIRewardListItem.h"

#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "data/rows/LevelTableData.h"
#include "net/NetManager.h"
#include "quests/PopupPostReward.h"
#include "shell/hud/UIHud.h"
#include "ships/popups/PopupPackageShopShipInfo.h"
#include "ui/PopupManager.h"

namespace game {

REGISTER_COMPONENT(UIRewardListItem);

void ShowShipLuckBadges(BoundList<Text>& badges, int shipLukIdx) {
    constexpr int FirstBadgeLuck = 2, RareText = 104, UniqueText = 105;
    for (int i = 0; i < badges.Count(); ++i) {
        // The first badge answers to luck 2 and the second to luck 3. With luck 3, index 1 matches
        // as 2 + 1, so the first holder is hidden and the second shown.
        const bool shown = shipLukIdx == FirstBadgeLuck + i;
        if (Node* holder = badges[i]->GetNode().Parent())
            holder->SetActive(shown);
        if (shown)
            badges[i]->SetText(TextData::GetText(TextCategory::Market, i == 0 ? RareText : UniqueText));
    }
}

void UIRewardListItem::Init(RowPtr<LevelUpRewardData> data, ClickDel click) {
    // The handlers are attached on the first Init only. They read Data and onClick at the moment
    // of the press, so a row filled again with another reward needs no new ones.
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
    ShowShipLuckBadges(TxtList, Data->ShipLukIdx);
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
    // The callback runs on each press, including presses on a reward that is already claimed or
    // not yet reached.
    if (onClick)
        onClick(*this);
    if (Data->isRecvReward() || !Data->isLevelComplete())
        return;
    // The row may be refilled before the reply arrives; this copy keeps the popup on the reward
    // that was claimed.
    const auto data = Data;
    NetManager::Instance().SetUserLvReward(Data->LvRwdIdx, KeepAlive([this, data](const Json& reply) {
                                               UserDataManager::Instance().RecvServerData(reply);
                                               // Only the row's own refresh depends on the row
                                               // still being alive; the HUD and the popup are
                                               // updated either way.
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
    PopupManager::Instance().Open<PopupPackageShopShipInfo>(std::move(popup));
}

} // namespace game
