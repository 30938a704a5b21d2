#pragma once

#include "ships/ShipData.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

/// A ship under way on the trade map. Once a second it moves along its route and turns to one of eight headings; it
/// waits at its battle point while pirates hold it, and hides itself when the voyage is over.
class UITradeShipAniListItem : public ListItem {
public:
    using Action = std::function<void(const ShipDataPtr&)>;

    void Init(ShipDataPtr ship, Action onClick, Action onComplete);
    /// The ports' names and pictures on the chart, in its units, which the tag moves off as the ship passes them.
    void GiveWayTo(std::vector<Rect> names, std::vector<Rect> pictures) {
        portNames = std::move(names);
        portPictures = std::move(pictures);
    }
    void SetShipPosition(float x, float y);
    /// Moves to where the ship is now.
    void RefreshPosition();

    /// The heading, 1 to 8: 5 is up, and the others follow clockwise from it, 1 being down.
    static int HeadingState(Vec2 from, Vec2 to);
    /// The name as the plate can show it: cut short with "..." where it is wider.
    static std::string FitName(std::string_view name, const std::function<bool(std::string_view)>& fits);

    ShipDataPtr ShipData;
    int AniState = 0;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void SetAniState(int state);
    void PlaceTag();

    Action onClick;
    Action onComplete;
    float updateTimer = 0;
    std::vector<Rect> portNames;
    std::vector<Rect> portPictures;

    Bound<CustomButton> BtnShip{this, "BtnShip"};
    Bound<Node> ObjNamePlate{this, "ObjNamePlate"};
    Bound<Text> TxtName{this, "TxtName"};
    Bound<Image> ImgSailing{this, "ImgSailing"};
    Bound<Image> ImgBattle{this, "ImgBattle"};
};

} // namespace game
