/*
 * Drives the market screen by one index: the toggles, the pages and the item types below are all
 * read with the same tab number. Switching a toggle on reaches OnValueChangedTab, which stores the
 * number in SelectMaretTab and has RefreshMarketContent show and fill that page. The static entry
 * points take the same path, by setting a toggle. Close saves the open page's scroll position and
 * StartTab reads it back on the next opening.
 */
#include "market/UIMarket.h"

#include "core/Define.h"
#include "core/Sound_Script.h"
#include "data/UserDataManager.h"
#include "market/InAppManager.h"
#include "market/UIMarketContenGoods.h"
#include "story/StoryManager.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// Must keep the order of MarketTab and of the toggles: index 5 is MarketTab::Goods and gives
// ItemType::UserGoods.
constexpr std::array marketTypeList{ItemType::Products, ItemType::Builds,    ItemType::Build_Trees, ItemType::Decos,
                                    ItemType::Lands,    ItemType::UserGoods, ItemType::Package};

} // namespace

REGISTER_COMPONENT(UIMarket);

void UIMarket::GoTo(MarketTab tab) {
    UIManager& screens = UIManager::Instance();
    if (!dynamic_cast<UIMarket*>(screens.GetUIBaseNow()))
        screens.OpenUI<UIMarket>(UIManager::Hash("path", UIMarket::Folder));
    if (UIMarket* market = Instance())
        market->ToggleMarketList.at(static_cast<int>(tab))->SetIsOn(true);
}

void UIMarket::GoToGoods(int goodsToggle) {
    GoTo(MarketTab::Goods);
    if (const UIMarket* market = Instance()) {
        const auto& page = market->marketContentList.at(static_cast<int>(MarketTab::Goods));
        // GoTo has to come first, as showing the page is what attaches the handlers of its
        // toggles. The reference cast throws if the page at this index is of another class.
        dynamic_cast<UIMarketContenGoods&>(*page).ToggleGoodsList.at(goodsToggle)->SetIsOn(true);
    }
}

PopupResultDel UIMarket::GoToOnYes(MarketTab tab) {
    return [tab](PopupResult result, const std::any&) {
        if (result == PopupResult::Yes)
            GoTo(tab);
    };
}

void UIMarket::OnCreate() {
    UISingleton::OnCreate();
    for (Toggle* toggle : ToggleGroupMarket->GetNode().GetAllInChildren<Toggle>())
        ToggleMarketList.emplace_back(toggle);
    for (UIMarketContentBase* page : pages_->GetAllInChildren<UIMarketContentBase>())
        marketContentList.emplace_back(page);
}

void UIMarket::Init() {
    UIBase::Init();
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    InitTabs();
    InAppManager::Instance().CheckConsumePayment();
}

void UIMarket::InitTabs() {
    for (int i = 0; i < std::ssize(ToggleMarketList); ++i) {
        Toggle& toggle = *ToggleMarketList[i];
        // Cleared before the handler is attached, so that this change selects no tab.
        toggle.SetIsOn(false);
        toggle.OnValueChanged.Add(this, [this, i](bool isOn) { OnValueChangedTab(isOn, i); });
        if (!UserDataManager::Instance().UserMode)
            toggle.SetInteractable(marketTypeList.at(i) == ItemType::UserGoods);
    }
    ToggleMarketList.at(StartTab())->SetIsOn(true);
}

int UIMarket::StartTab() const {
    if (!StoryManager::instance().isPlay()) {
        // Close leaves at most one page's position behind, so the first one that isn't zero is the
        // page last left. Leaving Lands scrolled gives 4 here; leaving it at the top falls through
        // to Buildings.
        for (int i = 0; i < std::ssize(marketContentList); ++i) {
            if (UIManager::Instance().GetScrollPos(marketContentList[i]->GetNode().Name) != Vec2(0))
                return i;
        }
    }
    return static_cast<int>(MarketTab::Buildings);
}

void UIMarket::OnValueChangedTab(bool isOn, int index) {
    // Until the quest is cleared, the package tab hands the selection back to the earlier toggle.
    // SelectMaretTab is still unchanged here, so the page on view stays as it is.
    if (isOn && marketTypeList.at(index) == ItemType::Package &&
        !StoryManager::instance().Chk_QuestClear(StoryManager::HarbourTutorial))
        return ToggleMarketList.at(SelectMaretTab)->SetIsOn(true);

    Sound_Script::PlayBeside(*ToggleMarketList[index]);
    if (isOn && index != SelectMaretTab) {
        SelectMaretTab = index;
        RefreshMarketContent();
    }
}

void UIMarket::RefreshMarketContent() {
    for (const auto& page : marketContentList)
        page->SetActive(false);
    UIMarketContentBase& page = *marketContentList.at(SelectMaretTab);
    page.SetActive(true);
    page.Init(marketTypeList.at(SelectMaretTab));

    objUserGoods->SetActive(SelectMaretTab != static_cast<int>(MarketTab::BuildTree));
    if (objUserGoods->IsView())
        RefreshUserGoods();
}

void UIMarket::RefreshUserGoods() {
    m_packageAllam->SetActive(UserDataManager::Instance().GetUserShopLimitCnt(Define::FreePackageItemIdx) == 0);
    objUserGoods->Init({GoodsType::Gold, GoodsType::Dia, GoodsType::LuckyCoin});
}

void UIMarket::set_MoveScroll(int tableID) {
    marketContentList.at(SelectMaretTab)->set_MoveScroll(tableID);
}

void UIMarket::Close() {
    // The old positions go first, or StartTab could pick a page left on an earlier visit.
    UIManager::Instance().ClearScrollPos();
    if (SelectMaretTab >= 0 && !StoryManager::instance().isPlay()) {
        const UIMarketContentBase& page = *marketContentList.at(SelectMaretTab);
        UIManager::Instance().SetScrollPos(page.GetNode().Name, page.ScrollPos);
    }
    UIBase::Close();
}

} // namespace game
