#pragma once

#include "core/Singleton.h"
#include "net/NetCommand.h"

#include <deque>

namespace engine {
class HttpRequest;
}

namespace game {

class BuilderData;
class BuildingData;
class PacketForm;
class PostData;
class UserData;
enum class ADKind : int;
enum class GuildJoinType : int;
enum class GuildOpenType : int;
enum class ItemType : int;
enum class NetProtocol : int;
enum class PopupResult : int;
enum class SetShipKnd : int;

/// The client of the game server. Commands go out one at a time, in order; each reply goes to its callback or to a
/// popup, and a transport failure to the retry question. A command reads its arguments when it is queued.
class NetManager : public Singleton<NetManager> {
public:
    using Buildings = std::vector<std::shared_ptr<BuildingData>>;
    using Users = std::vector<std::shared_ptr<UserData>>;

    void Release() override;

    NetCommand SendPacket(NetProtocol netProtocol, PacketForm packet, NetReceiveDel del = {},
                          NetReceiveDel resultDel = {});
    /// A request is in flight or queued.
    bool IsConnecting() const { return isConnecting || !waitQueue.empty(); }
    /// For a restart of the client: what is queued or in flight is still sent, but nobody hears of the outcome.
    void DropCallbacks();
    /// Forgets every queued command and the request in flight.
    void DisconnectWWW();

    /// Opens the standard error popup for a refused reply.
    void SetNetworldErrorCode(const Json& recvData);
    /// Shows a message in a one-button popup, and gives input back so that it can be answered.
    void SetNetworldErrorMessage(const std::string& msg, std::function<void()> onAnswer = {});
    /// Tells the player that the server has failed. The action runs once the popup is gone, answered or not, unless a
    /// restart comes first.
    void ShowFailure(std::function<void()> afterPopup);

    /// The "Msg" of the last reply that the standard error popup showed.
    std::string Msg;

    // Base and Info
    NetCommand GetServerList(NetReceiveDel del);
    NetCommand GetVersion(NetReceiveDel del);
    NetCommand GetServerTime(NetReceiveDel del);
    NetCommand GetReferenceDB(const std::vector<int>& dataIdxLst, NetReceiveDel del);
    NetCommand GetReferenceDBTime(NetReceiveDel del);
    NetCommand GetImgNotices(NetReceiveDel del);

    // Member
    NetCommand SetMemberJoin(const std::string& nkNm, NetReceiveDel del, NetReceiveDel resultDel);
    NetCommand SetMemberLogin(NetReceiveDel del);
    NetCommand SetMemberChange(NetReceiveDel del);
    NetCommand DeleteMember(NetReceiveDel del);

    // User
    NetCommand GetUserInfos(NetReceiveDel del);
    NetCommand GetUserInfos(int chkUserID, NetReceiveDel del);
    NetCommand PostGetList(NetReceiveDel del);
    NetCommand PostRecv(const std::vector<std::shared_ptr<PostData>>& postDatas, NetReceiveDel del);
    NetCommand PostRecv(int postIdx, int month, NetReceiveDel del);
    NetCommand SetCmpItem(int itTp, int itIdx, NetReceiveDel del);
    NetCommand GetQuilletURL(NetReceiveDel del);
    NetCommand QstRwd(int qstIdx, int qstCash, NetReceiveDel del);
    NetCommand CheckDailyReset(NetReceiveDel del);
    NetCommand AttendRwd(NetReceiveDel del);
    NetCommand BuyShopIdx(int shopIdx, NetReceiveDel del);
    NetCommand BuyShopIdx(int shopIdx, const std::string& payment, NetReceiveDel del);
    NetCommand GetThumUserInfos(int schUserID, int frdIdx, NetReceiveDel del);
    NetCommand GetRankAcvRwd(int rkIdx, NetReceiveDel del);
    NetCommand SetChatBlock(int blockUserID, int blcIdx, NetReceiveDel del);
    /// With `contents`, uploads them as the player's own picture.
    NetCommand SetIconIdx(int iconIdx, NetReceiveDel del, const std::string& contents = {},
                          const std::string& fileName = {}, const std::string& mimeType = {});
    NetCommand SetTutoBit(int tutoIdx, NetReceiveDel del);
    NetCommand ShowADRwd(ADKind adKnd, bool showAdReal, NetReceiveDel del);
    NetCommand GetQlitInfos(NetReceiveDel del);
    NetCommand ChkShopIdx(int shopIdx, NetReceiveDel del);
    NetCommand GetCooponReward(const std::string& cpNum, NetReceiveDel del);
    NetCommand GetPushRwd(int pushIdx, NetReceiveDel del);
    NetCommand DeviceResume(NetReceiveDel del);
    NetCommand UserNameChange(const std::string& nickName, NetReceiveDel del, NetReceiveDel resultDel);
    NetCommand NextPopShop(NetReceiveDel del);
    NetCommand SetUserLvReward(int lvRwdIdx, NetReceiveDel del);

