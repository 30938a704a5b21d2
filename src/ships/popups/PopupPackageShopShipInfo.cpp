/*
 * Shows which ship a shop package or a level reward holds, and the chance of each luck grade.
 * FindShip turns whichever row the opener attached into a ship index and a luck index. Open finds
 * the ship by the first and the chances by the second.
 */
#include "ships/popups/PopupPackageShopShipInfo.h"

#include "base/Log.h"
#include "core/MyDebug.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/rows/LevelTableData.h"
#include "data/rows/ShipTableData.h"
#include "data/rows/ShopTableData.h"
#include "ships/popups/ShipFacts.h"

namespace game {
REGISTER_COMPONENT(PopupPackageShopShipInfo);

// A shop row takes precedence over a level row. A missing reward or a missing row is logged and
// comes back as two zeros.
std::pair<int, int> PopupPackageShopShipInfo::FindShip() const {
    const TableDataManager& tables = TableDataManager::Instance();
    if (const auto shop = PopupData.GetHash<RowPtr<ShopTableData>>("ShopTableData")) {
        const auto reward = tables.GetShopRewardTableData(shop->Idx);
        if (!reward) {
            base::Log::Error(Format("ShopRewardTableData Not Found[shopTableData.Idx:{0}]", shop->Idx));
            return {0, 0};
        }
        // The first reward of type Ships decides; a package without one gives the ship index 0.
        const auto ship = std::ranges::find(reward->RewardItems, ItemType::Ships, &ItemData::ItemType);
        return {ship == reward->RewardItems.end() ? 0 : ship->Idx, shop->ShipLukIdx};
    }
    if (const auto level = PopupData.GetHash<RowPtr<LevelUpRewardData>>("LevelUpRewardData"))
        return {level->RwdItemData.Idx, level->ShipLukIdx};
    base::Log::Error("LevelUpRewardData NULL");
    return {0, 0};
}

void PopupPackageShopShipInfo::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { OnClickNo(); });

    const auto [shipIdx, lukIdx] = FindShip();
    const TableDataManager& tables = TableDataManager::Instance();
    const auto ship = tables.GetShipTableData(shipIdx);
    // Without a ship the texts stay as the template has them, and the close button already works.
    if (!ship) {
        MyDebug::LogError("패키지 상품 배 없음");
        return;
    }
    ShowShipFacts(GetNode(), ship->GetShipName(), *ship, TypeFacts(*ship));

    // Without a row of chances, or past its end, a grade shows no chance rather than a made-up one.
    const auto chances = tables.GetShopShipLukPerTableData(lukIdx);
    // The labels set the count: with 5 labels and 3 chances, the last two show "-".
    for (int i = 0; i < LukPerTxts.Count(); ++i) {
        const bool known = chances && i < std::ssize(chances->ShipLukPerList);
        LukPerTxts[i]->SetText(known ? Format("{0}%", chances->ShipLukPerList.at(i)) : "-");
    }
}

} // namespace game
