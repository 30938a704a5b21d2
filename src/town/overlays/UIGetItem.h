#pragma once

#include "data/ItemData.h"
#include "ui/CustomButton.h"

namespace game {

class Building;

/// The icon of a gain, which leaps out of a building and flies to the HUD; or a lucky-spin ticket, which waits on its
/// building for a tap.
class UIGetItem : public Component {
public:
    /// With `isDevUp`, stars are shown with the paths' bonus.
    void Init(const ItemData& item, bool isDevUp);
    void LuckySpinItemInit(const ItemData& item, std::function<void()> onTap);
    /// Starts it from the building; `dir` is the side to which it leaps, from -1 to 1.
    void MoveAni(Building& building, float dir);
    void SetBuildingEdit(bool isEditMode);
    /// Hides it and ends whatever it was doing.
    void Stop();

    ItemData itemData;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void TouchItemIcon();

    void ShowPicture();
    Node* FlightTarget() const;
    void Leap(float dir, Vec3 size);
    void FlyHome(Vec3 size);
    void Land(Node* target);
    void Pulse(Vec3 size);
    Routine ReleaseWithBuilding();

    Bound<Image> ImgItem{this, "ImgItem"};
    Bound<Text> TxtCnt{this, "TxtCnt"};
    /// The ticket.
    Bound<CustomButton> btn{this, "BtnTicket"};
    Bound<Node> ticketHolder_{this, "Ticket"};
    std::function<void()> m_del;
    bool m_bClick = false;
    /// False for a ticket.
    bool m_bRelease = true;
    Handle<Building> pTargetBuilding;
};

} // namespace game
