/*
 * Sells products by type: a sub-tab picks the type, its rows are listed, and a tapped row opens
 * either the count popup or, while locked, an offer to go to research. A purchase comes back as
 * server data, after which the market is redrawn and this page is filled again through Init. The
 * popup and reply callbacks capture nothing of the page, so they can run after it is gone.
 */
#include "market/UIMarketContentStore.h"

#include "core/Sound_Script.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ItemTableData.h"
#include "market/PopupBuyCnt.h"
#include "market/ShopTexts.h"
#include "market/UIMarket.h"
#include "net/NetManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

using namespace shop_texts;

// Read with the same index as storeTabTexts: sub-tab 1 lists Food under text 43. A new type needs
// an entry in both, and a toggle.
constexpr std::array storeTypeList{ProductType::Basic, ProductType::Food, ProductType::Grocery};
constexpr std::array storeTabTexts{42, 43, 44};
constexpr int NotResearchedText = 68;
constexpr int GoToResearchText = 69;

} // namespace

REGISTER_COMPONENT(UIMarketContentStore);

void UIMarketContentStore::Init(game::ItemType itemType) {
    UIMarketContentBase::Init(itemType);
    // Handlers are attached on the first showing only; later showings just reload the rows of the
    // sub-tab last chosen.
    if (!std::exchange(IsInit, true))
        InitToggles();
    RefreshStoreList();
}

void UIMarketContentStore::InitToggles() {
    for (int i = 0; i < ToggleStoreList.Count(); ++i) {
        Toggle& toggle = *ToggleStoreList[i];
        // Switched off before the handler is attached, so only the switch-on after the loop
        // selects a sub-tab.
        toggle.SetIsOn(false);
        toggle.OnValueChanged.Add(this, [this, i](bool isOn) { OnValueChangedStore(isOn, i); });
        if (Text* label = toggle.GetNode().GetInChildren<Text>())
            label->SetText(Common(storeTabTexts.at(i)));
    }
    ToggleStoreList[0]->SetIsOn(true);
}

void UIMarketContentStore::OnValueChangedStore(bool isOn, int index) {
    Sound_Script::PlayBeside(*ToggleStoreList[index]);
    if (!isOn || index == selectStoreTab)
        return;
    selectStoreTab = index;
    RefreshStoreList();
}

void UIMarketContentStore::RefreshStoreList() {
    // -1 means that no sub-tab has been chosen yet, and it would be out of range for
    // storeTypeList.
    if (selectStoreTab < 0)
        return;
    storeDataList = TableDataManager::Instance().GetStoreSellList(storeTypeList.at(selectStoreTab));
    StoreScrollRect->Show<UIStoreListItem>(static_cast<int>(storeDataList.size()), [this](UIStoreListItem& row, int i) {
        row.Init(storeDataList.at(i), [this](const UIStoreListItem& tapped) { OnClickStoreItem(tapped); });
    });
}

void UIMarketContentStore::OnClickStoreItem(const UIStoreListItem& row) {
    const ItemTableData& item = *row.ItemTableData;
    // A locked row never reaches the count popup. The question names the building the item needs,
    // and Yes leads to the BuildTree tab.
    if (row.IsLock) {
        const std::string building = TextData::GetItemTypeText(ItemType::Builds, item.NeedBuildTreeIdx);
        return PopupNormal::Ask(
            Format(TextData::Formats[11], Market(NotResearchedText, building), Market(GoToResearchText)),
            [](PopupResult result, const std::any&) {
                if (result == PopupResult::Yes)
                    UIMarket::GoTo(MarketTab::BuildTree);
            });
    }
    PopupData data(PopupType::Two, "", [](PopupResult result, const std::any& choice) {
        const auto bought = Attached<std::vector<int>>(choice);
        // The popup must attach exactly two numbers to its Yes. Anything else buys nothing, which
        // also keeps the two reads below in range.
        if (result != PopupResult::Yes || bought.size() != 2)
            return;
        NetManager::Instance().BuyNdItem(bought[0], bought[1], [](const Json& reply) {
            UserDataManager::Instance().RecvServerData(reply);
            // Looked up when the reply arrives, as the market may have been closed by then; the
            // data is applied either way.
            if (UIMarket* market = UIMarket::Instance())
                market->RefreshMarketContent();
        });
    });
    data.AddHash("BuyCntKind", BuyCntKind::Store);
    data.AddHash("ItemTableData", row.ItemTableData);
    data.SetBtnYesText(Common(31));
    data.SetBtnNoText(Common(32));
    PopupManager::Instance().Open<PopupBuyCnt>(std::move(data));
}

} // namespace game
