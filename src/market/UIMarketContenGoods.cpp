/*
 * Fills the goods tab and sends each tapped row down one of three paths: the store, a video, or a
 * price in goods. A sub-tab's toggle sets selectGoodsTab, and RefreshGoodsList loads the rows of
 * that number. The purchase paths all end in RecvPurchase, which redraws the market and so runs
 * Init here again if this tab is still selected.
 */
#include "market/UIMarketContenGoods.h"

#include "core/Sound_Script.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ShopTableData.h"
#include "engine/scene/Node.h"
#include "market/ADManager.h"
#include "market/PopupCheckItems.h"
#include "market/ShopPurchase.h"
#include "market/ShopTexts.h"
#include "market/UIMarket.h"
#include "net/NetManager.h"
#include "quests/PopupGetItem.h"
#include "ui/LoadingManager.h"

namespace game {
namespace {

using namespace shop_texts;

// In the order of the sub-tab toggles, which UIMarket::GoToGoods also relies on.
constexpr std::array goodsTypeList{GoodsType::Dia, GoodsType::Gold, GoodsType::LuckyCoin};
constexpr int ReadyText = 17;
constexpr int AskBuyText = 46;

} // namespace

REGISTER_COMPONENT(UIMarketContenGoods);

void UIMarketContenGoods::OnCreate() {
    for (Toggle* toggle : GetNode().GetAllInChildren<Toggle>())
        ToggleGoodsList.emplace_back(toggle);
}

void UIMarketContenGoods::Init(game::ItemType itemType) {
    UIMarketContentBase::Init(itemType);
    // Init runs at every showing of the tab, so the flag keeps the handlers from being attached
    // again. The exchange returns the old value, false only on the first call.
    if (!std::exchange(IsInit, true))
        InitToggles();
    RefreshGoodsList();
}

void UIMarketContenGoods::InitToggles() {
    for (int i = 0; i < std::ssize(ToggleGoodsList); ++i) {
        Toggle& toggle = *ToggleGoodsList[i];
        toggle.SetIsOn(false);
        toggle.OnValueChanged.Add(this, [this, i](bool isOn) { OnValueChangedGoods(isOn, i); });
        if (Text* label = toggle.GetNode().GetInChildren<Text>())
            label->SetText(TextData::GetItemTypeText(ItemType::UserGoods, static_cast<int>(goodsTypeList.at(i))));
    }
    ToggleGoodsList.at(0)->SetIsOn(true);
}

void UIMarketContenGoods::OnValueChangedGoods(bool isOn, int index) {
    Sound_Script::PlayBeside(*ToggleGoodsList[index]);
    if (!isOn || index == selectGoodsTab)
        return;
    selectGoodsTab = index;
    RefreshGoodsList();
}

void UIMarketContenGoods::RefreshGoodsList() {
    if (selectGoodsTab < 0)
        return;
    // The shop numbers its lists from 1: sub-tab 0 loads list 1 and sub-tab 2 loads list 3. The
    // rows are kept in the member because the scroll list's callback reads them by index.
    goodsDatas = TableDataManager::Instance().GetShopTableDatas(selectGoodsTab + 1);
    ScrollGoods->Show<UIGoodstListItem>(static_cast<int>(goodsDatas.size()), [this](UIGoodstListItem& row, int index) {
        row.Init(goodsDatas.at(index), [this](const RowPtr<ShopTableData>& shop) { OnClickShopItem(shop); });
    });
}

void UIMarketContenGoods::OnClickShopItem(const RowPtr<ShopTableData>& row) {
    // The store is asked about first, so a diamond row sold there is paid for; only a diamond row
    // outside the store is given for a video.
    if (row->InStore())
        return BuyInStore(*row, RecvPurchase);
    if (row->shopType == ShopType::Dia)
        return WatchForDiamonds();
    BuyForGoods(row);
}

void UIMarketContenGoods::WatchForDiamonds() {
    const std::string remain = ADManager::Instance().GetADRemainTime(ADKind::ShopDia);
    // An empty text or the ready text lets the video start. Any other text means the wait is still
    // running, and the tap does nothing.
    if (!remain.empty() && remain != Common(ReadyText))
        return;
    ADManager::Instance().ShowRV([] {
        LoadingManager::Instance().SetLoading(false);
        NetManager::Instance().ShowADRwd(ADKind::ShopDia, ADManager::Instance().bShowAdReal, RecvPurchase);
    });
}

void UIMarketContenGoods::BuyForGoods(const RowPtr<ShopTableData>& row) {
    const ItemData& price = row->NeedItem;
    if (!UserDataManager::Instance().CheckUserGoods(static_cast<GoodsType>(price.Idx), price.Cnt))
        return;
    const auto reward = TableDataManager::Instance().GetShopRewardTableData(row->Idx);
    if (!reward || reward->RewardItems.empty())
        return;
    // The popup shows a single item, so the counts of all rewards are added up under the type and
    // index of the first: 500 and a bonus of 50 are shown as 550.
    std::int64_t total = 0;
    for (const ItemData& item : reward->RewardItems)
        total += item.Cnt;
    const ItemData& first = reward->RewardItems.front();
    // Only the index is captured, so the answer does not depend on this page still being there.
    PopupData data(PopupType::Two, Common(AskBuyText), [idx = row->Idx](PopupResult result, const std::any&) {
        if (result == PopupResult::Yes)
            NetManager::Instance().BuyShopIdx(idx, RecvPurchase);
    });
    data.PopupObject = std::vector<ItemData>{ItemData(first.ItemType, first.Idx, total)};
    PopupManager::Instance().Open<PopupCheckItems>(std::move(data));
}

void UIMarketContenGoods::RecvPurchase(const Json& reply) {
    PopupGetItem::Receive(reply);
    if (UIMarket* market = UIMarket::Instance())
        market->RefreshMarketContent();
}

} // namespace game
