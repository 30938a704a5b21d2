/*
 * Connects the HUD's buttons with the windows and actions they open. BindButtons attaches the
 * handlers: free functions where the HUD itself isn't needed, and members where its state is used.
 * Handlers that leave the town view or change the land first cancel a building that is being
 * placed. Where a window depends on the server, it opens from the reply, and members guard against
 * the HUD having gone by then.
 */
#include "core/Define.h"
#include "core/Main.h"
#include "core/MyDebug.h"
#include "core/TextData.h"
#include "core/Util.h"
#include "data/UserDataManager.h"
#include "engine/prefs/Preferences.h"
#include "market/ADManager.h"
#include "market/PopupPackageShop.h"
#include "market/UIMarket.h"
#include "net/NetManager.h"
#include "platform/Permissions.h"
#include "quests/LevelReward.h"
#include "quests/PopupGetItem.h"
#include "quests/QuestManager.h"
#include "quests/UIQuest.h"
#include "shell/hud/UIHud.h"
#include "shell/options/UIOption.h"
#include "ships/ShipManager.h"
#include "social/FriendManager.h"
#include "social/GuildManager.h"
#include "social/PopupGPS.h"
#include "social/UIChatting.h"
#include "social/UIFriend2.h"
#include "social/UIGpsMap.h"
#include "social/UIGuildSearch.h"
#include "social/UIPeerage.h"
#include "social/UIPost.h"
#include "social/UIRanking.h"
#include "story/StoryManager.h"
#include "town/BuildingManager.h"
#include "town/GridManager.h"
#include "town/panel/UIBuildingState.h"
#include "town/storage/UIStorage.h"
#include "ui/LoadingManager.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"
#include "ui/popups/PopupTime.h"
#include "voyage/trade/UITradeMap.h"

