/*
 * Runs the purchase of a shop row and draws the parts that the package views share.
 * `BuyShopPackage` first asks the game server, then goes either through `BuyInStore` and its
 * receipt or straight to a purchase with goods. Callbacks carry copies of what they need, since
 * the answers can come after the caller's row has gone.
 */
#include "market/ShopPurchase.h"

#include "core/ResourceManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ShopTableData.h"
#include "market/InAppManager.h"
#include "market/ShopTexts.h"
#include "net/NetManager.h"
#include "ships/popups/PopupPackageShopShipInfo.h"
#include "ui/PopupManager.h"

namespace game {

void BuyInStore(const ShopTableData& row, NetReceiveDel granted) {
    InAppManager::Instance().RequestPayment(
        row.ProductID, [idx = row.Idx, granted = std::move(granted)](bool success, const std::string& receipt) {
            if (success)
                InAppManager::Instance().SendReceipt(idx, receipt, granted);
        });
}

void BuyShopPackage(const ShopTableData& row, NetReceiveDel granted) {
    NetManager::Instance().ChkShopIdx(row.Idx, [row, granted = std::move(granted)](const Json&) {
        if (row.InStore())
            return BuyInStore(row, granted);
        const ItemData& price = row.NeedItem;
        // Only prices in user goods are checked here; a price of another type goes to the server
        // unchecked.
        if (price.ItemType == ItemType::UserGoods &&
            !UserDataManager::Instance().CheckUserGoods(static_cast<GoodsType>(price.Idx), price.Cnt))
            return;
        NetManager::Instance().BuyShopIdx(row.Idx, "", granted);
    });
}

void ShowGrade(Image& icon, Text& text, int shipLukIdx) {
    constexpr int RareText = 104, UniqueText = 105;
    const bool graded = shipLukIdx > 1;
    icon.GetNode().SetActive(graded);
    text.GetNode().SetActive(graded);
    if (!graded)
        return;
    // Grade 3 takes the sprite "grade_3". Grade 2 has its own caption, and all higher grades share
    // the other.
    icon.SetSprite(ResourceManager::Instance().GetSprite(AtlasName::UI_New, Format("grade_{0}", shipLukIdx)));
    text.SetText(shop_texts::Market(shipLukIdx == 2 ? RareText : UniqueText));
}

void OpenShipInfo(const RowPtr<ShopTableData>& row) {
    PopupData data(PopupType::One, "");
    data.AddHash("ShopTableData", row);
    PopupManager::Instance().Open<PopupPackageShopShipInfo>(std::move(data));
}

} // namespace game