    // Build
    NetCommand MakeBuild(const BuildingData& buildingData, NetReceiveDel del);
    NetCommand RemoveBuild(const BuildingData& buildingData, int rmvTp, NetReceiveDel del);
    NetCommand send_RemoveBuild(ItemType type, const std::vector<int>& removeList, int rmvTp, NetReceiveDel del);
    NetCommand MoveBuild(const BuildingData& buildingData, NetReceiveDel del);
    /// Sends the buildings that have moved.
    NetCommand MoveBuild(const std::vector<std::shared_ptr<BuilderData>>& builderDatas, NetReceiveDel del);
    NetCommand BuildLvUp(const BuildingData& buildingData, NetReceiveDel del);
    NetCommand BdTreeUp(int bdTbIdx, NetReceiveDel del);
    NetCommand BdTreeReset(NetReceiveDel del);
    NetCommand BuyLand(int landKnd, int landSize, int buyItIdx, NetReceiveDel del);
    /// These two lock input only for `all`, so that the player can tap on from building to building.
    NetCommand BuildTmStart(const Buildings& buildingDataList, NetReceiveDel del, bool all = false);
    NetCommand BuildTmCpt(const Buildings& buildingDataList, NetReceiveDel del, bool all = false);
    NetCommand SetBdPdtMthd(const BuildingData& buildingData, int mthdIdx, NetReceiveDel del);
    NetCommand GetLuckSpin(const BuildingData& buildingData, NetReceiveDel del);
    NetCommand SellStrgBuild(int strgIdx, int bdCnt, NetReceiveDel del);
    NetCommand TakeBuild(const BuildingData& buildingData, NetReceiveDel del);

    // Ship
    NetCommand BuyShipPort(int buyItIdx, NetReceiveDel del);
    NetCommand ShipMake(int spTbIdx, int buyItIdx, NetReceiveDel del);
    NetCommand ShipRemove(int spIdx, NetReceiveDel del);
    NetCommand ShipTmCpt(int spIdx, NetReceiveDel del);
    NetCommand ShipSetItem(int spIdx, int itIdx, int itNum, NetReceiveDel del);
    NetCommand ShipTrade(int spIdx, int ptIdx, int safeSail, NetReceiveDel del);
    NetCommand ShipUpgrade(int upKnd, int spIdx, NetReceiveDel del);
    NetCommand ShipReset(int spIdx, NetReceiveDel del);
    NetCommand ShipRepair(int spIdx, int buyItIdx, NetReceiveDel del);
    NetCommand ShipName(int spIdx, const std::string& spNm, NetReceiveDel del);
    NetCommand ShipBattleSet(int spIdx, NetReceiveDel del);
    NetCommand ShipBattleStart(int spIdx, bool adFlg, NetReceiveDel del);
    NetCommand ShipBattleEscape(int spIdx, NetReceiveDel del);
    NetCommand ShipCrazeTrade(NetReceiveDel del);
    NetCommand ShipBattleRwd(int spIdx, int rwdIdx, bool sellFlg, NetReceiveDel del);
    NetCommand ShipTradeRank(int startRk, int endRk, int wkRkFlg, NetReceiveDel del);
    NetCommand SetShipStorage(int spIdx, SetShipKnd knd, NetReceiveDel del);
    NetCommand UpgradeShipStorage(NetReceiveDel del);
    NetCommand ShipStrgRemove(int storageSpIdx, NetReceiveDel del);

    // Inven
    NetCommand BuyNdItem(int itIdx, int itNum, NetReceiveDel del);
    NetCommand DumpSellItem(int itIdx, int itNum, NetReceiveDel del);
    NetCommand LukRandItem(int getFlg, NetReceiveDel del);

