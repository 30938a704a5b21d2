#pragma once

#include "core/Singleton.h"
#include "data/player/PlayerState.h"
#include "ui/PopupResult.h"

namespace game {

/// The client's copy of the player's state, and the one place where a reply of the game server is applied.
class UserDataManager : public Singleton<UserDataManager>, public PlayerState {
public:
    UserDataManager();
    ~UserDataManager() override;

    /// Applies every section of the reply in a fixed order, handing those of other stores to their owners.
    void RecvServerData(const Json& reply);
    /// What the reply will add: goods, then products, then stored buildings. Ask before applying it.
    std::vector<ItemData> GetRewards(const Json& reply);
    /// False, with the host's record, while visiting another town.
    void SetUserMode(bool userMode, UserDataPtr other);
    void Release() override;

    // These entries are never null: a missing one is filed with count 0.
    ItemDataPtr GetUserGoods(GoodsType goods);
    ItemDataPtr GetUserItem(int idx);
    /// Of the town on screen.
    ItemDataPtr GetUserLand(LandKind land);
    ItemDataPtr GetUserBuildTree(ProductType type, int idx);

    /// The products in stock.
    std::vector<ItemDataPtr> GetUserItemList() const;
    int GetUserItemCnt() const;
    /// Adds to a product's count.
    void UpdateUserItem(int idx, int cnt);
    std::int64_t GetUserBuildTreeTypePoint(ProductType type) const;

    // With `alert`, a failed check tells the player itself; the caller only stops.
    bool CheckUserGoods(GoodsType goods, std::int64_t need, bool alert = true, PopupResultDel onResult = {});
    bool CheckUserItem(int idx, std::int64_t need, bool alert = true);
    bool CheckUserStorage(int addCnt, bool alert = true);
    /// On Yes, opens the market where the lacking goods are sold.
    static void CheckUserGoodsResult(PopupResult result, const std::any& goods);

    // The buildings and decorations kept off the land.
    int get_UserStorageCnt(ItemType type, int tableIdx) const;
    bool check_StorageSameBuildCnt(ItemType type, int tableIdx, int count) const;
    /// How many more of the kind fit; negative when it is over the limit.
    int get_StorageSameBuildPossibleCnt(ItemType type, int tableIdx) const;
    void set_BdStrgNewIcon(ItemType type, int tableIdx);
    bool IsNewIconBdStrg() const;
    bool IsNewIconBdStrg(ItemType type, int tableIdx) const;
    void Clear_BdStrgNewIcon();

    /// How many of a limited shop item were bought.
    int GetUserShopLimitCnt(int shopItemIdx) const;
    /// Null until the server has sent one.
    std::shared_ptr<UserAdData> GetUserAdData(ADKind kind) const;
    std::shared_ptr<UserTimeCntData> GetUserTimeCnt(UserTimeCntKnd kind) const;
    bool isRemainTerm(int shopIdx) const;
    /// Null for a package that the player never bought.
    const UserTermShopData* GetUserTermShopData(int shopIdx) const;
    /// From when the action is allowed again.
    DateTime get_PossibleUserTime(UserTimeKnd kind) const;

    /// Of the town on screen; null for a stranger.
    UserDataPtr GetBuildHelpUserData(int userId) const;
    ExchangeItemList GetExchangeItems() const;
    bool isNewMarkInviteFriend() const;
    void GetThumbnail(Image* image) const;

    /// Opens the community's web page; page 0 is its front.
    void OpenQuillet(int pageIdx = 0);
    /// Without a reply, uses the address it already has.
    void RecvQuilletUrl(const Json* reply);

    /// True while the town on screen is the player's own.
    bool UserMode = true;
    UserDataPtr OtherUserData;

private:
    /// The host while visiting, else null.
    UserData* Visited() const { return UserMode ? nullptr : OtherUserData.get(); }
    ItemStock& BuildTree(ProductType type);

    void RecvUser(const Json& user);
    void RecvTimes(const Json& section);
    void RecvGoods(const Json& section);
    void RecvItems(const Json& section);
    void RecvLands(const Json& section);
    void RecvBuildTrees(const Json& section);
    void RecvPostTimes(const Json& times);
    void RecvVisits(const Json& visits);
    void RecvBuildHelpers(const Json& list);
    void RecvBuildStorages(const Json& section);
    void RecvShopLimits(const Json& section);
    void RecvExchanges(const Json& exchanges);
    void RecvAds(const Json& section);
    void RecvGpsShows(const Json& shows);
    void RecvTimeCounters(const Json& section);
    void RecvLukHelpCnt(const Json& reply);
    void RecvPopupShop(const Json& offer);
    void RecvTermShops(const Json& section);
};

} // namespace game
