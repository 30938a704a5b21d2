/*
 * Runs the storage panel: how full it is, what it holds, selling from it and upgrading it.
 * OpenOnBuilding opens the panel and selects the storage building, and Upgrade later relies on
 * that selection. Sales and upgrades both ask through a popup, send a command on a Yes, and pass
 * the reply to RecvServerData, which updates the data and draws the panel anew. Closing the panel
 * clears the selection.
 */
#include "town/storage/UIStorage.h"

#include "core/Define.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/StorageTableData.h"
#include "net/NetManager.h"
#include "town/BuildingManager.h"
#include "town/storage/PopupItemCnt.h"
#include "town/storage/PopupStorageUpgrade.h"
#include "town/storage/UIStorageListItem.h"
#include "town/storage/UpgradeRoom.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

// 0 gives the row of the current level and 1 that of the next.
RowPtr<StorageTableData> StorageRow(int levelsAhead) {
    return TableDataManager::Instance().GetStorageTableData(BuildingManager::Instance().UserStorageLevel + levelsAhead);
}

} // namespace

REGISTER_COMPONENT(UIStorage);

void UIStorage::OpenOnBuilding() {
    BuildingManager& buildings = BuildingManager::Instance();
    // Without a storage building in the town, nothing opens.
    if (Building* storage = buildings.GetBuilding(ItemType::Etc_Builds, static_cast<int>(EtcBuildingType::Storage))) {
        // In this order: opening cancels a placement, and does away with whatever is selected then.
        UIManager::Instance().OpenUI<UIStorage>(UIManager::Hash("path", UIStorage::Folder));
        buildings.SetSelectBuilding(storage, false);
    }
}

void UIStorage::Init() {
    UIBase::Init();
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    BtnUpgrade->AddOnPointClick([this] { OnClickUpgrade(); });
    BtnDumpSell->AddOnPointClick([this] { OnClickDumpSell(); });
    SoundManager::Instance().Play(SoundKind::Sfx, SoundName::btn_tab);
}

// Also serves as the redraw after a server reply. It leaves isDumpSellMode alone, so the player
// can go on selling one product after another.
void UIStorage::Open() {
    UIBase::Open();
    RefreshStorageInfo();
    RefreshStorageList();
}

void UIStorage::Close() {
    UIBase::Close();
    BuildingManager::Instance().SetSelectBuilding(nullptr, false);
}

void UIStorage::RecvServerData(const Json& reply) {
    // The user data comes first, so that the building and the panel are refreshed from the new
    // state. Both updates are made even if the panel is gone by now; only the redraw needs it
    // alive.
    UserDataManager::Instance().RecvServerData(reply);
    if (Building* selected = BuildingManager::Instance().SelectBuilding)
        selected->SetBuildingData(selected->BuildingData, false);
    if (IsAlive())
        Open();
}

void UIStorage::RefreshStorageInfo() {
    const auto row = StorageRow(0);
    const int fill = UserDataManager::Instance().GetUserItemCnt();
    TxtStorageLevelName->SetText(Format("{0} {1}", Format(TextData::LevelFormat, row->Level),
                                        TextData::GetItemTypeText(ItemType::Etc_Builds, 1)));
    ImgStorage->SetSprite(row->GetMarketIcon());
    TxtStorageValue->SetText(Format("{0} / {1}", fill, row->StorageValue));
    // A capacity of 0 is counted as 1 to avoid dividing by zero. 120 units in a storage of 200 set
    // the bar to 0.6.
    SliderStorageValue->SetValue(static_cast<float>(fill) / static_cast<float>(std::max(row->StorageValue, 1)));
    uiTabUserGoods->Init({GoodsType::Dia, GoodsType::Gold});
}

void UIStorage::RefreshStorageList() {
    const std::vector<ItemDataPtr> storageDataList = UserDataManager::Instance().GetUserItemList();
    TxtEmpty->SetActive(storageDataList.empty());
    // The function holds its own copy of the list, so it can still fill cells after this method
    // has returned.
    ScrollStorage->Show<UIStorageListItem>(
        std::ssize(storageDataList), [this, storageDataList](UIStorageListItem& cell, int index) {
            cell.Init(*storageDataList.at(index), [this](const ItemData& product) { OnClickStorageItem(product); });
            // A cell filled while selling is on must show it at once, as OnClickDumpSell only
            // reaches the rows that exist at that moment.
            cell.SetDumpSell(isDumpSellMode);
        });
}

void UIStorage::OnClickDumpSell() {
    isDumpSellMode = !isDumpSellMode;
    TxtDumpHint->SetActive(isDumpSellMode);
    for (UIStorageListItem* cell : ScrollStorage->Rows<UIStorageListItem>())
        cell->SetDumpSell(isDumpSellMode);
}

// A tap counts only in selling mode. The popup then asks for the count, and OnCount drops a No or
// a count of 0, so no command is sent for either.
void UIStorage::OnClickStorageItem(const ItemData& product) {
    if (!isDumpSellMode)
        return;
    const NetReceiveDel sold = KeepAlive([this](const Json& reply) {
        SoundManager::Instance().Play(SoundKind::Sfx, SoundName::pay);
        RecvServerData(reply);
    });
    // Only the product's index is captured, because the reference may not last until the player
    // answers.
    PopupData question(PopupType::Two, "", PopupItemCnt::OnCount([idx = product.Idx, sold](int count) {
                           NetManager::Instance().DumpSellItem(idx, count, sold);
                       }));
    question.AddHash("PopupItemCntType", PopupItemCntType::DumpSell);
    question.AddHash("SelectItemData", product);
    PopupManager::Instance().Open<PopupItemCnt>(std::move(question));
}

void UIStorage::OnClickUpgrade() {
    // At the top level the player is told so right away, without opening the question.
    if (BuildingManager::Instance().UserStorageLevel >= Define::StorageLevelMax)
        return PopupNormal::Tell(TextData::GetText(TextCategory::Storage, 7));
    PopupData question(PopupType::Two, "", WhileAlive([this](PopupResult result, const std::any&) {
                           if (result == PopupResult::Yes)
                               Upgrade();
                       }));
    question.PopupObject = EtcBuildingType::Storage;
    PopupManager::Instance().Open<PopupStorageUpgrade>(std::move(question));
}

// Runs after the player's Yes. The price is read again from the next level's row, since the popup
// returns only the answer.
void UIStorage::Upgrade() {
    const auto next = StorageRow(1);
    const ItemData& price = next->BuyItemList.at(0);
    const BuildingDataPtr storage = BuildingManager::Instance().SelectBuilding->BuildingData;
    // The goods are checked first, and room is asked for only when they suffice. If either check
    // fails, no command is sent.
    if (!UserDataManager::Instance().CheckUserGoods(price.Goods(), price.Cnt) || !MakeRoomForUpgrade(storage, *next))
        return;
    NetManager::Instance().BuildLvUp(*storage, KeepAlive([this](const Json& reply) {
        SoundManager::Instance().Play(SoundKind::Sfx, SoundName::upgrade);
        // The panel is redrawn before the success message opens, so the new state is already
        // behind it.
        RecvServerData(reply);
        PopupNormal::Tell(TextData::GetText(TextCategory::Storage, 6));
    }));
}

} // namespace game
