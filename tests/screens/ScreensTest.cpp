/*
 * Drives one running game through its screens and popups, and checks at three window sizes that
 * texts, layouts and panels fit and that no faults were noted. The work is laid out in rows, each
 * with an action that opens something and, where needed, one that puts it away; Inspect runs a row
 * and does the checks. The test signs in, has the server grow the town, and then goes through the
 * rows of the town, the harbour, the voyages and the battles in that order. Rows share the client
 * and the server, so what one leaves changed is there for the next. At the end, a template that
 * was never read fails the test.
 */
#include "base/Clock.h"
#include "core/Main.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/LevelTableData.h"
#include "data/rows/ShipTableData.h"
#include "data/rows/ShopTableData.h"
#include "engine/canvas/Layout.h"
#include "engine/resources/TemplateLibrary.h"
#include "market/PopupBuyCnt.h"
#include "market/PopupPackageShop.h"
#include "market/UIMarket.h"
#include "net/NetManager.h"
#include "net/SocketManager.h"
#include "net/URLData.h"
#include "platform/Billing.h"
#include "platform/Gallery.h"
#include "platform/Permissions.h"
#include "platform/WebView.h"
#include "quests/LuckyDraw.h"
#include "quests/PopupQuestResult.h"
#include "quests/QuestManager.h"
#include "quests/UIEvAttendanceCheck.h"
#include "quests/UILuckySpin.h"
#include "server/LocalServer.h"
#include "server/frame/Call.h"
#include "server/social/Rankings.h"
#include "server/state/Store.h"
#include "shell/hud/PopupHelp.h"
#include "shell/hud/UIHud.h"
#include "ships/ShipLukOptionData.h"
#include "ships/ShipManager.h"
#include "ships/screens/UIShip.h"
#include "social/ChatData.h"
#include "social/FriendManager.h"
#include "social/UIChatting.h"
#include "social/UIFriend2.h"
#include "social/UIGpsMap.h"
#include "social/UIGuildSearch.h"
#include "social/UIPost.h"
#include "social/UIRanking.h"
#include "story/StoryAssetData.h"
#include "story/StoryManager.h"
#include "tests/screens/GrownTown.h"
#include "tests/screens/HeardChat.h"
#include "tests/screens/ShownHarbour.h"
#include "tests/support/BakedStory.h"
#include "tests/support/GameTest.h"
#include "town/BuildingManager.h"
#include "town/GridManager.h"
#include "town/edit/PopupBuildCommand.h"
#include "town/input/TownTaps.h"
#include "ui/ToastMsgManager.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"
#include "voyage/BattleManager.h"
#include "voyage/ExchangeItemData.h"
#include "voyage/battle/UIBattle.h"
#include "voyage/trade/PopupTradeReport.h"
#include "voyage/trade/PopupTradeShipView.h"
#include "voyage/trade/UITradeMap.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Action = std::function<void()>;

// The name goes into the trace and into the picture's file name, so two rows of one name would
// write to the same file. An empty Close is allowed: Inspect tests it before the call.
struct Row {
    std::string Name;
    Action Open;
    /// For what closing the popups and screens does not put away.
    Action Close = {};
};