    // Gps: x is the latitude, y the longitude
    NetCommand GetAroundUser(float mapXPos, float mapYPos, NetReceiveDel del);
    NetCommand GpsMoveSet(float mapXPos, float mapYPos, NetReceiveDel del);
    NetCommand GpsMoveRwd(float mapXPos, float mapYPos, NetReceiveDel del);
    NetCommand GpsShopItemList(float mapXPos, float mapYPos, NetReceiveDel del);
    NetCommand GpsShopItemBuy(float mapXPos, float mapYPos, int gpsSpTp, NetReceiveDel del);
    NetCommand GpsShowTm(NetReceiveDel del);

    // Social
    NetCommand GetFriendList(int getFlg, NetReceiveDel del);
    NetCommand SetFriendBdHelp(int frdIdx, int frdUserID, int bdTp, int bdIdx, NetReceiveDel del);
    NetCommand GetFriendBdHelp(int frdUserID, int bdTp, int bdIdx, NetReceiveDel del);
    NetCommand GetExchangeInfos(int findUserID, NetReceiveDel del);
    NetCommand BuyExchangeItem(int findUserID, const std::vector<int>& exchItem, NetReceiveDel del);
    NetCommand SetExchangeItem(int itIdx, int itNum, float sellPricePer, NetReceiveDel del);
    NetCommand DelExchangeItem(const std::vector<int>& exchItem, NetReceiveDel del);
    NetCommand GetRankUserList(NetReceiveDel del);
    NetCommand GetLukHelp(int frdUserID, NetReceiveDel del);
    NetCommand SetLukHelp(int frdIdx, int frdUserID, int lukLoc, NetReceiveDel del);
    NetCommand SearchFriend(const std::string& nkNm, NetReceiveDel del);
    NetCommand InviteFriend(int userID, NetReceiveDel del);
    NetCommand InviteFriend(int cncFlg, const Users& users, NetReceiveDel del);
    NetCommand AllowFriend(int alwFlg, const Users& users, NetReceiveDel del);
    NetCommand BreakFriend(const Users& users, NetReceiveDel del);
    NetCommand SetFriendHelp(int helpFlg, const Users& users, NetReceiveDel del);
    NetCommand QltRcmt(int rcmtTbIdx, NetReceiveDel del);
    NetCommand QltFrdAdd(int addUserId, NetReceiveDel del);
    NetCommand GetHelpInfos(NetReceiveDel del);

    // Guild and Event
    NetCommand GuildMake(const std::string& guildName, const std::string& guildInfo, GuildJoinType joinType,
                         GuildOpenType openType, int guildMarkIndex, int guildMarkColorIndex, NetReceiveDel del);
    NetCommand GuildJoin(int guildID, NetReceiveDel del);
    NetCommand GuildInfo(NetReceiveDel del, NetReceiveDel resultDel);
    NetCommand GuildJoinGuildList(NetReceiveDel del);
    NetCommand GuildJoinCancle(int guildID, NetReceiveDel del);
    NetCommand GuildList(NetReceiveDel del);
    NetCommand GuildSearch(const std::string& guildName, NetReceiveDel del);
    NetCommand EventAttendRwd(int evtAtdIdx, bool adRwdFlg, NetReceiveDel del);

private:
    /// A failed command whose caller waits for the popup to go.
    struct ShownFailure {
        Handle<Component> Popup;
        std::function<void()> Action;
    };

    void Update() override;
    void OnDestroy() override;
    /// Queues a full packet with these keys.
    NetCommand Send(NetProtocol netProtocol, std::initializer_list<std::pair<std::string_view, Json>> keys,
                    NetReceiveDel del, NetReceiveDel resultDel = {});
    Routine ConnectServer(std::shared_ptr<NetData> netData);
    void BeginRequest(const NetData& netData);
    void EndRequest();
    static void UnlockInput();

    void CheckReceiveData(NetData& netData, const std::string& text);
    void RouteFailure(NetData& netData, const std::string& text);
    void AfterTopPopup(std::function<void()> action);
    void WatchPopups();
    void SetTimeOutError();
    void TimeOutPopupResult(PopupResult result);
    void GiveUp();

    std::shared_ptr<HttpRequest> www;
    std::deque<std::shared_ptr<NetData>> waitQueue;
    bool isConnecting = false;
    /// The command last taken from the queue.
    std::shared_ptr<NetData> sendData;
    /// The last reply; null when it was no JSON object.
    Json receiveData;
    bool isShowRetryPopup = false;
    /// Re-sends since the last reply that was not empty. Giving up does not reset it.
    int retryCnt = 0;
    Handle<Component> retryPopup_;
    std::deque<ShownFailure> shownFailures_;
};

} // namespace game
