/*
 * Runs the exchange screen in two modes, the player's own exchange and that of a town being
 * visited. RefreshScroll copies both lists from the user data and redraws lists, counts and
 * picture. A click on an item opens a popup, whose answer sends a request, and the reply is stored
 * in the user data before the screen is drawn again from it. Upgrading works on the building
 * selected in BuildingManager, so that selection has to last while the screen is open.
 */
#include "voyage/exchange/UIExchange.h"

#include "core/Define.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserData.h"
#include "data/UserDataManager.h"
#include "data/rows/ExchangeTableData.h"
#include "data/rows/StorageTableData.h"
#include "market/PopupBuyCnt.h"
#include "net/NetManager.h"
#include "quests/PopupGetItem.h"
#include "town/Building.h"
#include "town/BuildingManager.h"
#include "town/storage/PopupStorageUpgrade.h"
#include "town/storage/UIStorageListItem.h"
#include "town/storage/UpgradeRoom.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"
#include "voyage/ExchangeItemData.h"
#include "voyage/exchange/PopupExchangeItemRegistration.h"

namespace game {
namespace {

std::string Storage(int idx) {
    return TextData::GetText(TextCategory::Storage, idx);
}

std::string Ship(int idx) {
    return TextData::GetText(TextCategory::Ship, idx);
}

int ConstValue(ConstValueKind kind) {
    return TableDataManager::Instance().GetConstValue(kind);
}

/// The player whose town is on show, if it is not the player's own.
const UserData* Host() {
    const UserDataManager& user = UserDataManager::Instance();
    // Init and Buy use the result without a test when the player is not at home, so the host's
    // data has to be loaded before the screen opens on a visit.
    return user.UserMode ? nullptr : user.OtherUserData.get();
}

/// The level of the exchange on show: the player's at home, the host's in a town visited.
int ExchangeLevel() {
    const UserData* host = Host();
    return host ? host->UserExchangeLevel : BuildingManager::Instance().UserExchangeLevel;
}

} // namespace

REGISTER_COMPONENT(UIExchange);

bool UIExchange::AtHome() {
    return UserDataManager::Instance().UserMode;
}

void UIExchange::Init() {
    UIBase::Init();
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    BtnUpgrade->AddOnPointClick([this] { OnClickUpgrade(); });
    TxtUpgrade->SetText(Ship(26));
    TxtTitle->SetText(TextData::GetItemTypeText(ItemType::Etc_Builds, static_cast<int>(EtcBuildingType::Exchange)));
    TxtTopTitle->SetText(TextData::GetItemTypeText(ItemType::Etc_Builds, static_cast<int>(EtcBuildingType::Storage)));
    // This and TxtBottomState are the messages for an empty list; RefreshScroll shows each one
    // while its list has no entries.
    TxtTopState->SetText(Ship(21));
    // The mode is read for these texts and the upgrade button here alone. RefreshScroll does not
    // rewrite them.
    if (AtHome()) {
        TxtBottomTitle->SetText(Storage(24));
        const std::string limit = Format(Storage(28), ConstValue(ConstValueKind::ExchangeProductCntMax));
        TxtBottomState->SetText(Format(TextData::Formats[11], Storage(27), limit));
    } else {
        TxtBottomTitle->SetText(Format(TextData::Formats[1], Host()->Nickname, Ship(0)));
        TxtBottomState->SetText(Storage(33));
    }
    BtnUpgrade->GetNode().SetActive(AtHome());
    SoundManager::Instance().Play(SoundKind::Sfx, SoundName::btn_tab);
}

void UIExchange::Open() {
    UIBase::Open();
    RefreshScroll();
}

void UIExchange::Close() {
    UIBase::Close();
    // Upgrade and its reply both look the selection up, and do without it once it is cleared here.
    BuildingManager::Instance().SetSelectBuilding(nullptr, false);
}

void UIExchange::RefreshScroll() {
    UserDataManager& user = UserDataManager::Instance();
    // The lists are members because the cell callbacks below look items up by index after this
    // method has returned. They must be filled before Show and before RefreshCnt, which adds up
    // bottomDatas.
    topDatas = user.GetUserItemList();
    bottomDatas = user.GetExchangeItems();
    ScrollTop->Show<UIStorageListItem>(std::ssize(topDatas), [this](UIStorageListItem& cell, int index) {
        cell.Init(*topDatas.at(index), [this](const ItemData& product) { OnClickTopItem(product); });
    });
    ScrollBottom->Show<UIStorageListItem>(std::ssize(bottomDatas), [this](UIStorageListItem& cell, int index) {
        cell.Init(bottomDatas.at(index), [this](const ListingPtr& listing) { OnClickBottomItem(listing); });
    });
    TxtTopState->GetNode().SetActive(topDatas.empty());
    TxtBottomState->GetNode().SetActive(bottomDatas.empty());
    // Without a row for the level the picture stays as it was.
    if (const auto row = TableDataManager::Instance().GetExchangeTableData(ExchangeLevel()))
        ImgExchange->SetSprite(row->GetMarketIcon());
    RefreshCnt();
    RefreshAvailablePurchaseCnt();
}

void UIExchange::RefreshCnt() {
    // The warehouse above is the player's own even on a visit, while the exchange's capacity below
    // goes by the level of the town on show.
    const auto storage = TableDataManager::Instance().GetStorageTableData(BuildingManager::Instance().UserStorageLevel);
    const int capacity = storage ? storage->StorageValue : 0;
    const int stock = UserDataManager::Instance().GetUserItemCnt();
    // A stock of 120 in a warehouse for 200 leaves 80; a stock above the capacity gives a negative
    // number.
    storageSpaceCnt = capacity - stock;
    TxtTopCnt->SetText(Format(TextData::Formats[19], Ship(9), stock, capacity));

    std::int64_t listed = 0;
    for (const ListingPtr& listing : bottomDatas)
        listed += listing->Cnt;
    const auto exchange = TableDataManager::Instance().GetExchangeTableData(ExchangeLevel());
    TxtBottomCnt->SetText(Format(TextData::Formats[19], Ship(9), listed, exchange ? exchange->ExchangeValue : 0));
}

void UIExchange::RefreshAvailablePurchaseCnt() {
    // The count comes from a reply: what has been bought is held between none and the limit, so that what is left
    // can be worked out whatever the reply says.
    const int most = std::max(0, ConstValue(ConstValueKind::ExchangeBuyCntMax));
    // std::clamp needs a low bound that is not above the high one, which the max with 0 ensures.
    // With a limit of 5, a reply of 7 leaves 0 purchases and a reply of -1 leaves 5.
    const int bought = std::clamp(UserDataManager::Instance().ExchangeBuyCnt, 0, most);
    TxtAvailablePurchaseCnt->SetText(Format(TextData::Formats[6], Storage(29), most - bought));
}

// Wraps the handling shared by the listing, removing and buying requests. The optional step sees
// the user data as it was before the reply, then the reply is stored, and last the screen is
// redrawn.
NetReceiveDel UIExchange::Apply(std::function<void(const Json& reply)> before) {
    return KeepAlive([this, before = std::move(before)](const Json& reply) {
        if (before)
            before(reply);
        UserDataManager::Instance().RecvServerData(reply);
        // The drawing reads the user data, so it comes after the storing, and it touches the
        // screen's nodes, so it needs the screen to be alive.
        if (IsAlive())
            RefreshScroll();
    });
}

void UIExchange::OnClickTopItem(const ItemData& product) {
    // On a visit the warehouse is there to look at, and a click on it does nothing.
    if (!AtHome())
        return;
    const std::vector<ListingPtr> listings = UserDataManager::Instance().GetExchangeItems();
    const int most = ConstValue(ConstValueKind::ExchangeProductCntMax);
    // The limit counts listings, not units: with a limit of 5, the sixth product is refused
    // however few units the others hold.
    if (std::ssize(listings) >= most)
        return PopupNormal::Tell(Format(Storage(28), most));
    // A product can stand in one listing at a time, so one that is already listed has to be taken
    // back before its count or price can change.
    if (std::ranges::any_of(listings, [&](const ListingPtr& listing) { return listing->Idx == product.Idx; }))
        return PopupNormal::Tell(Format(TextData::Formats[1], Storage(17), Storage(18)));
    List(product);
}

void UIExchange::List(const ItemData& product) {
    // The reply handler is made now and captured by value, so the answer's callback does not use
    // the screen itself.
    PopupData data(PopupType::Two, "", [apply = Apply()](PopupResult result, const std::any& param) {
        if (result != PopupResult::Yes)
            return;
        // The cast throws if there is no Choice, so it comes after the test for Yes, the answer
        // that carries one.
        const auto& choice = std::any_cast<const PopupExchangeItemRegistration::Choice&>(param);
        NetManager::Instance().SetExchangeItem(choice.ProductIdx, choice.Count, choice.Percent, apply);
    });
    // The popup casts this back to ItemData, so the item itself is attached and not a pointer to
    // it.
    data.PopupObject = product;
    PopupManager::Instance().Open<PopupExchangeItemRegistration>(std::move(data));
}

void UIExchange::OnClickBottomItem(const ListingPtr& listing) {
    if (AtHome()) {
        // The question holds a shared pointer to the listing, so the listing outlives a refresh
        // that drops it from bottomDatas before the answer comes.
        return PopupNormal::Ask(Storage(21), [listing, apply = Apply()](PopupResult result, const std::any&) {
            if (result == PopupResult::Yes)
                NetManager::Instance().DelExchangeItem({listing->ExchangeIdx, listing->Idx}, apply);
        });
    }
    // The purchase limit is tested before the popup opens; once the count has reached it, the
    // player is told so and no count is asked.
    if (UserDataManager::Instance().ExchangeBuyCnt >= ConstValue(ConstValueKind::ExchangeBuyCntMax))
        return PopupNormal::Tell(Format(TextData::Formats[1], Storage(30), Storage(31)));
    Buy(listing);
}

void UIExchange::Buy(const ListingPtr& listing) {
    // The host's id is copied now, because by the time the player answers the town may have been
    // left and Host() may return null.
    const int hostId = Host()->UserID;
    const NetReceiveDel bought = Apply([](const Json& reply) {
        // The gains are measured before the reply changes the stock.
        PopupGetItem::Present(UserDataManager::Instance().GetRewards(reply),
                              TextData::GetText(TextCategory::Common, 113));
    });
    PopupData data(PopupType::Two, "", [hostId, bought](PopupResult result, const std::any& param) {
        if (result == PopupResult::Yes)
            NetManager::Instance().BuyExchangeItem(hostId, std::any_cast<const std::vector<int>&>(param), bought);
    });
    data.AddHash("BuyCntKind", BuyCntKind::Exchange);
    data.AddHash("ExchangeItemData", listing);
    data.SetBtnYesText(TextData::GetText(TextCategory::Common, 31));
    data.SetBtnNoText(TextData::GetText(TextCategory::Common, 32));
    PopupManager::Instance().Open<PopupBuyCnt>(std::move(data));
}

void UIExchange::OnClickUpgrade() {
    // The top level is refused here, before the question. Upgrade tests for a next row as well,
    // since it reads the price from it.
    if (BuildingManager::Instance().UserExchangeLevel >= Define::ExchangeLevelMax)
        return PopupNormal::Tell(Storage(32));
    // The answer is tied to the screen's life, as nothing has been sent yet that would have to be
    // finished without it.
    PopupData question(PopupType::Two, "", WhileAlive([this](PopupResult result, const std::any&) {
                           if (result == PopupResult::Yes)
                               Upgrade();
                       }));
    question.PopupObject = EtcBuildingType::Exchange;
    PopupManager::Instance().Open<PopupStorageUpgrade>(std::move(question));
}

void UIExchange::Upgrade() {
    BuildingManager& buildings = BuildingManager::Instance();
    const auto next = TableDataManager::Instance().GetExchangeTableData(buildings.UserExchangeLevel + 1);
    Building* selected = buildings.SelectBuilding;
    if (!next || !selected)
        return;
    // The first entry of the list is the whole price that is checked here; at() throws if the row
    // has none.
    const ItemData& price = next->BuyItemList.at(0);
    const BuildingDataPtr exchange = selected->BuildingData;
    // The goods are checked first, so MakeRoomForUpgrade is not called for a player who cannot
    // pay.
    if (!UserDataManager::Instance().CheckUserGoods(price.Goods(), price.Cnt) || !MakeRoomForUpgrade(exchange, *next))
        return;
    NetManager::Instance().BuildLvUp(*exchange, KeepAlive([this](const Json& reply) {
        // The reply is stored even if the screen has closed meanwhile. The selection is then
        // looked up afresh instead of reusing the pointer from the request, because Close clears
        // it and another building may have been selected.
        UserDataManager::Instance().RecvServerData(reply);
        // The reply has given the record its new level, and the cells its new footprint.
        if (Building* building = BuildingManager::Instance().SelectBuilding)
            building->SetBuildingData(building->BuildingData, false);
        if (!IsAlive())
            return;
        // Opening again redraws the picture and the capacity for the new level.
        Open();
        PopupNormal::Tell(Storage(6));
        SoundManager::Instance().Play(SoundKind::Sfx, SoundName::upgrade);
    }));
}

} // namespace game
