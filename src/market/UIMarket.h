#pragma once

#include "engine/canvas/Toggle.h"
#include "market/UIMarketContentBase.h"
#include "market/UITabUserGoods.h"
#include "ui/UIBase.h"

namespace game {

/// The market's tabs, in their order.
enum class MarketTab { Store, Buildings, BuildTree, Decos, Lands, Goods, Package };

/// The market: a row of tabs, their pages and the player's goods. Open it with the path `Folder`.
class UIMarket : public UISingleton<UIMarket> {
public:
    static constexpr std::string_view Folder = "Market";

    /// Opens the market, unless it is the top screen, and switches to the tab.
    static void GoTo(MarketTab tab);
    /// A popup's callback that does so on Yes.
    static PopupResultDel GoToOnYes(MarketTab tab);
    /// Goes to the goods tab with one of its toggles on: 0 diamonds, 1 gold, 2 lucky coins.
    static void GoToGoods(int goodsToggle);

    void Init() override;
    void Close() override;
    /// Shows the selected page anew, and the goods.
    void RefreshMarketContent();
    /// Brings a row of the selected page into view.
    void set_MoveScroll(int tableID);

    /// Switching one on selects its tab.
    std::vector<Handle<Toggle>> ToggleMarketList;
    std::vector<Handle<UIMarketContentBase>> marketContentList;
    int SelectMaretTab = -1;

private:
    void OnCreate() override;
    void InitTabs();
    int StartTab() const;
    void OnValueChangedTab(bool isOn, int index);
    void RefreshUserGoods();

    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<ToggleGroup> ToggleGroupMarket{this, "ToggleGroupMarket"};
    Bound<Node> pages_{this, "Pages"};
    Bound<UITabUserGoods> objUserGoods{this, "UserGoods"};
    Bound<Node> m_packageAllam{this, "PackageMark"};
};

} // namespace game
