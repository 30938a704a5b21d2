#pragma once

#include "data/rows/RowFwd.h"
#include "ships/ShipData.h"
#include "ui/UIBase.h"
#include "ui/lists/RecycleScrollRect.h"
#include "voyage/trade/UIPortListItem.h"
#include "voyage/trade/UIPreferredItemInfoListItem.h"
#include "voyage/trade/UITradeShipAniListItem.h"

namespace game {

class PortTableData;

/// The chart's scroll view, whose wheel zooms instead of scrolling.
class TradeMapScroll : public ScrollView {
public:
    std::function<void(float)> OnZoom;

    void OnWheel(float steps) override;
};

/// The sea chart: the ports, the route to the chosen one, the ships under way and the list of them, the cargo panel
/// with the ports that prefer each product, and the commands for the chosen port.
class UITradeMap : public UISingleton<UITradeMap> {
public:
    /// The folder of its template, and of the other screens of the chart.
    static constexpr std::string_view Folder = "Trade";

    /// A story's steps move its parts.
    friend class StoryManager;

    /// Trade-map units are drawn at this many canvas units.
    static constexpr float MapScale = 2.5f;
    static constexpr int RouteDotMax = 500;
    static constexpr float RouteDotStep = 9;

    /// Has the chart's pages read in while the town plays, so that the map's first opening does not wait for them.
    static void BringInChart();

    void Init() override;
    void Open() override;

    /// As if the port's icon was tapped; nothing for a locked port or one without an icon.
    void SelectPort(int portIdx);
    /// Shows the ship's route and centres the map on its marker.
    void RefreshTradeRoot(const ShipDataPtr& ship);
    /// The notice at a voyage's end: a battle still to fight, or the ship being back.
    void TradeCompleteDel(const ShipDataPtr& ship);
    void OnClickPortItem(UIPortListItem& item);
    void OnClickTradeShipAniItem(const ShipDataPtr& ship);
    void OnClickTradeMap();

    int TargetPortIdx() const { return targetPortIdx; }
    /// The dots of the route on show.
    int RouteDotCount() const;
    const std::vector<Handle<UITradeShipAniListItem>>& ShipMarkers() const { return shipItems; }

private:
    void LateUpdate() override;
    void RefreshPortItems();
    /// Puts each open port's name where it covers no picture and no other name.
    void LayOutPortNames();
    void RefreshTradeShip();
    void RefreshPreferred();
    void RefreshSailingShip();
    void RefreshRoute();
    void RefreshCommand();
    void HideRoute();
    /// Glides the map so that the point of the chart comes to the middle of the view.
    void MoveMapTo(Vec2 mapPoint, float seconds);
    void Zoom(float steps);
    void OpenSailingList(bool open, float seconds);
    void OnClickTrade();
    void OnClickCityInfo();
    void OnClickViewPrice();
    UIPortListItem* FindPortItem(int portIdx) const;

    ShipDataPtr targetShipData;
    Handle<UIPortListItem> targetPortItem;
    int targetPortIdx = 0;
    RowList<PortTableData> portRows;
    std::vector<Handle<UIPortListItem>> portItems;
    std::vector<Handle<Image>> routeDots;
    std::vector<Handle<UITradeShipAniListItem>> shipItems;
    /// Where the ports' names and pictures lie, in the chart's units.
    std::vector<Rect> portNames;
    std::vector<Rect> portPictures;
    std::vector<ShipDataPtr> sailingShips;
    bool isSailingListOpen = false;

    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnTradeMap{this, "BtnTradeMap"};
    Bound<TradeMapScroll> ScrollMap{this, "ScrollMap"};
    Bound<Node> MapRoot{this, "MapRoot"};
    Bound<Node> RouteLayer{this, "RouteLayer"};
    Bound<Node> PortLayer{this, "PortLayer"};
    Bound<Node> ShipLayer{this, "ShipLayer"};
    Bound<Node> NameLayer{this, "NameLayer"};
    Bound<Node> ObjCommand{this, "ObjCommand"};
    Bound<Text> TxtCommandTitle{this, "TxtCommandTitle"};
    Bound<CustomButton> BtnTrade{this, "BtnTrade"};
    Bound<CustomButton> BtnCityInfo{this, "BtnCityInfo"};
    Bound<CustomButton> BtnViewPrice{this, "BtnViewPrice"};
    Bound<CustomButton> BtnViewPriceAll{this, "BtnViewPriceAll"};
    Bound<CustomButton> BtnSailingList{this, "BtnSailingList"};
    Bound<Image> ImgSailingArrow{this, "ImgSailingArrow"};
    Bound<Node> ObjSailingLabels{this, "ObjSailingLabels"};
    Bound<Node> ObjSailingList{this, "ObjSailingList"};
    Bound<Node> ObjSailingContent{this, "ObjSailingContent"};
    Bound<RecycleScrollRect> ScrollSailing{this, "ScrollSailing"};
    Bound<Node> TxtSailingEmpty{this, "TxtSailingEmpty"};
    Bound<Node> ObjPreferred{this, "ObjPreferred"};
    BoundList<UIPreferredItemInfoListItem> PreferredSlots{this, "PreferredSlot"};
};

} // namespace game
