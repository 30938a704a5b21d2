/*
 * Runs the ship screen: a row of tab toggles chooses which content page is shown, and the goods
 * bar and new-ship icons are refreshed around it. Turning a toggle on records its index and
 * initialises that page while the others are hidden, so tab changes made by code go through the
 * toggle as well. Other code can hand the management page a ship, or open the screen on a given
 * tab.
 */
#include "ships/screens/UIShip.h"

#include "core/Sound_Script.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "ships/ShipManager.h"
#include "ships/screens/UIShipContentManagement.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {

REGISTER_COMPONENT(UIShip);

UIShip* UIShip::OpenOn(ShipTab tab) {
    UIManager::Instance().OpenUI<UIShip>(UIManager::Hash("path", UIShip::Folder));
    UIShip* screen = Instance();
    // The instance is read after opening and may still be null, in which case the caller receives
    // null.
    if (screen)
        screen->SetTab(tab);
    return screen;
}

void UIShip::Open() {
    UIBase::Open();
    Refresh();
}

void UIShip::Init() {
    UIBase::Init();
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    TxtBuildPossibleSlot->SetText(TextData::GetText(TextCategory::Ship, 4));
    InitToggleShipTab();
}

void UIShip::InitToggleShipTab() {
    for (int i = 0; i < ToggleShipTabList.Count(); ++i) {
        Toggle& toggle = *ToggleShipTabList[i];
        // The toggles are cleared silently and given their handlers before the first tab is set,
        // so that turning it on counts as a change and fills its page.
        toggle.SetIsOnWithoutNotify(false);
        toggle.OnValueChanged.Add(this, [this, i](bool isOn) { OnValueChangedShipTab(isOn, i); });
    }
    SetTab(ShipTab::Management);
}

void UIShip::SetTab(ShipTab tab) {
    ToggleShipTabList[static_cast<int>(tab)]->SetIsOn(true);
}

void UIShip::OnValueChangedShipTab(bool isOn, int index) {
    Sound_Script::PlayBeside(*ToggleShipTabList[index]);
    // Switching tabs also turns the old toggle off, and that event must not change the selection.
    // Turning on the tab already shown does not rebuild its page.
    if (isOn && index != selectShipTab) {
        selectShipTab = index;
        RefreshShipContent();
    }
}

void UIShip::Refresh() {
    UIBase::Refresh();
    RefreshShipContent();
    RefreshUserGoods();
}

void UIShip::RefreshShipContent() {
    for (int i = 0; i < shipContentList.Count(); ++i) {
        if (i == selectShipTab)
            shipContentList[i]->Init(SelectShipIndex);
        else
            shipContentList[i]->SetActive(false);
    }
    RefreshNewIcon();
}

void UIShip::RefreshUserGoods() {
    uiTabUserGoods->Init({GoodsType::Gold, GoodsType::Dia, GoodsType::LuckyCoin});
}

void UIShip::RefreshNewIcon() {
    for (int i = 0; i < std::ssize(NewIconList); ++i) {
        // A tab may have no icon, so an empty entry is skipped.
        if (NewIconList.at(i))
            NewIconList.at(i)->SetActive(check_NewIconTab(i));
    }
}

bool UIShip::check_NewIconTab(int index) {
    switch (static_cast<ShipTab>(index)) {
    case ShipTab::Storage:
        return ShipManager::Instance().isNewShip(true);
    case ShipTab::Management:
        return ShipManager::Instance().isNewShip(false);
    default:
        return false;
    }
}

void UIShip::set_MoveScroll(int value) {
    // The index is negative until a tab has been chosen, and there is no page to scroll then.
    if (selectShipTab >= 0)
        shipContentList[selectShipTab]->set_MoveScroll(value);
}

void UIShip::SetShipManagementShipData() {
    const auto ship = hashtable.Get<ShipDataPtr>("targetShipData");
    // Without a ship in the screen's arguments the management page keeps its present target.
    if (!ship)
        return;
    auto& page = GetPage<UIShipContentManagement>(ShipTab::Management);
    page.targetShipData = ship;
    page.RefreshShipInfo();
    page.RefreshItemCursor();
}

void UIShip::SetShipManagementBuildShipData() {
    GetPage<UIShipContentManagement>(ShipTab::Management).SetInBuildShipData();
}

void UIShip::OnClickAddDock(const UIMyShipListItem& row) {
    if (row.IsLock()) {
        // A placeholder's index is its position in the list, so it serves here as the dock number
        // whose required level is looked up.
        const int level = TableDataManager::Instance().GetPortOpelDevLevel(row.ShipData()->Idx);
        PopupNormal::Tell(
            Format(TextData::GetText(TextCategory::Ship, 68), TextData::GetItemTypeText(ItemType::DevLvNm, level)));
        return;
    }
    ShipManager::Instance().BuyShipPort([] {
        // The purchase ends later, so the screen is looked up again instead of being captured. The
        // page gains a dock and the goods bar shows what is left.
        if (UIShip* screen = Instance()) {
            screen->RefreshShipContent();
            screen->RefreshUserGoods();
        }
    });
}

void UIShip::Close() {
    UIBase::Close();
    // The new marks are cleared on closing, so they stay visible while the player moves between
    // tabs.
    ShipManager::Instance().ClearNew();
}

} // namespace game
