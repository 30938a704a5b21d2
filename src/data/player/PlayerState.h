#pragma once

#include "data/UserData.h"
#include "data/player/UserRecords.h"

#include <map>
#include <set>

namespace game {

/// Everything that belongs to the signed-in account. It is reset as a whole, so the next account inherits nothing.
class PlayerState {
public:
    int UserID = 0;
    std::string Nickname;
    std::string LgnToken;
    std::string CountryCode;
    DateTime LastLoginTime;
    /// 0 or less means the uploaded photo, whose version is `IconChangeCnt`.
    int IconIdx = 0;
    int IconChangeCnt = 0;
    int peerageIdx = 0;

    /// The buildings and decorations kept off the land, by storage index.
    OrderedMap<int, std::shared_ptr<BuildingData>> BuildStorageDic;
    int ExchangeCntMax = 0;
    int ExchangeBuyCnt = 0;
    /// The timed offer; 0 when there is none.
    int PopupPackageShopIdx = 0;
    DateTime PopupPackageRemainTime;

    DateTime PostLastTime;
    DateTime SaveUserHelpTime;
    /// Raised when a friend has helped since the last look; the HUD fetches the helpers and lowers it.
    bool bSendHelpInfo = false;
    int FrdIvtCnt = 0;
    int PostCnt = 0;
    int TodayCnt = 0;
    int TotalCnt = 0;
    int FriendHelpCnt = 0;

    std::string QuilletURL;
    DateTime QuilletURLExpircationTime;
    std::string QuilletFriendMenuURL;

protected:
    ItemStock userGoodsDic{ItemType::UserGoods};
    ItemStock UserItemsDic{ItemType::Products};
    std::map<ProductType, ItemStock> userBuildTreeDic;
    ItemStock userLandDic{ItemType::Lands};
    std::set<std::pair<ItemType, int>> BdStrgNewIconDic;
    std::map<ADKind, std::shared_ptr<UserAdData>> userAdDataDic;
    std::map<UserTimeCntKnd, std::shared_ptr<UserTimeCntData>> userTimeCntDic;
    std::map<int, UserTermShopData> userTermShopDic;
    ExchangeItemList exchangeItems;
    std::map<UserTimeKnd, DateTime> userTime;
    std::map<int, int> userShopLimitDataDic;
    std::map<int, UserDataPtr> userBuildHelpUserDic;
};

} // namespace game
