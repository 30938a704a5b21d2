// What a tap on a building does, at home and on a visit.

#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/BuildingTableData.h"
#include "net/NetManager.h"
#include "quests/UILuckyDraw.h"
#include "quests/UILuckySpin.h"
#include "story/StoryManager.h"
#include "town/BuildingManager.h"
#include "town/WorldUIManager.h"
#include "town/buildings/TownMessages.h"
#include "town/panel/UIBuildingState.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {

namespace {

void TellTooFewHearts() {
    const int seconds = TableDataManager::Instance().GetConstValue(ConstValueKind::FriendChargeHeartSec);
    const std::string refill = Format(TextData::GetText(TextCategory::Friend, 37),
                                      TimeManager::GetTimeText(TimeSpan::FromSeconds(seconds), false));
    PopupNormal::Tell(Format(TextData::Formats[17], TextData::GetText(TextCategory::Friend, 36), refill));
}

} // namespace

void Building::OnClickBuildingAction() {
    // The story advances only when the tapped building is the one it points to; the tap then goes
    // on as usual.
    if (auto& story = StoryManager::instance(); story.isPlay() && story.SelectBuilding == &GetNode())
        story.next_BUILDING_TOUCH();
    SelectAni();
    if (UserDataManager::Instance().UserMode)
        OnClickOwn();
    else
        OnClickVisited();
}

// A finished building is harvested without opening the panel. The panel opens for one that waits
// or is in progress, and a tap in another state does nothing.
void Building::OnClickOwn() {
    if (BuildingData->IsFinished())
        return Harvest();
    const bool isIdle = BuildingData->TimeKind == TimeKind::Wait;
    if (!isIdle && BuildingData->TimeKind != TimeKind::InProgress)
        return;
    UIBuildingState& panel = *UIManager::Instance().BuildingState;
    // The panel gets its building first, because the purchase of missing items below is carried
    // out by the panel.
    panel.SetBuilding(this);
    if (const auto row = BuildingData->BaseData.As<BuildingTableData>(); isIdle && row && row->CheckNeedItems())
        panel.OnClickBuyNeedItem();
}

void Building::Harvest() {
    // Set from the request until its reply or failure, so repeated taps do not ask for the same
    // harvest twice.
    if (isCompleting)
        return;
    // One tapped decoration collects for the whole town. The registry guards that request with its
    // own flag, so isCompleting stays untouched.
    if (BuildingData->ItemType == ItemType::Decos)
        return BuildingManager::Instance().DecoAutoGet(this);
    // Checked before the flag is set, so a full storage leaves the building ready for the next
    // tap.
    if (BuildingData->ItemType == ItemType::Builds &&
        !UserDataManager::Instance().CheckUserStorage(static_cast<int>(BuildingData->GetUserProductCnt())))
        return;

    isCompleting = true;
    SoundManager::Instance().Play(SoundKind::Sfx, SoundName::Harvest);
    WorldUIManager::Instance().PlayGetProduction(this);
    // The building changes its state without waiting for the server; RecvServerData refreshes it
    // again once the reply is in.
    BuildingData->UpdateLocalTimeKind();
    UpdateActiveState();
    // The reply has to reach the user data even if the building is gone by then, while the failure
    // handler only resets a flag of the building itself.
    NetManager::Instance()
        .BuildTmCpt({BuildingData}, KeepAlive([this](const Json& reply) { RecvServerData(reply); }))
        .OnFailure(WhileAlive([this] { isCompleting = false; }));
}

void Building::RecvServerData(const Json& reply) {
    isCompleting = false;
    UserDataManager::Instance().RecvServerData(reply);
    // Tested after the reply is applied, since that may have removed this building from the town.
    if (IsAlive())
        UpdateActiveState();
}

void Building::RecvLucSpinServerData(const Json& reply) {
    auto& user = UserDataManager::Instance();
    // The gains are read off the reply before it is applied to the user data. The popup needs only
    // them and the reply, so it opens even when the building no longer exists.
    const std::vector<ItemData> gains = user.GetRewards(reply);
    user.RecvServerData(reply);
    if (IsAlive())
        UpdateActiveState();
    UIManager::Instance().OpenUI<UILuckySpin>(UIManager::Hash("path", UILuckyDraw::Folder, "itemList", gains,
                                                              "rewardRate",
                                                              JsonDecode::To<int>(JsonKey::LukRouletNum, reply)));
}

// Only a production in progress can be helped. The checks run from the host to the help row to the
// hearts, and a request goes out only when no other is open and this building has no help
// recorded.
void Building::OnClickVisited() {
    auto& user = UserDataManager::Instance();
    const UserDataPtr host = user.OtherUserData;
    if (!host || BuildingData->ItemType != ItemType::Builds || BuildingData->TimeKind != TimeKind::InProgress)
        return;
    // The request names the host by FriendIdx, so a host without a positive one gets the visitor a
    // hint instead.
    if (host->FriendIdx <= 0)
        return TownMessages::Hint(TextCategory::Friend, 47);

    const auto help = TableDataManager::Instance().GetBuildHelpTableData(BuildingData->TableIdx);
    if (!help || user.GetUserGoods(GoodsType::UserExp)->Cnt <= 0)
        return;
    // These are the host's hearts, not the visitor's. If the help costs 3, a host with 2 leads to
    // the message and a host with 3 lets it go on.
    if (host->GetHeartCnt() < help->HeartCnt)
        TellTooFewHearts();
    else if (!m_bCheckFriendHelp && !user.GetBuildHelpUserData(BuildingData->HelpFriendUserID))
        SendFriendHelp(*host);
}

void Building::SendFriendHelp(const UserData& host) {
    // Raised before sending and lowered by both the reply and the failure handler; otherwise
    // OnClickVisited would refuse further help on this building.
    m_bCheckFriendHelp = true;
    auto onReply = KeepAlive([this](const Json& reply) {
        m_bCheckFriendHelp = false;
        auto& user = UserDataManager::Instance();
        // The effect needs a living building and at least one gain, but the reply is applied to
        // the user data below in either case.
        if (const std::vector<ItemData> gains = user.GetRewards(reply); IsAlive() && !gains.empty())
            WorldUIManager::Instance().PlayGetItem(GetItemKind::SetFriendHelp, this, gains);
        user.RecvServerData(reply);
    });
    NetManager::Instance()
        .SetFriendBdHelp(host.FriendIdx, host.UserID, static_cast<int>(BuildingData->ItemType), BuildingData->Idx,
                         onReply)
        .OnFailure(WhileAlive([this] { m_bCheckFriendHelp = false; }));
}

} // namespace game