/// Opens everything that has a template, in one language and three shapes of window. With TESSARA_PICTURES set to a
/// folder, it leaves a picture of each there.
class Screens : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    // These rows form one path, as the test closes nothing between them. The provider's page is
    // cancelled and the game started again, so that "title" can wait for the guest button once
    // more and sign in. The last row leaves the nickname's question open, and the test answers it
    // with FillIn.
    std::vector<Row> TitleRows() {
        return {
            {"sign-in", [this] { Play().Until("Login_Guest"); }},
            {"provider", Taps({"Login_Google"}), Taps({"BtnProviderCancel", "BtnGameStart"})},
            {"title", [this] { Play().Until("Login_Guest"), SignInAsGuest(); }},
            {"nickname", Taps({"BtnGameStart"})},
        };
    }

    // The helpers below make actions that run long after this function has returned, so they hold
    // its locals by copy; a capture by reference would dangle. Arguments such as the texts and
    // table rows are worked out while the list is built, but the bodies of the lambdas only when
    // their row opens. The player must therefore be in the town, with texts and tables loaded,
    // before the call.
    std::vector<Row> TownRows() {
        const auto back = [this] { Play().Back(); };
        const auto row = [](ItemType type, int idx) {
            return TableDataManager::Instance().GetBuildingBaseData(type, idx);
        };
        const std::vector<ItemData> rewards{
            {GoodsType::Gold, 12'500}, {GoodsType::Dia, 20}, {ItemType::Products, 1101, 8}};
        // Six entries, products 1101 to 1106 in counts of 1 to 6, against the three of `rewards`,
        // to try the same popup with a longer line of items.
        std::vector<ItemData> manyRewards;
        for (int product = 1101; product <= 1106; ++product)
            manyRewards.emplace_back(ItemType::Products, product, product - 1100);
        const std::string message = TextData::GetText(TextCategory::Storage, 8);
        // Puts the way to the page before the further taps: options(0, {"BtnCoupon"}) taps
        // BtnOption, ToggleOptionKind0 and then BtnCoupon.
        const auto options = [this](int page, std::vector<std::string> more = {}) {
            more.insert(more.begin(), {"BtnOption", Format("ToggleOptionKind{0}", page)});
            return Taps(more);
        };
        // The list of taps is made with the row but played only after GoTo has opened the tab.
        // Without further taps, the played list is empty and does nothing.
        const auto market = [this](MarketTab tab, std::vector<std::string> more = {}) -> Action {
            return [tab, taps = Taps(more)] {
                UIMarket::GoTo(tab);
                taps();
            };
        };
        const auto edit = [this](std::vector<std::string> more) -> Action {
            return [taps = Taps(more)] {
                Main::Instance().SetBuildMode();
                taps();
            };
        };
        const auto friends = [this](std::vector<std::string> more) -> Action {
            return [this, taps = Taps(more)] {
                UIFriend2::OpenAfterReload();
                Play().Until("ScrollFriends");
                taps();
            };
        };
        const auto ranking = [this](std::string tab) -> Action {
            return [this, tab] {
                UIRanking::OpenWeekly();
                Play().Until("ScrollRanking");
                Play().Tap(tab);
            };
        };
        // Puts the player on the first league rank, as the weekly league would.
        const auto league = [this](Action then) -> Action {
            return [this, then] {
                // The change goes straight into the server's state, past the client. The proceeds
                // are above 2,147,483,647, the most that 32 bits hold with a sign, so the ranking
                // has a ten-digit figure to fit in.
                Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
                    server::CatchUpLeague(call);
                    call.Player.Profile.Edit().PeerageIdx = 5;
                    server::AddProceeds(call, 2'500'000'000);
                });
                // The client has not heard of the server's change, so its own copy of the rank is
                // set to match before the screen opens. Nothing sets it back: the rows after
                // "league" keep the rank.
                UserDataManager::Instance().peerageIdx = 5;
                then();
            };
        };
        const auto guilds = [this](std::vector<std::string> more) -> Action {
            return [this, taps = Taps(more)] {
                UIGuildSearch::OpenAfterInfo();
                Play().Until("ScrollGuild");
                taps();
            };
        };
        // A request to the guild of the residents that checks who joins.
        const auto askToJoin = [this] {
            // The guild is found by its name in small letters. If the server has no such guild,
            // value() throws, and the test reports that row as failed and goes on with the next.
            Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
                call.Player.GuildJoins.Put(call.Store.Guilds.FindByName("lantern fleet").value()).Time = call.Now;
            });
        };
        // The map at the position of the settings, once its picture and its players have come.
        const auto map = [this](std::vector<std::string> more) -> Action {
            // The picture and the players arrive after the screen has opened. One marker may be
            // the player's own, so the wait asks for more than one; pickPlayer then has somebody
            // else to choose.
            return [this, taps = Taps(more)] {
                UIManager::Instance().OpenUI<UIGpsMap>(UIManager::Hash("path", UIGpsMap::Folder));
                Play().Until(
                    [] {
                        const UIGpsMap* screen = UIGpsMap::Instance();
                        return screen && screen->MapLoaded() && screen->Markers().size() > 1;
                    },
                    "the map and its players");
                Play().Settle();
                taps();
            };
        };
        // The return ends the loop at the first marker that is not the player's own, so a single
        // card opens. With no such marker, nothing is clicked.
        const auto pickPlayer = [] {
            for (UIAroundUserMapListItem* marker : UIGpsMap::Instance()->Markers()) {
                if (!marker->IsMine)
                    return UIGpsMap::Instance()->OnClickAroundUserMapListItem(*marker);
            }
        };
        const auto chat = [this](std::vector<std::string> more) -> Action {
            return [this, taps = Taps(more)] {
                // The rows of the chat share one history. HearChat adds its lines anew at each
                // call, so it is called only while fewer than three are there; otherwise every row
                // would repeat the talk.
                if (SocketManager::Instance().ChatDatas.size() < 3)
                    HearChat();
                UIManager::Instance().OpenUI("UIChatting", UIManager::Hash("path", "Chatting"));
                Play().Until("ScrollChat");
                taps();
            };
        };
        // GrowTown places row 2004 and starts its work. The building is looked up at each use and
        // not kept, because some rows leave for the neighbour's town and come back in between.
        const auto workshop = [] { return BuildingManager::Instance().FindBuilding(ItemType::Builds, 2004); };
        // The exchange on show, with two listings of the player's own.
        const auto exchange = [this](std::vector<std::string> more) -> Action {
            return [this, taps = Taps(more)] {
                // The listings are written on the server before the exchange opens, so that the
                // screen shows them when it asks. Each row writes the same two keys again: listing
                // 1 offers 12 of product 2101 at 100 apiece, listing 2 offers 30 of product 1103
                // at 200.
                Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
                    for (const auto& [idx, product, count] : {std::tuple{1, 2101, 12}, {2, 1103, 30}}) {
                        server::Listing& listing = call.Player.Listings.Put(idx);
                        listing.ItemIdx = product;
                        listing.Cnt = count;
                        listing.SellPricePer = 100 * idx;
                    }
                });
                // Goes through the town's own handling of a tap instead of opening the screen by
                // name. So the same helper opens whichever exchange stands in the town on show,
                // which "visited-exchange" uses at the neighbour's.
                TownTaps::OnBuilding(*BuildingManager::Instance().GetBuilding(ItemType::Etc_Builds, 2), true);
                Play().Until("ScrollBottom");
                taps();
            };
        };
        // The table's first key is contained in the index: 60003 / 10000 gives 6, so the row is
        // looked up as (6, 60003).
        const auto shop = [](int idx) { return TableDataManager::Instance().GetShopTableData(idx / 10000, idx); };
        // A story that stays on its last step, given as its asset would be.
        const auto story = [](std::vector<StoryStep> steps) -> Action {
            // The steps are baked once, as the row is made. The stories all use the one name
            // SCREENS, so the text has to be added right before the start, or a row would play the
            // story of another.
            return [baked = BakedStory(steps)] {
                Resources::Get().AddText(StoryAssetData::AssetPath("SCREENS"), baked);
                StoryManager::instance().StartStory(STORY_START_POINT::NONE, "SCREENS");
            };
        };
        const Action endStory = [] { StoryManager::instance().StopStory(); };
        // Follows the focus arrow in "story-focus", so that the story is still running while
        // Inspect goes through its window sizes. The other two stories end on a step that needs no
        // such help.
        const StoryStep wait{STORYKIND::DELAY_TIME, 0, 0, 0, "", 0, 60};
        // The order of the rows matters. What a row changes and does not undo in its Close stays:
        // the chat's history, the helper's notice, the league rank, the hour that "harvest" lets
        // pass. "ranking" stands before "league" and so shows a player whom the test has not yet
        // put on a rank, and "chat-ticker" needs the lines of the chat rows above it. A new row
        // that moves the clock or the player's state belongs near the end.
        return {
            {"town", [] {}},
            {"story-talk",
             story({{STORYKIND::DARK_IMG_SHOW, 0, 0, 0, "", 0, -1},
                    {STORYKIND::ARROW_MAKE, 0, 0, 0, "BtnQuest"},
                    {STORYKIND::UNIT_TALK_BOX, 2, 0, 0, "Nina:" + TextData::GetText(TextCategory::Storage, 8)}}),
             endStory},
            {"story-hand", story({{STORYKIND::TUTO_BTN, 0, 0, 0, "BtnQuest"}}), endStory},
            {"story-focus", story({{STORYKIND::ARROW_POINT, 0, 0, 0, "BtnQuest"}, wait}), endStory},
            {"menu", Taps({"BtnMenu"}), Taps({"BtnMenu"})},
            {"panel", [=] { workshop()->OnClickBuildingAction(); }, Taps({"BtnClosePanel"})},
            {"edit", [=, this] { edit({})(), Play().Tap(workshop()->GetNode()); }, Taps({"BtnComplete"})},
            {"edit-footprints", edit({"BtnGround"}), Taps({"BtnGround", "BtnComplete"})},
            {"stored-building", edit({"UIInvenListItem"}), [=] { back(), back(); }},
            {"sell-stored", edit({"UIInvenListItem", "BtnNo"}), [=] { back(), back(); }},
            {"sell-all", Popup("PopupAllSellBuild", row(ItemType::Decos, 106))},
            {"storage", Taps({"BtnStorage"})},
            {"storage-sale", Taps({"BtnStorage", "BtnDumpSell", "UIStorageListItem"})},
            {"storage-upgrade", Taps({"BtnStorage", "BtnUpgrade"})},
            {"market-store", market(MarketTab::Store)},
            {"market", market(MarketTab::Buildings)},
            {"market-tree", market(MarketTab::BuildTree, {"TabTree0"})},
            {"market-tree-food", market(MarketTab::BuildTree, {"TabTree1"})},
            {"market-tree-crafts", market(MarketTab::BuildTree, {"TabTree2"})},
            {"market-decorations", market(MarketTab::Decos)},
            {"market-lands", market(MarketTab::Lands)},
            {"market-goods", market(MarketTab::Goods)},
            {"market-packages", market(MarketTab::Package)},
            {"market-gold", market(MarketTab::Goods, {"TabGold"})},
            {"market-store-food", market(MarketTab::Store, {"TabStore1"})},
            {"check-items", Popup("PopupCheckItems", std::vector<ItemData>{{GoodsType::Gold, 30'000}},
                                  TextData::GetText(TextCategory::Common, 46))},
            {"buy-count", BuyCount(BuyCntKind::Store)},
            {"buy-count-exchange", BuyCount(BuyCntKind::Exchange)},
            {"daily-package", Popup("PopupDailyPackage", shop(60003))},
            {"ad-skip", Popup("PopupAdSkip", shop(60005))},
            {"popup-offer", [] { PopupManager::Instance().Open<PopupPackageShop>(); }},
            {"purchase-sheet", [] { platform::Billing::Get().Purchase("tessara.starter"); }, Taps({"BtnCancel"})},
            {"building-prices", Popup("PopupBuildCommand", row(ItemType::Builds, 2007), "",
                                      {{"BuildCommandKind", BuildCommandKind::Price}})},
            {"expansion",
             Popup("PopupExpansion", TableDataManager::Instance().GetBuildingBaseDataList(ItemType::Lands).at(4))},
            {"new-building", Popup("PopupNewBuild", 2001)},
            {"level-up", Popup("PopupUserLevelUp")},
            {"rank-up", Popup("PopupDevLevelUp")},
            {"question", [=] { PopupNormal::Ask(message, {}); }},
            {"timed-rewards", Popup("PopupTime", rewards, TextData::GetText(TextCategory::Common, 113))},
            {"timed-rewards-wide", Popup("PopupTime", manyRewards, TextData::GetText(TextCategory::Common, 113))},
            {"rewards", Popup("PopupGetItem", rewards, TextData::GetText(TextCategory::Common, 113))},
            {"mailed-rewards", Popup("PopupPostReward", rewards, TextData::GetText(TextCategory::Common, 113))},
            {"review", Popup("PopupReview")},
            {"help", Popup("PopupHelp", {}, message)},
            {"help-peerage",
             [] {
                 // Popup cannot make this one, since it has no way to set a title. The data is
                 // moved into the popup, so it is built afresh at each opening.
                 PopupData help(TextData::GetHelpText(HelpText::Peerage));
                 help.Title = TextData::GetText(TextCategory::Common, 110);
                 PopupManager::Instance().Open<PopupHelp>(std::move(help));
             }},
            {"server-notice",
             [=] {
                 // The notice is written into the data of the chosen server first, because the
                 // popup is opened without a message of its own. The time is taken as the row
                 // opens, so it lies two hours ahead of the game's clock at that moment. The
                 // second pair of brackets after Popup runs the action it returns.
                 URLData::SelectServerData->Msg = message;
                 URLData::SelectServerData->ServerCheckTime = TimeManager::Now().AddHours(2);
                 Popup("PopupServerNotice")();
             }},
            {"notices", Opens("UIImgNotice", "Option")},
            {"terms", Opens("UIProvision", "Title")},
            {"consent", Popup("PopupGDPR", false)},
            {"consent-quit", Popup("PopupGDPRAppQuit")},
            {"consent-options", Popup("PopupGDPROption")},
            {"consent-withdrawal", Popup("PopupGDPR", true)},
            {"account-removal", Popup("PopupGDPRRemoveAccount")},
            {"account-removed", Popup("PopupGDPRLeavePop", {}, "1001")},
            {"options-0", options(0)},
            {"options-1", options(1)},
            {"options-2", options(2)},
            {"options-3", options(3)},
            {"coupon", options(0, {"BtnCoupon"})},
            {"binding", options(0, {"BtnLogin"})},
            {"portrait", options(0, {"BtnThumbnail"})},
            {"nickname-confirmation", Popup("PopupNickChangeConfirm", {}, message)},
            {"logout", Popup("PopupLogout")},
            {"permission", [] { platform::Permissions::Get().Request(platform::Permission::Photos, [](bool) {}); },
             Taps({"BtnAllow"})},
            {"gallery", [] { platform::Gallery::Get().PickImage("", "image/png", [](auto) {}); },
             Taps({"BtnGalleryCancel"})},
            {"crop", [] { platform::Gallery::Get().CropSquare(Icon(), 256, [](auto) {}); }, Taps({"BtnCropCancel"})},
            {"web-page",
             [this] {
                 platform::WebView::Get().Show(Server().WebUrl(), TextData::GetText(TextCategory::Common, 24), false);
             },
             Taps({"BtnWebClose"})},
            {"ad", [this] { Play().Tap("BtnReward"), Play().Until([this] { return AdIsUp(); }); }, Taps({"BtnAdSkip"})},
            {"toast", [=] { ToastMsgManager::Instance().AddMsg(message); }},
            {"helped",
             [=] {
                 // The helper's id goes in before the notice is added, since AddHelpNotice is
                 // handed the building alone and could learn of the helper only from there.
                 workshop()->BuildingData->HelpFriendUserID = 77;
                 BuildingManager::Instance().AddHelpNotice(*workshop());
             }},
            {"harbour", [] { ShipManager::Instance().RecvServerData("user_ships", ReturnedShip(1)); },
             [] { ShipManager::Instance().RecvServerData("user_ships", ReturnedShip(0)); }},
            {"exchange", exchange({})},
            {"exchange-listing", exchange({"ScrollTop/UIStorageListItem"})},
            {"exchange-full", exchange({"ScrollTop/UIStorageListItem", "BtnSalesCnt20", "BtnSalesCnt20"})},
            {"exchange-upgrade", exchange({"BtnUpgrade"})},
            {"visit", VisitNeighbour, [] { UIManager::Instance().Hud->OnClickMyCity(); }},
            {"visited-exchange",
             [=, this] {
                 // VisitNeighbour only sends the request and returns; the visit starts with the
                 // reply. Without the wait for UserMode to turn off, the exchange tapped next
                 // could still be the player's own.
                 VisitNeighbour();
                 Play().Until([] { return !UserDataManager::Instance().UserMode; }, "the visit");
                 Play().Settle();
                 exchange({})();
             },
             [] { UIManager::Instance().Hud->OnClickMyCity(); }},
            {"friends", Taps({"BtnMenu", "BtnFriend"}),
             [this] {
                 // The row came here through the menu, which is still unfolded beneath the screen.
                 // The screen is closed first, so that the tap on BtnMenu reaches the button and
                 // folds the menu up again.
                 UIManager::Instance().CloseAll(true);
                 Play().Tap("BtnMenu");
             }},
            {"friends-find", friends({"ToggleFriendTab1"})},
            {"friends-received", friends({"ToggleFriendTab2"})},
            {"friends-sent", friends({"ToggleFriendTab3"})},
            {"friends-manage", friends({"ToggleFriendTab4"})},
            {"friend-card", friends({"BtnThumbnail"})},
            {"friend-removal", Popup("PopupRemoveFriend", {}, "Mira")},
            {"guilds", guilds({})},
            {"guilds-found", guilds({"ToggleGuildTab1"})},
            {"guilds-requests", [=] { askToJoin(), guilds({"ToggleGuildTab2"})(); }},
            {"map", map({})},
            {"map-list", map({"BtnViewScrollAroundUser"})},
            {"map-player", [=] { map({})(), pickPlayer(); }},
            {"map-ad", Popup("PopupGPS")},
            {"ranking", [] { UIRanking::OpenWeekly(); }},
            {"ranking-all-time", ranking("ToggleRankingKinds1")},
            {"peerage", Opens("UIPeerage", "Peerage")},
            {"first-achievement", Popup("PopupPeerageFirsAchievementReward", 1)},
            {"league-rewards", Popup("PopupRewardinformation")},
            {"mailbox", [] { UIPost::OpenWithMail(); }},
            {"mailbox-players",
             [this] {
                 // The players' tab can be tapped only once the list is there, so the wait stands
                 // between the opening and the tap.
                 UIPost::OpenWithMail();
                 Play().Until("ScrollPost");
                 Play().Tap("TogglePostKinds1");
             }},
            {"league", league(ranking("ToggleRankingKinds2"))},
            {"chat", chat({})},
            {"chat-whispers", chat({"ToggleChatTab2"})},
            {"chat-emoticons", chat({"BtnEmoticon"})},
            {"chat-card",
             [=] {
                 chat({})();
                 // Relies on a line of HearChat by a speaker of this name. ASSERT_NE leaves just
                 // this lambda when there is none: the test is marked as failed, the end iterator
                 // is not read, and Inspect goes on with the plain chat.
                 const auto& lines = SocketManager::Instance().ChatDatas;
                 const auto speaker =
                     std::ranges::find(lines, std::string("Isabella"), [](const auto& line) { return line->Nickname; });
                 ASSERT_NE(speaker, lines.end());
                 UIChatting::Instance()->RefreshUserTooltip(*speaker);
             }},
            {"chat-blocked", chat({"BtnBlockList"})},
            {"chat-ticker",
             [] {
                 // Hands the last line but one to the listeners, as if it had just come in, while
                 // the chat's own screen is closed. There must be two lines at least: with fewer,
                 // size() - 2 wraps round to a huge number and at() throws.
                 const auto& lines = SocketManager::Instance().ChatDatas;
                 SocketManager::Instance().ChatMessageDel.Invoke(lines.at(lines.size() - 2));
             }},
            {"peerage-league", league(Opens("UIPeerage", "Peerage"))},
            {"quests", Taps({"BtnQuest"})},
            {"quest-done", [] { QuestPopup(QuestType::Quest); }},
            {"daily-quest-done", [] { QuestPopup(QuestType::DailyQuest); }},
            {"level-rewards", Opens("LevelReward", "Quest")},
            {"lucky-draw", [] { BuildingManager::Instance().luckyDraw->OnClickAction(); }},
            {"lucky-prize", Popup("PopupLuckyDrawResult", ItemData(GoodsType::LuckyCoin, 10))},
            {"lucky-spin", [] { Spin(rewards_); }},
            {"lucky-spin-turning", [this] { Spin(rewards_), Play().Tap("StartButton"), Play().Wait(0.3); }},
            {"lucky-spin-prize",
             [] {
                 game::PopupData data;
                 data.PopupObject = rewards_.front();
                 data.AddHash("RateIdx", 3);
                 PopupManager::Instance().Open<PopupLuckySpinDrawResult>(std::move(data));
             }},
            {"harvest",
             [=, this] {
                 // GrowTown set the workshops going at its own time, so an hour's step brings
                 // their work forward. The wait of two seconds gives the running game time to take
                 // notice before the building is clicked. The clock is not put back: the rows
                 // below run an hour later too.
                 Clock::Advance(TimeSpan::FromHours(1));
                 Play().Wait(2);
                 workshop()->OnClickBuildingAction();
             }},
            // The calendars of the next day come last, since the HUD offers them whenever it opens.
            {"attendance", [this] { NextDay(), Opens("UIAttendanceCheck", "Quest")(); }},
            {"event-attendance",
             [this] {
                 // The HUD may have put this calendar up by itself after the change of day. It is
                 // opened here only when it is not already on show, so that there are never two.
                 if (!UIEvAttendanceCheck::Instance())
                     Opens("UIEvAttendanceCheck", "Quest")();
                 Play().Settle();
             }},
        };
    }

    /// The harbour's screens, over the fleet of `ShowHarbour`.
    std::vector<Row> ShipRows() {
        const auto harbour = [](ShipTab tab, int shipIdx = 0) -> Action {
            // Ship 0 stands for no choice and leaves the tab as it opens. For another, the screen
            // must exist first: its ship is put into the hashtable, and then
            // SetShipManagementShipData makes the screen take it up. Turned round, the call would
            // work with the ship chosen before.
            return [tab, shipIdx] {
                UIShip& screen = *UIShip::OpenOn(tab);
                if (shipIdx != 0) {
                    screen.hashtable.Set("targetShipData", ShipManager::Instance().GetShipData(shipIdx));
                    screen.SetShipManagementShipData();
                }
            };
        };
        // These look the ship up when they are called, and the rows call them inside their own
        // lambdas. A popup is thus given the data that the manager holds as the row opens, not as
        // the list was built.
        const auto docked = [] { return ShipManager::Instance().GetShipData(1); };
        const auto stored = [] { return ShipManager::Instance().GetStorageShipData(1); };
        const auto price = [] { return TableDataManager::Instance().GetShipPriceTableDataList(5).at(0); };
        // For popups that look for a named value where Popup would fill PopupObject. The value
        // keeps the type it is passed with, and the copy in the lambda lets the row be opened at
        // any time after this function has returned.
        const auto withHash = [](std::string name, std::string key, auto value) -> Action {
            return [=] {
                PopupData data;
                data.AddHash(key, value);
                PopupManager::Instance().Open(name, data);
            };
        };
        // No upgrade takes place: the popup is given a before and an after made up here, a luck
        // that goes from 10 to 42. The ship itself stays as it was, so the rows below still see it
        // unchanged.
        const auto upgraded = [] {
            auto after = std::make_shared<ShipLukOptionData>(1);
            after->UpgradeOptionDic = std::map<ShipUpgradeOptionType, int>{{ShipUpgradeOptionType::LukPer, 42}};
            PopupData data;
            data.AddHash("shipUpgradeOptionType", ShipUpgradeOptionType::LukPer);
            data.AddHash("beforeValue", 10.0f);
            data.AddHash("beforeShipData", ShipManager::Instance().GetShipData(1));
            data.AddHash("afterOptionData", after);
            PopupManager::Instance().Open("PopupShipUpgradeLuckyBonus", data);
        };
        return {
            {"shipyard", harbour(ShipTab::Shop)},
            {"docks", harbour(ShipTab::Management)},
            {"docks-voyage", harbour(ShipTab::Management, 2)},
            {"docks-building", harbour(ShipTab::Management, 3)},
            {"ship-storage", harbour(ShipTab::Storage)},
            {"ship-order", [=] { Popup("PopupCreateShip", price())(); }},
            {"ship-complete", [=] { Popup("PopupCreateShipComplete", docked())(); }},
            {"stored-ship-complete", [=] { Popup("PopupCreateShipComplete", stored())(); }},
            {"dock-purchase", Popup("PopupAddPortSlot")},
            {"storage-purchase", Popup("PopupAddShipStorageSlot")},
            {"store-ship", [=] { Popup("PopupShipStorage", docked())(); }},
            {"take-out-ship", [=] { Popup("PopupShipStorage", stored())(); }},
            {"ship-upgrade", Popup("PopupShipUpgrade", 1)},
            {"lucky-upgrade", upgraded},
            {"ship-name", [=] { Popup("PopupShipName", docked())(); }},
            {"ship-repair", [=] { Popup("PopupShipRepair", docked())(); }},
            {"ship-info", [=] { Popup("PopupShipInfo", docked())(); }},
            {"package-ship", withHash("PopupPackageShopShipInfo", "ShopTableData",
                                      TableDataManager::Instance().GetShopTableData(6, 60002))},
            {"reward-ship", withHash("PopupPackageShopShipInfo", "LevelUpRewardData",
                                     TableDataManager::Instance().Level_RewardsDic().at(7))},
        };
    }

    /// The voyages' screens, over the fleet of `ShowHarbour` with cargo aboard.
    std::vector<Row> VoyageRows() {
        const auto ship = [](int idx) { return ShipManager::Instance().GetShipData(idx); };
        // `then` may be left out; an empty std::function would throw if called, hence the test.
        // The instance is read straight after OpenUI, so the map has to exist by the time that
        // call returns.
        const auto map = [](std::function<void(UITradeMap&)> then = {}) -> Action {
            return [then] {
                UIManager::Instance().OpenUI<UITradeMap>(UIManager::Hash("path", "Trade", "shipData", ShipData(1)));
                if (then)
                    then(*UITradeMap::Instance());
            };
        };
        // ShipData(1) is looked up as the row opens, while `value` is fixed when the list is
        // built. Most screens here need a second entry besides the ship; "warehouse" passes the
        // ship's own key once more, with the same ship.
        const auto screen = [](std::string name, std::string folder, std::string key, std::any value) -> Action {
            return [=] {
                Hashtable parameters = UIManager::Hash("path", folder, "targetShipData", ShipData(1));
                parameters.Set(key, value);
                UIManager::Instance().OpenUI(name, std::move(parameters));
            };
        };
        const auto report = [ship] {
            PopupData data;
            data.PopupObject = TradeReportType::Trade;
            data.AddHash("shipIdx", 2);
            data.AddHash("reportItemData", ShipManager::Instance().GetShipItemList(2, 3));
            // The reply of a finished trade, written out as the server's text: 1840 gold, an event
            // with its result, and a hold of two places for ship 2. The first holds 3 of item
            // 4003, the second has zeros for both item and count, so the report meets a filled and
            // an unfilled place. If an edit breaks the JSON, value() throws and the row fails.
            data.AddHash("recvData", Json::Parse(R"({"TradeGold": 1840, "TrdEvtIdx": 102, "TrdEvResult": 120,
                "user_ship_items": {"2": {"1": {"ItIdx": 4003, "ItNum": 3}, "2": {"ItIdx": 0, "ItNum": 0}}}})")
                                         .value());
            PopupManager::Instance().Open<PopupTradeReport>(std::move(data));
            (void)ship;
        };
        return {
            {"trade-map", map()},
            {"trade-map-port", map([](UITradeMap& screen) { screen.SelectPort(2); })},
            {"trade-map-sailing", [this, map] { map()(), Play().Tap("BtnSailingList"); }},
            {"trade-menu", screen("UITradeMenu", "Trade", "selectPortIdx", 2)},
            {"city-info",
             screen("UICityInfo", "Trade", "portTableData", TableDataManager::Instance().GetPortTableData(2))},
            {"prices", screen("UIViewPrice", "Trade", "selectPortIdx", 2)},
            {"all-prices", Opens("UIViewPriceAll", "Trade")},
            {"warehouse", screen("UIWarehouse", "Ship", "targetShipData", ship(1))},
            {"trade-report", report},
            {"ship-view",
             [ship] {
                 PopupData data;
                 data.PopupObject = ship(2);
                 PopupManager::Instance().Open<PopupTradeShipView>(std::move(data));
             }},
        };
    }

    static ShipDataPtr ShipData(int idx) { return ShipManager::Instance().GetShipData(idx); }

    // Nothing is tapped until the returned action runs; then the taps follow one another in the
    // order given. A target is a node's name, or a path such as "ScrollTop/UIStorageListItem"
    // where the name alone would fit several. An empty list makes an action that does nothing,
    // which market, edit, friends, guilds, map, chat and exchange count on. The action holds
    // `this`, so it must not outlive the test.
    Action Taps(std::vector<std::string> targets) {
        return [this, targets = std::move(targets)] {
            for (const std::string& target : targets)
                Play().Tap(target);
        };
    }

    // Makes a new PopupData at every run, so that opening twice shares nothing. The object travels
    // as a std::any, which gives a value back only as the exact type that was put in: 2001 arrives
    // as an int, `rewards` as a vector of ItemData. {} leaves the object empty. `keys` takes
    // values of BuildCommandKind only; ShipRows has withHash for the others.
    static Action Popup(std::string name, std::any object = {}, std::string message = "",
                        std::map<std::string, BuildCommandKind> keys = {}) {
        return [=] {
            PopupData data(PopupType::Two, message);
            data.PopupObject = object;
            for (const auto& [key, value] : keys)
                data.AddHash(key, value);
            PopupManager::Instance().Open(name, data);
        };
    }

    /// A product of the store, or a listing of an exchange, larger than the warehouse's room.
    static Action BuyCount(BuyCntKind kind) {
        return [kind] {
            PopupData data(PopupType::Two, "");
            // The popup receives both the store's row and the listing, whatever the kind; the two
            // rows of the test differ in this entry alone. Both are for product 1202, and the
            // listing offers 40 of them at 120 apiece, 4,800 for the lot.
            data.AddHash("BuyCntKind", kind);
            data.AddHash("ItemTableData", TableDataManager::Instance().GetItemTableData(1202));
            data.AddHash("ExchangeItemData",
                         std::make_shared<ExchangeItemData>(
                             Json::Map({{"ExchNum", 3}, {"ItIdx", 1202}, {"ItNum", 40}, {"SellPricePer", 120}})));
            data.SetBtnYesText(TextData::GetText(TextCategory::Common, 31));
            PopupManager::Instance().Open<PopupBuyCnt>(std::move(data));
        };
    }

    /// A battle of the harbour's ship at sea, from its choice through its fire, heals and buffs to its popups.
    std::vector<Row> BattleRows() {
        // Into the fight, as far as a step; the heal's step waits only when a ship heals.
        const auto fight = [this](BattleState state, bool heals = false) -> Action {
            // Each row stages the battle anew, because the one before has been brought to its end.
            // From Start the battle plays its log by itself, and the wait stops it at no point but
            // only notices the state asked for. The log's first two turns heal nothing, so
            // "battle-heal" passes over them and catches the third, in which ship 23 heals 480.
            // The last 0.4 seconds let the step's effects come into view.
            return [this, state, heals] {
                StageBattle();
                BattleManager::Instance().SetState(BattleState::Start);
                const BattleManager& battle = BattleManager::Instance();
                Play().Until([&] { return battle.BattleState == state && (!heals || battle.invokeTime > 0); });
                Play().Wait(0.4);
            };
        };
        // Closing the popups and screens does not finish a battle, so the rows that stage one
        // bring it to its end here. The two popups of the result stage nothing and need no Close.
        const Action end = [] { BattleManager::Instance().SetState(BattleState::End); };
        const std::vector<ItemData> spoils{
            {GoodsType::Gold, 3'450}, {GoodsType::Dia, 2}, {ItemType::Products, 4001, 6}, {ItemType::Ships, 62, 1}};
        return {
            {"battle-choice", [this] { StageBattle(), Play().Wait(2.5); }, end},
            {"battle-buffs", fight(BattleState::BattleBuf), end},
            {"battle-fire", fight(BattleState::BattleAction), end},
            {"battle-heal", fight(BattleState::Heal, true), end},
            {"battle-escape", [] { StageBattle(), UIBattle::Instance()->OnClickEscape(); }, end},
            {"battle-won", Popup("PopupBattleWin", spoils)},
            {"battle-lost", Popup("PopupBattleLose")},
        };
    }

    /// Both fleets on the field, and a log with hits, criticals, a miss and a heal.
    static void StageBattle() {
        const auto ship = [](int idx, int type, int luck, int buffs) {
            return Json::Map({{"BtlSpIdx", idx},
                              {"SpTbIdx", type},
                              {"SpLukIdx", luck},
                              {"Atk", 320},
                              {"MaxHp", 2400},
                              {"Hp", 2400},
                              {"LukPer", 12},
                              {"BufBit", buffs}});
        };
        const auto hit = [](int target, int atk, int hp, bool critical) {
            return Json::Map({{"AtkBtlSpIdx", target}, {"Atk", atk}, {"ChgHp", hp}, {"Cri", critical}});
        };
        const auto act = [](int idx, int heal, int hp, Json hits) {
            return Json::Map({{"BtlSpIdx", idx}, {"Heal", heal}, {"ChgHp", hp}, {"AtkLog", hits}});
        };
        BattleManager& battle = BattleManager::Instance();
        // Ship 11 stands alone against 21, 22 and 23. The last argument is a set of bits, and the
        // four ships carry 3, 1, 0 and 2: both low bits, either one, and none.
        battle.RecvBattleShipData(Json::Map({{"1", ship(11, 4, 0, 3)},
                                             {"2", ship(21, 41, 21, 1)},
                                             {"3", ship(22, 42, 0, 0)},
                                             {"4", ship(23, 40, 31, 2)}}));
        // The figures must agree from turn to turn, since each entry gives the health that
        // remains. Ship 21 falls from 2400 by 1234 to 1166 and then by 1166 to 0. Ship 11 falls by
        // 356 to 2044 and by 298 to 1746, the health it has when it acts again. The hit of 0 on
        // ship 22 is the miss and leaves it at 2400. Whoever changes an attack has to carry the
        // change through the later entries.
        battle.RecvBattleLogData(Json::List({
            act(11, 0, 2400, Json::List({hit(21, 1234, 1166, true), hit(22, 0, 2400, false)})),
            act(21, 0, 1166, Json::List({hit(11, 356, 2044, false)})),
            act(23, 480, 2400, Json::List({hit(11, 298, 1746, false)})),
            act(11, 0, 1746, Json::List({hit(21, 1166, 0, false)})),
        }));
        // Fleets, log and target are all in place before the state changes to Battle, so that the
        // battle's screen finds them when it opens.
        const ShipDataPtr target = ShipManager::Instance().GetShipData(2);
        target->BattleResult = BattleResult::Win;
        battle.SetShipData(target);
        Main::Instance().SetState(MainState::Battle);
    }

    // For screens that need nothing but the folder of their template. Those that read further
    // parameters are opened with a hash of their own.
    static Action Opens(std::string name, std::string folder) {
        return [=] { UIManager::Instance().OpenUI(name, UIManager::Hash("path", folder)); };
    }

    /// The first neighbour of the server, whose town is grown by the server's rules.
    static void VisitNeighbour() {
        constexpr int Neighbour = 2;
        // Returns before the reply is there; the visit begins in the callback. The host is made
        // from the reply's "users" part, and the whole reply goes along to VisitFriend. Whoever
        // needs the neighbour's town on show has to wait for it, as "visited-exchange" does.
        NetManager::Instance().GetUserInfos(Neighbour, [](const Json& reply) {
            const auto host = std::make_shared<UserData>();
            host->RecvBaseData(reply["users"]);
            FriendManager::Instance().VisitFriend(host, reply, RunAfterReturnMyCity::None);
        });
    }

    // Static, so that the rows' lambdas can use it without capturing the test. It must keep at
    // least one entry, as "lucky-spin-prize" takes the front one.
    static inline const std::vector<ItemData> rewards_{{GoodsType::Gold, 3'000}};

    static void Spin(const std::vector<ItemData>& rewards) {
        UIManager::Instance().OpenUI<UILuckySpin>(
            UIManager::Hash("path", "MiniGame", "itemList", rewards, "rewardRate", 10));
    }

    /// The popup of the first quest of that type in progress, as if it had just been claimed: an errand has one
    /// condition, the daily quest two.
    static void QuestPopup(QuestType type) {
        // The list is kept in a local, so that the iterator found in it stays valid to the end. If
        // no quest of the type is there, ASSERT_NE returns from this function alone: no popup
        // opens, the failure is noted, and the row carries on.
        const auto quests = QuestManager::Instance().GetQuestDataList();
        const auto quest = std::ranges::find(quests, type, &QuestData::QuestType);
        ASSERT_NE(quest, quests.end()) << "no quest of that type in progress";
        game::PopupData data;
        data.PopupObject = *quest;
        PopupManager::Instance().Open<PopupQuestResult>(std::move(data));
    }

    /// A day later, so that the calendars have a day to claim.
    void NextDay() {
        // The day has to pass before the check, which would otherwise find the same day as before.
        // The reply brings the new day's state to the client through the callback, and Settle
        // gives it the time to arrive.
        Clock::Advance(TimeSpan::FromDays(1));
        NetManager::Instance().CheckDailyReset(
            [](const Json& reply) { UserDataManager::Instance().RecvServerData(reply); });
        Play().Settle();
        // The new day can make the HUD offer calendars on its own. They are cleared away here, so
        // that the row opens its screen on an empty town and not on top of another.
        PopupManager::Instance().CloseAll();
        UIManager::Instance().CloseAll(false);
    }

    /// A ship back from its voyage, waiting at the first berth to be collected; type 0 takes it away again.
    static Json ReturnedShip(int type) {
        // The voyage began an hour ago and takes 60 seconds, so it is long over on any clock the
        // test may show. Both uses write the same key "1" and the same ship 1, and thus the
        // second, with type 0, replaces the first.
        return Json::Map({{"1", Json::Map({{"SpIdx", 1},
                                           {"SpTbIdx", type},
                                           {"TmKnd", 2},
                                           {"TmSec", 60},
                                           {"ChkSTm", TimeManager::Now().AddHours(-1).ToString()},
                                           {"Drblt", 100},
                                           {"Speed", 500},
                                           {"MaxLd", 20}})}});
    }

    // Both the reading and the decoding can come back empty; value() then throws, which the test
    // reports for the row "crop".
    static Bitmap Icon() { return Bitmap::Decode(ReadFile(AssetDirectory() / "Icon.png").value()).value(); }

    /// Answers the question that comes before an ad.
    bool AdIsUp() {
        // This is the condition of a wait, asked again and again, and it acts as well as looks:
        // whenever the question is up, it is answered. The question may come late or not at all.
        // The answer stays false until the ad's own button is seen.
        if (Driver::Sees("BtnYes"))
            Play().Tap("BtnYes");
        return Driver::Sees("BtnAdSkip");
    }

    static void ExpectAllToFit() {
        for (const Text* label : drive::VisibleLabels())
            EXPECT_TRUE(label->Fits()) << label->GetNode().Path() << " reads " << label->PlainText();
        // One unit of slack on every side lets rounding pass. For a size of 1600 by 900 the window
        // runs from -1 to 1601 and from -1 to 901.
        const Rect window = Rect::Between(Vec2(-1), Screen::Get().Size() + 1.0f);
        for (const Layout* layout : Scene::Get().Root().GetAllInChildren<Layout>()) {
            const Node& node = layout->GetNode();
            // Hidden nodes are passed over: nobody sees them, and a layout that is not shown need
            // not be up to date.
            if (!node.ActiveInHierarchy())
                continue;
            EXPECT_FALSE(layout->Overflows()) << node.Path() << " overflows";
            if (node.Name == "Panel") {
                // A panel lies inside the window exactly when joining the two leaves the window as
                // it was. With a right edge of 1601, a panel that ends at 1600.5 changes nothing,
                // while one that ends at 1610 widens the union and fails. Only nodes named Panel
                // are held to this; others may reach past the edge.
                EXPECT_EQ(window.Union(node.WorldRect()), window) << node.Path() << " leaves the window";
            }
        }
    }

    // The row is opened once and then stays open through all three sizes, so the screen has to lay
    // itself out again at each resize. Settle and the half second let replies and opening
    // movements finish before the first check. If Open throws, neither the checks nor Close are
    // run; the loops after the title rows catch that and still close the popups and screens.
    void Inspect(const Row& row) {
        row.Open();
        Play().Settle();
        Play().Wait(0.5);
        // 1600 by 900 comes last because it is the size the test starts with: each row thus opens
        // in the same window, whatever the row before has done.
        for (const auto& [width, height] : {std::pair{2100, 900}, {1200, 900}, {1600, 900}}) {
            const std::string name = Format("{0}-{1}-{2}x{3}", GetParam(), row.Name, width, height);
            SCOPED_TRACE(name);
            Play().Resize(width, height);
            ExpectAllToFit();
            // Faults raised while the row was opening are seen at the first size, 2100 by 900, and
            // are reported under its name.
            EXPECT_THAT(Faults::Take(), testing::IsEmpty());
            // getenv gives null when the variable is not set, and then no picture is taken. A
            // picture is named like "en_US-town-2100x900.png", so the languages can share a
            // folder.
            if (const char* folder = std::getenv("TESSARA_PICTURES"))
                Play().Shot(fs::path(folder) / (name + ".png"));
        }
        if (row.Close)
            row.Close();
    }

    static std::vector<std::string> TemplatesNeverRead() {
        std::vector<std::string> paths;
        // Templates are known by their path below the asset folder, without the extension: a file
        // Prefabs/A/B.x is asked for as "Prefabs/A/B". The walk also meets the folders themselves,
        // which is_regular_file leaves out. Since the list comes from the disk, a new template
        // fails the test until some row opens it.
        for (const auto& file : fs::recursive_directory_iterator(AssetDirectory() / "Prefabs")) {
            const std::string path = file.path().lexically_relative(AssetDirectory()).replace_extension();
            if (file.is_regular_file() && !Resources::Get().Templates().HasRead(path))
                paths.push_back(path);
        }
        return paths;
    }
};

TEST_P(Screens, AreWholeAndFitTheirTexts) {
    // All options have to be set before Start, which brings the game up with them. The location is
    // the one that the map rows show.
    Options.Settings.Locale = GetParam();
    Options.Settings.Country = "us";
    Options.Settings.Location = "43.5081,16.4402";
    Options.Engine.Window.Width = 1600;
    Options.Engine.Window.Height = 900;
    Start();
    // Not guarded against exceptions, unlike the loops below: every later step needs the sign-in,
    // so there would be no use in going on without it.
    for (const Row& row : TitleRows())
        Inspect(row);
    FillIn("Marco");
    UntilState(MainState::Town);
    // The town grows on the server while the client still shows the new player's. The restart
    // makes the client load everything afresh, and only after EnterTown do the rows find the
    // workshops, streets and stored buildings they use.
    Server().WithPlayer(UserDataManager::Instance().UserID, server::GrowTown);
    Main::Instance().ApplicationRestart();
    EnterTown();
    Play().Wheel(0.6f);

    for (const Row& row : TownRows()) {
        SCOPED_TRACE(row.Name);
        // An exception fails this row only. What it may have left open is closed below, so that
        // the next row starts from the bare town.
        EXPECT_NO_THROW(Inspect(row));
        // The peerage's first opening tells its story.
        ReadStory();
        PopupManager::Instance().CloseAll();
        UIManager::Instance().CloseAll(true);
    }
    // The fleet must be there before the rows that show it. ShipRows is called in the head of the
    // loop, and its vector lives until the loop is done.
    ShowHarbour();
    for (const Row& row : ShipRows()) {
        SCOPED_TRACE(row.Name);
        EXPECT_NO_THROW(Inspect(row));
        PopupManager::Instance().CloseAll();
        UIManager::Instance().CloseAll(true);
    }
    // The cargo comes after the harbour's rows and before VoyageRows is called, for that function
    // looks up ship 1 for "warehouse" while it builds its list.
    ShowCargo();
    for (const Row& row : VoyageRows()) {
        SCOPED_TRACE(row.Name);
        EXPECT_NO_THROW(Inspect(row));
        PopupManager::Instance().CloseAll();
        UIManager::Instance().CloseAll(true);
    }
    for (const Row& row : BattleRows()) {
        SCOPED_TRACE(row.Name);
        EXPECT_NO_THROW(Inspect(row));
        PopupManager::Instance().CloseAll();
        UIManager::Instance().CloseAll(true);
    }
    // Makes sense only after all the rows have run, since each of them may be the one that reads a
    // template.
    EXPECT_THAT(TemplatesNeverRead(), testing::IsEmpty()) << "each needs a row in this test";
}

// The language itself becomes the end of the test's name, as in
// In/Screens.AreWholeAndFitTheirTexts/en_US. GoogleTest takes only letters, digits and underscores
// there, so a language written with a hyphen would need to be changed first.
INSTANTIATE_TEST_SUITE_P(In, Screens, testing::Values("en_US", "ko_KR", "ja_JP", "zh_CN", "zh_TW"),
                         [](const auto& language) { return language.param; });

} // namespace
} // namespace game
