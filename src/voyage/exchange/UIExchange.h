#pragma once

#include "data/ItemData.h"
#include "net/NetCommand.h"
#include "ui/UIBase.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

class ExchangeItemData;

/// The exchange building: the warehouse's stock above, the exchange's listings below. At home the player lists stock,
/// takes listings back and upgrades the building; in a town visited, the player buys from that town's listings.
class UIExchange : public UISingleton<UIExchange> {
public:
    static constexpr std::string_view Folder = "Exchange";

    using ListingPtr = std::shared_ptr<ExchangeItemData>;

    void Init() override;
    void Open() override;
    void Close() override;

    void RefreshScroll();
    void RefreshCnt();
    void RefreshAvailablePurchaseCnt();

    void OnClickTopItem(const ItemData& product);
    void OnClickBottomItem(const ListingPtr& listing);
    void OnClickUpgrade();

    /// Free room in the warehouse, as of the last refresh.
    int storageSpaceCnt = 0;

private:
    static bool AtHome();
    /// Applies the reply even when the screen is gone, and redraws the screen if it stands.
    NetReceiveDel Apply(std::function<void(const Json& reply)> before = {});
    void List(const ItemData& product);
    void Buy(const ListingPtr& listing);
    void Upgrade();

    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnUpgrade{this, "BtnUpgrade"};
    Bound<Text> TxtUpgrade{this, "TxtUpgrade"};
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtTopTitle{this, "TxtTopTitle"};
    Bound<Text> TxtTopCnt{this, "TxtTopCnt"};
    Bound<Text> TxtTopState{this, "TxtTopState"};
    Bound<RecycleScrollRect> ScrollTop{this, "ScrollTop"};
    std::vector<ItemDataPtr> topDatas;
    Bound<Text> TxtBottomTitle{this, "TxtBottomTitle"};
    Bound<Text> TxtBottomCnt{this, "TxtBottomCnt"};
    Bound<Text> TxtBottomState{this, "TxtBottomState"};
    Bound<RecycleScrollRect> ScrollBottom{this, "ScrollBottom"};
    std::vector<ListingPtr> bottomDatas;
    Bound<Image> ImgExchange{this, "ImgExchange"};
    Bound<Text> TxtAvailablePurchaseCnt{this, "TxtAvailablePurchaseCnt"};
};

} // namespace game
