/*
 * Shows one quest condition with its progress and turns a press on the shortcut into a visit to
 * the place where that condition is worked on. Init stores the condition and decides which buttons
 * are visible. The click handler closes the current screen and then picks a destination, from the
 * daily quest's kind or from the kind and two parameters of the quest's table row. The helpers in
 * front of the class open the ship, trade map, friend and market screens, after looking up a
 * building or a port where the row does not name one directly.
 */
#include "quests/UIQuestMsgListItem.h"

#include "base/Log.h"
#include "core/MyDebug.h"
#include "core/TextData.h"
#include "core/Util.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/PortTableData.h"
#include "market/UIMarket.h"
#include "net/NetManager.h"
#include "shell/hud/UIHud.h"
#include "ships/screens/UIShip.h"
#include "social/FriendManager.h"
#include "social/UIFriend2.h"
#include "social/UIFriendListItem2.h"
#include "story/StoryManager.h"
#include "town/Building.h"
#include "town/BuildingData.h"
#include "town/BuildingManager.h"
#include "town/CameraManager.h"
#include "town/GridManager.h"
#include "ui/UIManager.h"
#include "voyage/PortData.h"
#include "voyage/TradeManager.h"
#include "voyage/trade/UITradeMap.h"

namespace game {
namespace {

constexpr Vec2 IconBox{110, 110};

void OpenShip(ShipTab tab, int shipRow) {
    // Until the harbour tutorial is cleared the request is dropped without opening anything.
    if (!StoryManager::instance().Chk_QuestClear(StoryManager::HarbourTutorial))
        return;
    // The row matters for the shop tab alone; callers of the other tab pass 0 and it is ignored.
    if (UIShip* screen = UIShip::OpenOn(tab); screen && tab == ShipTab::Shop)
        screen->set_MoveScroll(shipRow);
}

/// The trade map, with the port selected when there is one and it is open.
void OpenTradeMap(int port) {
    UIManager::Instance().OpenUI<UITradeMap>(UIManager::Hash("path", UITradeMap::Folder));
    // Ports count from 1 here, so a caller passes 0 to open the map with nothing selected.
    if (UITradeMap* map = UITradeMap::Instance(); map && port >= 1)
        map->SelectPort(port);
}

void OpenFriends(FriendTabType tab) {
    // The screen opens inside the reply, after the manager is initialised and the received data
    // stored, so it does not appear before the fresh friend data is in place.
    NetManager::Instance().GetFriendList(static_cast<int>(GetFriendFlags::All), [tab](const Json& reply) {
        FriendManager::Instance().Init();
        UserDataManager::Instance().RecvServerData(reply);
        UIManager::Instance().OpenUI<UIFriend2>(UIManager::Hash("path", UIFriend2::Folder));
        if (UIFriend2* screen = UIFriend2::Instance())
            screen->SetFriendTab(tab);
    });
}

void OpenMarket(MarketTab tab, int row) {
    UIMarket::GoTo(tab);
    if (UIMarket* market = UIMarket::Instance())
        market->set_MoveScroll(row);
}

/// Goes to the player's building that makes the product, or to the market where it is bought.
void GoToProducer(int product) {
    MyDebug::Log(Format("checkQuestIndex[0]:{0}", product));
    const int buildId = TableDataManager::Instance().get_BuildTableIDByProductID(product);
    MyDebug::Log(Format("Get BuildID:{0}", buildId));
    if (buildId < 1)
        return;
    auto& buildings = BuildingManager::Instance();
    const LandKind shown = GridManager::Instance().SelectLandKind;
    // The land on screen is passed in, but the record found may belong to the other land, which is
    // why the two are compared below.
    const BuildingDataPtr data = buildings.get_BuildingData(ItemType::Builds, buildId, shown);
    if (!data)
        return OpenMarket(MarketTab::Buildings, buildId);
    const bool switched = data->LandKind != shown;
    // The land has to be switched before the building is fetched and the camera moved, because
    // both steps concern the land the record belongs to.
    if (switched && UIHud::Instance())
        UIHud::Instance()->OnClickLandSwitch();
    Building* building = buildings.GetBuilding(data->Key);
    if (!building) {
        MyDebug::LogError(
            Format(switched ? "LandSwitch Not Found SelectBuilding:{0}" : "Not Found SelectBuilding:{0}", data->Key));
        return;
    }
    building->OnClickBuildingAction();
    const Vec3 at = data->Position;
    CameraManager::Instance().MoveMainCamera({at.x, at.y, 0});
}

/// The port of the right opening level whose investment is highest while still under the target.
int InvestPort(int target, int devLevel) {
    // With a target of 100 and three ports of the right level at 0, 60 and 100 points, the second
    // is chosen: 60 beats 0, and 100 is no longer under the target.
    int best = 0;
    // Starting at -1 lets a port with 0 points, or with no port data, still be picked.
    std::int64_t bestPoint = -1;
    for (const auto& port : TableDataManager::Instance().GetPortTableDataList()) {
        if (port->OpenDevLevel != devLevel)
            continue;
        const auto data = TradeManager::Instance().GetPortData(port->Idx);
        const std::int64_t point = data ? data->Point : 0;
        // Both comparisons are strict, so of two ports with equal points the one earlier in the
        // table stays.
        if (point < target && point > bestPoint) {
            best = port->Idx;
            bestPoint = point;
        }
    }
    // Still 0 when no port qualifies, which OpenTradeMap takes as no selection.
    return best;
}

} // namespace

REGISTER_COMPONENT(UIQuestMsgListItem);

void UIQuestMsgListItem::Init(const QuestCodeData& data, PassDel click, bool isClear, bool waitStory) {
    SetActive(true);
    m_QuestCodeData = data;
    onClick = std::move(click);
    ImgIcon->SetSprite(data.Icon);
    ImgIcon->GetNode().SetActive(data.Icon != nullptr);
    if (data.Icon) {
        ImgIcon->SetNativeSize();
        Util::ResizeImage(*ImgIcon, IconBox.x, IconBox.y);
    }
    TxtMsg->SetText(data.Msg);
    TxtMsgCnt->SetText(data.GetMsgCnt(isClear));
    // The bar is a fraction held between 0 and 1: 3 of 4 gives 0.75, and 5 of 4 gives 1 rather
    // than overfilling. A target of 0 or less skips the division.
    ImgMsgCnt->FillAmount = isClear                ? 1.0f
                            : data.CompleteCnt > 0 ? std::clamp(float(data.Cnt) / float(data.CompleteCnt), 0.0f, 1.0f)
                                                   : 0;
    const bool complete = isClear || data.Cnt >= data.CompleteCnt;
    ObjComplte->SetActive(complete);

    // The skip needs a callback, an unfinished condition and a price above 0, so a caller that
    // passes an empty callback gets a row without it.
    const bool pass = onClick && !complete && data.PassPrice > 0;
    BtnPass->GetNode().SetActive(pass);
    if (pass) {
        BtnPass->AddOnPointClick([this] { OnClickPass(*BtnPass); });
        TxtPassMsg->SetText(TextData::GetText(TextCategory::Quest, 9));
        TxtPassPrice->SetText(std::to_string(data.PassPrice));
    }
    // check_ShortcutQuest reads m_QuestCodeData, so the condition must have been stored before
    // this point. A quest waiting for its story gets no shortcut even when its kind has one.
    m_bShortcut = !isClear && check_ShortcutQuest() && !waitStory && data.Cnt < data.CompleteCnt;
    BtnShortcut->GetNode().SetActive(m_bShortcut);
    // The handler is attached even when the button is hidden; OnClickShortcut tests m_bShortcut
    // before acting.
    BtnShortcut->AddOnPointClick([this] { OnClickShortcut(*BtnShortcut); });
}

void UIQuestMsgListItem::OnClickPass(CustomButton& button) {
    if (onClick)
        onClick(button);
}

int UIQuestMsgListItem::get_QuestKind() const {
    // A table index of 0 or less means the quest has no table row, so the table is not asked.
    if (!m_QuestCodeData || m_QuestCodeData->questData->QuestTableIdx <= 0)
        return 0;
    const auto row = TableDataManager::Instance().GetQuestTableData(m_QuestCodeData->questData->QuestTableIdx);
    return row ? static_cast<int>(row->Kind) : 0;
}

bool UIQuestMsgListItem::check_ShortcutQuest() const {
    if (!m_QuestCodeData)
        return false;
    // Daily quests pass without a look at the table kind, because their destination comes from
    // DailyQuestKind.
    if (m_QuestCodeData->QuestType == QuestType::DailyQuest)
        return true;
    if (m_QuestCodeData->QuestType != QuestType::Quest)
        return false;
    // A kind needs an entry in two places: here for the button to show, and in ShortcutNormal for
    // the press to lead anywhere.
    switch (static_cast<QuestKind>(get_QuestKind())) {
    case QuestKind::Building:
    case QuestKind::BuildingDeco:
    case QuestKind::MakeShip:
    case QuestKind::GetDecoStar:
    case QuestKind::Trade:
    case QuestKind::TradeCumulativeCnt:
    case QuestKind::TradeCumulativeProceeds:
    case QuestKind::FightPirate:
    case QuestKind::BasicLevel:
    case QuestKind::FoodLevel:
    case QuestKind::GroceryLevel:
    case QuestKind::ChangeJob:
    case QuestKind::Production:
    case QuestKind::Invest:
    case QuestKind::InvestMaster:
    case QuestKind::VisitCnt:
    case QuestKind::MakeFriend:
    case QuestKind::GiveHelpFriend:
    case QuestKind::GetHelpFriend:
    case QuestKind::GiveHelpFriendBuilding:
    case QuestKind::MakeFriendCnt:
        return true;
    default:
        return false;
    }
}

void UIQuestMsgListItem::OnClickShortcut(CustomButton& /*button*/) {
    if (!m_bShortcut || !m_QuestCodeData)
        return;
    // The row goes with the screen, so what it needs is copied first.
    const QuestCodeData code = *m_QuestCodeData;
    UIManager::Instance().CloseUI();
    // Closing may leave another screen open, or a story may be playing; in both cases the player
    // stays there and no destination is opened on top.
    if (StoryManager::instance().isPlay() || UIManager::Instance().get_UIStackCount() > 0)
        return;
    if (code.QuestType == QuestType::DailyQuest) {
        const QuestData& quest = *code.questData;
        if (quest.DailyQuestKind == DailyQuestKind::Delivery) {
            OpenTradeMap(quest.QuestPortIdx);
        } else if (quest.DailyQuestKind == DailyQuestKind::ImportSpecialProduct) {
            // The condition's place in the quest's list selects its product: place 1 takes the
            // second item. A place past the end gives product 0 instead of reading outside the
            // list.
            const int product = code.listIdx < std::ssize(quest.QuestItemIdx) ? quest.QuestItemIdx[code.listIdx] : 0;
            OpenTradeMap(TableDataManager::Instance().get_PortIdxBySpItem(
                product, UserDataManager::Instance().GetUserGoods(GoodsType::DevLevel)->Cnt));
        }
        // Daily quests end here, since the switch in ShortcutNormal works on a table row they are
        // not looked up in.
        return;
    }
    if (const auto row = TableDataManager::Instance().GetQuestTableData(code.questData->QuestTableIdx))
        ShortcutNormal(*row);
}

void UIQuestMsgListItem::ShortcutNormal(const QuestTableData& row) {
    // Both parameters are read before the kind is known, so the list must hold at least two
    // entries even for kinds that use neither. Their meaning changes with the kind: Trade takes
    // its port from the second, VisitCnt from the first, and Invest uses them as target points and
    // opening level.
    const int k0 = row.KindIdxList[0];
    const int k1 = row.KindIdxList[1];
    switch (row.Kind) {
    case QuestKind::Building:
        return OpenMarket(MarketTab::Buildings, k0);
    case QuestKind::BuildingDeco:
        return OpenMarket(MarketTab::Decos, k0);
    case QuestKind::MakeShip:
        return OpenShip(ShipTab::Shop, k0);
    case QuestKind::Trade:
        return OpenTradeMap(k1);
    case QuestKind::TradeCumulativeCnt:
    case QuestKind::TradeCumulativeProceeds:
    case QuestKind::FightPirate:
        return OpenShip(ShipTab::Management, 0);
    // The level kinds share the build tree tab and differ in the row passed on for scrolling: 0
    // here, 1 for food and 2 for grocery.
    case QuestKind::BasicLevel:
    case QuestKind::ChangeJob:
        return OpenMarket(MarketTab::BuildTree, 0);
    case QuestKind::FoodLevel:
        return OpenMarket(MarketTab::BuildTree, 1);
    case QuestKind::GroceryLevel:
        return OpenMarket(MarketTab::BuildTree, 2);
    case QuestKind::Production:
        return GoToProducer(k0);
    case QuestKind::Invest:
        return OpenTradeMap(InvestPort(k0, k1));
    case QuestKind::InvestMaster:
        return OpenTradeMap(0);
    case QuestKind::VisitCnt:
        return OpenTradeMap(k0);
    case QuestKind::MakeFriend:
    case QuestKind::GetHelpFriend:
        return OpenFriends(FriendTabType::FindFriend);
    case QuestKind::GiveHelpFriend:
    case QuestKind::GiveHelpFriendBuilding:
    case QuestKind::MakeFriendCnt:
        return OpenFriends(FriendTabType::Friend);
    default:
        return;
    }
}

} // namespace game