namespace game {
namespace {

constexpr std::string_view ApplicationName = "Tessara";

void OnClickMarket() {
    UIManager::CancelPlacement();
    UIManager::Instance().OpenUI<UIMarket>(UIManager::Hash("path", UIMarket::Folder));
}

// The market is opened first and then turned to the tab.
void OpenMarketAt(MarketTab tab) {
    OnClickMarket();
    UIMarket::GoTo(tab);
}

void OnClickMarketGoods(int goodsToggle) {
    OnClickMarket();
    UIMarket::GoToGoods(goodsToggle);
}

void OnClickInvestIp() {
    OpenMarketAt(MarketTab::BuildTree);
}

void OnClickPackage() {
    // Until the harbour tutorial is cleared the click does nothing, without a message.
    if (StoryManager::instance().Chk_QuestClear(StoryManager::HarbourTutorial))
        OpenMarketAt(MarketTab::Package);
}

void OnClickPopupPackage() {
    PopupManager::Instance().Open<PopupPackageShop>();
}

void OnClickTrade() {
    UIManager::CancelPlacement();
    // The window opens only from the reply, after the player's data has been updated, so it starts
    // with the new figures.
    NetManager::Instance().ShipCrazeTrade([](const Json& reply) {
        UserDataManager::Instance().RecvServerData(reply);
        UIManager::Instance().OpenUI<UITradeMap>(UIManager::Hash("path", UITradeMap::Folder));
    });
}

void OnClickRanking() {
    UIRanking::OpenWeekly();
}

void OnClickPeerage() {
    UIManager::Instance().OpenUI<UIPeerage>(UIManager::Hash("path", UIPeerage::Folder));
}

void OnClickFriend() {
    UIFriend2::OpenAfterReload();
}

void OnClickLevelReward() {
    UIManager::Instance().OpenUI<LevelReward>(UIManager::Hash("path", UIQuest::Folder));
}

void OnClickQuest() {
    // With no quests there is nothing to list, so a message is shown instead of an empty window.
    if (QuestManager::Instance().GetQuestDataList().empty())
        PopupNormal::Tell(TextData::GetText(TextCategory::Quest, 10));
    else
        UIManager::Instance().OpenUI<UIQuest>(UIManager::Hash("path", UIQuest::Folder));
}

void OnClickPost() {
    if (StoryManager::instance().Chk_QuestClear(StoryManager::HarbourTutorial))
        UIPost::OpenWithMail();
}

void OnClickChat() {
    if (UIChatting::CheckChatLink())
        UIManager::Instance().OpenUI<UIChatting>(UIManager::Hash("path", UIChatting::Folder));
}

void OnClickOption() {
    UIManager::Instance().OpenUI<UIOption>(UIManager::Hash("path", UIOption::Folder));
}

void OnClickQuillet() {
    UserDataManager::Instance().OpenQuillet();
}

void OnClickStorageMove() {
    UIStorage::OpenOnBuilding();
}

void OnClickPirateAppearance() {
    // A building that is being placed would stay in the town, without a record, through the battle and after it.
    UIManager::CancelPlacement();
    // The building panel exists only at times, and it lets go of its building before the battle
    // ship is dealt with.
    if (UIBuildingState* panel = UIManager::Instance().BuildingState)
        panel->SetBuilding(nullptr);
    ShipManager::Instance().SetWaitBattleShip(nullptr);
}

// Goes from the city being visited to the next friend's, in the order set by the saved sorting and
// starting over after the last. It does nothing when nobody is being visited or the host is not
// among the player's friends.
void OnClickNextFriend() {
    const UserDataPtr host = UserDataManager::Instance().OtherUserData;
    if (!host)
        return;
    // The saved choice is used so that "next" follows the player's own sorting; without one the
    // friends go by name.
    const int sort =
        Preferences::Get().GetInt(Util::GetSaveKey(Define::UIFriendSort), static_cast<int>(SortType::SortName));
    auto friends = FriendManager::Instance().GetFriendDatas(FriendKind::My);
    // A stable sort leaves friends who compare equal in their given order, so repeated clicks
    // don't shuffle them.
    std::ranges::stable_sort(friends, CompareUserDataData(static_cast<SortType>(sort)));
    const auto visited = std::ranges::find(friends, host->UserID, &UserData::UserID);
    if (visited == friends.end())
        return;
    // With friends A, B and C, a visit to B leads to C and a visit to C leads back to A. A single
    // friend is followed by himself.
    const UserDataPtr next = visited + 1 == friends.end() ? friends.front() : visited[1];
    // The visit starts only once the friend's data has arrived. The last argument names the window
    // that OnClickMyCity can open on the way home.
    NetManager::Instance().GetUserInfos(next->UserID, [next](const Json& reply) {
        FriendManager::Instance().VisitFriend(next, reply, RunAfterReturnMyCity::UIFriend);
    });
}

} // namespace

void UIHud::BindButtons() {
    // The order has to match that of BtnMenuList, since handlers and buttons are paired by index.
    // A list with fewer buttons makes at() throw.
    const CustomButton::Handler menu[] = {
        OnClickEdit,   [this] { OnClickImHere(); }, OnClickPeerage, OnClickRanking, OnClickTrade, OnClickMarket,
        OnClickFriend, [this] { OnClickGuild(); },
    };
    for (std::size_t i = 0; i < std::size(menu); ++i)
        BtnMenuList.at(i)->AddOnPointClick(menu[i]);
    BtnMenu->AddOnPointClick([this] { OnClickMenu(); });
    // The number selects the goods shown in the market: 0 for this button, 1 for gold and 2 for
    // lucky coins.
    BtnDia->AddOnPointClick([] { OnClickMarketGoods(0); });
    BtnGold->AddOnPointClick([] { OnClickMarketGoods(1); });
    BtnLuckyCoin->AddOnPointClick([] { OnClickMarketGoods(2); });
    BtnReward->AddOnPointClick([this] { OnClickReward(); });
    BtnLandSwitch->AddOnPointClick([this] { OnClickLandSwitch(); });
    BtnMyCity->AddOnPointClick([this] { OnClickMyCity(); });
    BtnNextFriend->AddOnPointClick(OnClickNextFriend);
    BtnLevelReward->AddOnPointClick(OnClickLevelReward);
    BtnPirateAppearance->AddOnPointClick(OnClickPirateAppearance);
    BtnQuest->AddOnPointClick(OnClickQuest);
    BtnPacakge->AddOnPointClick(OnClickPackage);
    BtnPopupPackage->AddOnPointClick(OnClickPopupPackage);
    BtnInvestIp->AddOnPointClick(OnClickInvestIp);
    BtnPost->AddOnPointClick(OnClickPost);
    BtnChat->AddOnPointClick(OnClickChat);
    BtnOption->AddOnPointClick(OnClickOption);
    BtnQuillet->AddOnPointClick(OnClickQuillet);
    BtnStorage->AddOnPointClick(OnClickStorageMove);
}

void UIHud::OnClickEdit() {
    Main& main = Main::Instance();
    // One button serves both ways: outside build mode it enters it, and inside it leaves it.
    if (main.State != MainState::Build)
        return main.SetBuildMode();
    // An unfinished placement is dropped while build mode is still on, before the mode ends.
    UIManager::CancelPlacement();
    main.EndBuildMode();
}

// Opens the GPS map at once while its time is running. Otherwise the player is asked first, and
// the server has to start the time before the map opens.
void UIHud::OnClickImHere() {
    // An empty remaining time means that none is running.
    const auto isShowing = [] { return !ADManager::Instance().GetADRemainTime(ADKind::GPS).empty(); };
    if (isShowing())
        return OpenGPSMap();

    const auto answered = [this, isShowing](PopupResult result, const std::any&) {
        if (result != PopupResult::Yes)
            return;
        // The time is looked up again because it may have changed while the popup was open.
        if (isShowing())
            return OpenGPSMap();
        // Without a record the request goes ahead; with one it does so only at a count of exactly
        // 1.
        if (const auto views = UserDataManager::Instance().GetUserAdData(ADKind::GPS); views && views->ShowCnt != 1)
            return;
        // The reply updates the player's data even if the HUD has gone meanwhile, but the map
        // opens only if it is still there.
        NetManager::Instance().GpsShowTm(KeepAlive([this](const Json& reply) {
            UserDataManager::Instance().RecvServerData(reply);
            if (IsAlive())
                OpenGPSMap();
        }));
    };
    PopupManager::Instance().Open<PopupGPS>(PopupData("", WhileAlive(answered)));
}

void UIHud::OpenGPSMap() {
    UIManager::CancelPlacement();
    // The remaining time is shown before the permission is looked at, so it appears even if the
    // map then stays closed.
    gpsRemainTimeTx->GetNode().SetActive(true);
    CheckPermissionAndroid();
}

// Opens the map if the location may be used. Otherwise it explains why the permission is needed
// and, where the system still lets the game ask, requests it after the explanation.
void UIHud::CheckPermissionAndroid() {
    using platform::Permission;
    using platform::Permissions;
    const bool granted = Permissions::Get().Has(Permission::Location);
    const bool mayAsk = Permissions::Get().MayAsk(Permission::Location);
    MyDebug::Log(Format("Location permission: {0}", granted ? "Granted" : mayAsk ? "ShouldAsk" : "Denied"));
    const auto openMap = [] { UIManager::Instance().OpenUI<UIGpsMap>(UIManager::Hash("path", UIGpsMap::Folder)); };
    if (granted)
        return openMap();

    const auto text = [](int index) { return Format(TextData::GetText(TextCategory::Gps, index), ApplicationName); };
    // The text differs by whether a request can follow: 17 if it can, 18 if it can't.
    PopupData explanation(PopupType::One, text(14), text(mayAsk ? 17 : 18));
    if (mayAsk) {
        // The popup's result is ignored, so the request follows however the explanation is
        // answered. `openMap` is copied because this runs after the method has returned.
        explanation.PopupResultDel = [openMap](PopupResult, const std::any&) {
            Permissions::Get().Request(Permission::Location, [openMap](bool allowed) {
                if (allowed)
                    openMap();
            });
        };
    }
    PopupManager::Instance().Open<PopupNormal>(std::move(explanation));
}

void UIHud::OnClickReward() {
    // While time remains from the last reward, the click does nothing.
    if (!ADManager::Instance().GetADRemainTime(ADKind::LuckyCoin).empty())
        return;
    // The reward is received even if the HUD has gone by the time of the reply; only the refresh
    // of the goods needs it.
    const NetReceiveDel rewarded = KeepAlive([this](const Json& reply) {
        PopupGetItem::Receive(reply);
        if (IsAlive())
            RefreshUserGoods();
    });
    // The reward is requested from the ad's callback, not at the click, and the loading display is
    // ended first.
    ADManager::Instance().ShowRV([rewarded] {
        LoadingManager::Instance().SetLoading(false);
        NetManager::Instance().ShowADRwd(ADKind::LuckyCoin, ADManager::Instance().bShowAdReal, rewarded);
    });
}

void UIHud::OnClickLandSwitch() {
    // A count of 0 means that the player has no second land to switch to.
    if (UserDataManager::Instance().GetUserLand(LandKind::Lido)->Cnt == 0)
        return;
    UIManager::CancelPlacement();
    GridManager& grid = GridManager::Instance();
    // Lido is chosen only from Tessara; from any other land the switch leads to Tessara.
    grid.RefreshLandKind(grid.SelectLandKind == LandKind::Tessara ? LandKind::Lido : LandKind::Tessara);
    BuildingManager::Instance().RefreshDecoCourseCheck();
    RefreshChangeLandIcon();
}

// Ends a visit and returns to the player's own city, then opens the window that the visit was
// started from, if one was noted.
void UIHud::OnClickMyCity() {
    UserDataManager& player = UserDataManager::Instance();
    // The player is already at home.
    if (player.UserMode)
        return;
    player.SetUserMode(true, nullptr);
    GridManager::Instance().RefreshLandKind(LandKind::Tessara);
    Open();
    // A visit begun with UIFriend, as by OnClickNextFriend, ends in the friend list.
    switch (runAfterReturnMyCity) {
    case RunAfterReturnMyCity::UIGpsMap:
        OpenGPSMap();
        break;
    case RunAfterReturnMyCity::UIRanking:
        UIManager::Instance().OpenUI<UIRanking>(UIManager::Hash("path", UIRanking::Folder));
        break;
    case RunAfterReturnMyCity::UIFriend:
        UIManager::Instance().OpenUI<UIFriend2>(UIManager::Hash("path", UIFriend2::Folder));
        break;
    case RunAfterReturnMyCity::None:
        break;
    }
    UIManager::Instance().SetFade();
    // Cleared after use, so that the next return does not open the same window again.
    runAfterReturnMyCity = RunAfterReturnMyCity::None;
}

void UIHud::OnClickGuild() {
    // Reaching the required level is enough: if it were 10, level 9 would be refused and level 10
    // let in.
    if (OwnGoods(GoodsType::UserLevel) < m_nGuildOpenLevel) {
        const std::string locked = Format(TextData::GetText(TextCategory::Guild, 113), m_nGuildOpenLevel);
        PopupManager::Instance().Open<PopupTime>(PopupData(locked));
        return;
    }
    // The guild data is set up before the search window asks for its information.
    GuildManager::Instance().Init();
    UIGuildSearch::OpenAfterInfo();
}

} // namespace game
