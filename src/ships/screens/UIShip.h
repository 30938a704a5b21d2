#pragma once

#include "engine/canvas/Toggle.h"
#include "market/UITabUserGoods.h"
#include "ships/screens/UIShipContentBase.h"
#include "ui/UIBase.h"

namespace game {

class UIMyShipListItem;

/// The ship screen's tabs, in their order.
enum class ShipTab { Shop, Management, Storage };

/// The harbour's screen: the shipyard, the docks and the ship storage, each on a tab, with the player's goods. Open
/// it with the path `Folder`; "targetShipData" names a ship for the docks' page to select.
class UIShip : public UISingleton<UIShip> {
public:
    /// The folder of its template, and of the ship's warehouse.
    static constexpr std::string_view Folder = "Ship";

    /// Opens the screen on that tab.
    static UIShip* OpenOn(ShipTab tab);

    void Open() override;
    void Init() override;
    void Refresh() override;
    void Close() override;

    /// Switches to the tab, which shows its page.
    void SetTab(ShipTab tab);
    void RefreshShipContent();
    void RefreshUserGoods();
    void RefreshNewIcon();
    /// Whether a tab shows the new mark: the docks' and the storage's, while a ship there is new.
    static bool check_NewIconTab(int index);
    /// Hands the value to the shown page.
    void set_MoveScroll(int value);
    /// Selects the ship of the opening's "targetShipData" on the docks' page.
    void SetShipManagementShipData();
    /// Selects the ship being built on the docks' page.
    void SetShipManagementBuildShipData();
    /// The buy-a-dock row of a list: the purchase, or the rank that opens it.
    static void OnClickAddDock(const UIMyShipListItem& row);

    template <class Page>
    Page& GetPage(ShipTab tab) const {
        return dynamic_cast<Page&>(*shipContentList[static_cast<int>(tab)]);
    }

    /// Switching one on selects its tab.
    BoundList<Toggle> ToggleShipTabList{this, "ToggleShipTab"};
    int selectShipTab = -1;
    /// The ship that a page selects when it shows again; 0 for none.
    int SelectShipIndex = 0;

private:
    void InitToggleShipTab();
    void OnValueChangedShipTab(bool isOn, int index);

    Bound<Text> TxtBuildPossibleSlot{this, "TxtBuildPossibleSlot"};
    BoundList<UIShipContentBase> shipContentList{this, "Page"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<UITabUserGoods> uiTabUserGoods{this, "UserGoods"};
    std::array<Bound<Node>, 3> NewIconList{{{this, "TabNew0", Binding::Optional},
                                            {this, "TabNew1", Binding::Optional},
                                            {this, "TabNew2", Binding::Optional}}};
};

} // namespace game
