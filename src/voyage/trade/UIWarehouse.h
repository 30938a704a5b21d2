#pragma once

#include "engine/canvas/Slider.h"
#include "ships/ShipData.h"
#include "ui/UIBase.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

class UIStorageListItem;

/// Loads a docked ship: products move between the storage above and the hold below, by a drag from one list onto the
/// other or by a tap and a count. Each move changes the stock and the cargo at once and sends one command.
class UIWarehouse : public UISingleton<UIWarehouse> {
public:
    /// A story's steps move its parts.
    friend class StoryManager;

    void Init() override;
    void Open() override;

    void SetSelectShipIndex(int index);
    void RefreshScroll();
    /// The hold takes a product it carries already, or a new one while it has fewer kinds than the limit.
    bool CheckPossibleLoadItem(const ItemData& item);
    void RecvShipSetItem(const Json& reply);

    void BeginDragTopItem(UIStorageListItem& row) { BeginDrag(row, true); }
    void DragTopItem(UIStorageListItem& row) { Drag(row, true); }
    void EndDragTopItem(UIStorageListItem& row) { EndDrag(row, true); }
    void BeginDragBottomItem(UIStorageListItem& row) { BeginDrag(row, false); }
    void DragBottomItem(UIStorageListItem& row) { Drag(row, false); }
    void EndDragBottomItem(UIStorageListItem& row) { EndDrag(row, false); }
    void OnClickTopItem(const ItemData& item);
    void OnClickBottomItem(const ItemData& item);
    void OnClickDumpingSell();
    void OnClickArrow(int direction);
    void OnClickRepair();
    void OnClickTrade();

    const ShipDataPtr& targetShipData() const { return shipData; }
    int StorageSpaceCnt() const { return storageSpaceCnt; }
    int ShipSpaceCnt() const { return shipSpaceCnt; }

private:
    void RefreshArrows();
    void RefreshInfo();
    void RefreshState();
    void RefreshCnt();
    void RefreshDurability();
    void BeginDrag(UIStorageListItem& row, bool fromTop);
    void Drag(UIStorageListItem& row, bool fromTop);
    void EndDrag(UIStorageListItem& row, bool fromTop);
    /// Moves that many units into that ship's hold, or out of it when negative.
    void MoveItem(int shipIdx, int itemIdx, int count);
    /// Tells the player that a ship at sea can neither load, unload nor be repaired; true when it is at sea.
    bool RefuseAtSea() const;
    ScrollView& ListOf(bool top) const;
    bool IsOver(const ScrollView& list, Vec2 screenPoint) const;

    std::vector<ShipDataPtr> shipDataList;
    ShipDataPtr shipData;
    int selectIndex = 0;
    bool isDumpingSellMode = false;
    int storageSpaceCnt = 0;
    int shipSpaceCnt = 0;
    std::vector<ItemDataPtr> topDataList;
    std::vector<ItemDataPtr> bottomDataList;
    Handle<UIStorageListItem> dragItem;
    /// Where the finger was when the floating cell last followed it in the drag under way; none while the drag only
    /// scrolled its own list.
    std::optional<Vec2> dragPoint;

    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnDupingSell{this, "BtnDupingSell"};
    Bound<CustomButton> BtnPrev{this, "BtnPrev"};
    Bound<CustomButton> BtnNext{this, "BtnNext"};
    Bound<CustomButton> BtnRepair{this, "BtnRepair"};
    Bound<CustomButton> BtnTreade{this, "BtnTreade"};
    Bound<Text> TxtTopTitle{this, "TxtTopTitle"};
    Bound<Text> TxtTopCnt{this, "TxtTopCnt"};
    Bound<Text> TxtTopState{this, "TxtTopState"};
    Bound<RecycleScrollRect> ScrollTop{this, "ScrollTop"};
    Bound<Text> TxtBottomTitle{this, "TxtBottomTitle"};
    Bound<Text> TxtBottomCnt{this, "TxtBottomCnt"};
    Bound<Image> ImgShip{this, "ImgShip"};
    Bound<Slider> SliderDurability{this, "SliderDurability"};
    Bound<Node> SallingTxtObj{this, "SallingTxtObj"};
    Bound<Node> ImgScrollBottomBlock{this, "ImgScrollBottomBlock"};
    Bound<Text> TxtBottomState{this, "TxtBottomState"};
    Bound<RecycleScrollRect> ScrollBottom{this, "ScrollBottom"};
    Bound<Node> ObjDumpHint{this, "ObjDumpHint"};
};

} // namespace game
