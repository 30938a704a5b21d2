/*
 * Runs the market page on which the player raises build-tree nodes or resets them all. The
 * selected tab and cell are the page's state, and the Refresh methods redraw list, points and
 * description from them and from UserDataManager. Raising and resetting follow one path: check
 * locally, send the request, take in the reply, then redraw; nothing is changed ahead of the
 * reply. The description also names a tree that lacks points, and Update makes that tree's number
 * blink until another node or tab changes it.
 */
#include "town/market/UIMarketContentBuildTree.h"

#include "core/Define.h"
#include "core/Sound_Script.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/BuildTreeTableData.h"
#include "net/NetManager.h"
#include "town/edit/PopupNewBuild.h"
#include "town/market/BuildTreeRules.h"
#include "town/market/MarketTexts.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

using namespace market_texts;

// The order is shared: a tab's index also picks its texts, its toggle and its point label, so all
// of them must change together.
constexpr std::array buildTreeTypeList{ProductType::Basic, ProductType::Food, ProductType::Grocery};
// One text for each sub-tab.
constexpr std::array IntroductionTexts{1, 2, 3};
constexpr std::array TreeNameTexts{8, 9, 10};

constexpr int PickANodeText = 16;
constexpr int BasicsFirstText = 17;
constexpr int AtTopText = 18;
constexpr int PrerequisitesFirstText = 19;
constexpr int MorePointsFirstText = 20;
constexpr int ResetQuestionText = 22;
constexpr int MaxText = 23;
constexpr int NothingToResetText = 57;
constexpr int RaiseText = 63;
constexpr int NoPointsText = 77;
constexpr int EarnPointsText = 78;
constexpr int GoThereText = 88;

// The grids are laid out with this many cells for each step, and the cell index is worked out from
// it.
constexpr int BasicCellsPerStep = 3;
constexpr int OtherCellsPerStep = 4;
constexpr float BlinkSeconds = 1;

// Always false, so that a check can tell the player why and fail in one statement.
bool Refuse(std::string why) {
    PopupNormal::Tell(std::move(why));
    return false;
}

} // namespace

REGISTER_COMPONENT(UIMarketContentBuildTree);

void UIMarketContentBuildTree::Init(game::ItemType itemType) {
    UIMarketContentBase::Init(itemType);
    // Handlers are attached on the first Init only; a second round would make each click act
    // twice. The points are redrawn every time.
    if (!std::exchange(IsInit, true)) {
        InitToggleBuildTree();
        InitButton();
    }
    RefreshBuildTreePoint();
}

void UIMarketContentBuildTree::InitToggleBuildTree() {
    for (int i = 0; i < ToggleBuildTreeList.Count(); ++i) {
        // Switched off before the handler is attached, and the first one on after the loop, so
        // that the opening tab goes through the same handler as a tap.
        ToggleBuildTreeList[i]->SetIsOn(false);
        ToggleBuildTreeList[i]->OnValueChanged.Add(this,
                                                   [this, i](bool isOn) { OnValueChangedBuildTreeType(isOn, i); });
    }
    ToggleBuildTreeList[0]->SetIsOn(true);
}

void UIMarketContentBuildTree::InitButton() {
    for (int i = 0; i < BtnOtherTreeList.Count(); ++i)
        BtnOtherTreeList[i]->AddOnPointClick([this, i] { ToggleBuildTreeList[i + 1]->SetIsOn(true); });
    BtnUpgrade->AddOnPointClick([this] { OnClickUpgarde(); });
    BtnReset->AddOnPointClick([this] { OnClickReset(); });
}

ProductType UIMarketContentBuildTree::ShownType() const {
    return buildTreeTypeList.at(selectBuildTreeTab);
}

void UIMarketContentBuildTree::OnValueChangedBuildTreeType(bool isOn, int index) {
    Sound_Script::PlayBeside(*ToggleBuildTreeList[index]);
    // The toggle being left also reports its change, and only the one switched on may redraw the
    // page.
    if (!isOn || index == selectBuildTreeTab)
        return;
    selectBuildTreeTab = index;
    // The second grid serves both other trees, so a kept cell would soon stand for a node of
    // another tree. It is dropped before the redraws, which read it.
    selectBuildTreeItem = nullptr;
    RefreshBuildTreeDesc();
    RefreshBuildTreeList();
}

void UIMarketContentBuildTree::OnClickBuildTreeItem(UIBuildTreeListItem& cell) {
    if (selectBuildTreeItem.Get() == &cell)
        return;
    if (selectBuildTreeItem)
        selectBuildTreeItem->SetSelect(false);
    selectBuildTreeItem = &cell;
    cell.SetSelect(true);
    RefreshBuildTreeDesc();
}

void UIMarketContentBuildTree::RefreshAll() {
    RefreshBuildTreeList();
    RefreshBuildTreePoint();
    RefreshBuildTreeDesc();
}

void UIMarketContentBuildTree::RefreshBuildTreePoint() {
    UserDataManager& player = UserDataManager::Instance();
    // Starts from zero on each call, as the loop adds up all trees: with 10, 4 and 3 points the
    // reset costs 17.
    useTotalPoint = 0;
    for (int i = 0; i < std::ssize(buildTreeTypeList); ++i) {
        // Whatever a reply made of the points, their sum is the price of the reset and must not overflow.
        const std::int64_t points = player.GetUserBuildTreeTypePoint(buildTreeTypeList[i]);
        TxtOffBuildTreePointList[i]->SetText(Format(TextData::LevelFormat, points));
        useTotalPoint = SaturatingAdd(useTotalPoint, points);
    }
    TxtRestPrice->SetText(std::to_string(useTotalPoint));
    TxtOwnBuildTreePoint->SetText(std::to_string(player.GetUserGoods(GoodsType::BuildTreePoint)->Cnt));
}

void UIMarketContentBuildTree::RefreshBuildTreeList() {
    const bool isBasic = ShownType() == ProductType::Basic;
    BuildTreeGridObjList[0]->SetActive(isBasic);
    BuildTreeGridObjList[1]->SetActive(!isBasic);
    otherTrees_->SetActive(build_tree::AreOtherTreesOpen());

    // A grid holds its cells step by step, and each step's from the top.
    const auto cells = BuildTreeGridObjList[isBasic ? 0 : 1]->GetAllInChildren<UIBuildTreeListItem>();
    const int cellsPerStep = isBasic ? BasicCellsPerStep : OtherCellsPerStep;
    // All cells are hidden first, and Init shows those that have a node, so gaps in the tree stay
    // empty.
    for (UIBuildTreeListItem* cell : cells)
        cell->SetActive(false);
    for (const auto& node : TableDataManager::Instance().GetBuildTreeTableDataList(ShownType())) {
        // Step and Location count from 1. In the basic tree, step 2 at location 3 gives (2 - 1) *
        // 3 + 3 - 1 = 5, the sixth cell; a place outside the grid makes at() throw.
        cells.at((node->Step - 1) * cellsPerStep + node->Location - 1)->Init(node, [this](UIBuildTreeListItem& cell) {
            OnClickBuildTreeItem(cell);
        });
    }
    // Init has just cleared every mark, so the selected cell gets its own back.
    if (selectBuildTreeItem)
        selectBuildTreeItem->SetSelect(true);
}

void UIMarketContentBuildTree::RefreshBuildTreeDesc() {
    // Without a selection the tab's introduction stands, and no tree is named as lacking.
    build_tree::Description description{Market(IntroductionTexts.at(selectBuildTreeTab))};
    bool closed = false;
    bool atTop = false;
    if (selectBuildTreeItem) {
        const BuildTreeTableData& node = *selectBuildTreeItem->BuildTreeTableData;
        const int level = build_tree::LevelOf(node);
        description = build_tree::Describe(node);
        // Only an open node can count as at the top, so a closed one keeps the raise wording and
        // has both button objects active.
        closed = !build_tree::IsOpen(node);
        atTop =
            !closed && level > 0 && level >= std::ssize(TableDataManager::Instance().GetBuildTreeLevelTableDataList());
    }
    TxtBuildTreeDesc->SetText(description.Text);
    TxtUpgrade->SetText(atTop ? Common(MaxText) : Market(RaiseText));
    objUpgradeOn->SetActive(!atTop);
    objUnableUpgrade->SetActive(closed);
    set_NotEnoughBasePointType(description.Lacking);
}

// Wraps a step of the page as a reply handler. The data is taken in even if the page has gone
// meanwhile, because it belongs to the player; the step runs only on a page that still exists, and
// after the data, which it reads.
std::function<void(const Json&)> UIMarketContentBuildTree::ApplyThen(void (UIMarketContentBuildTree::*step)()) {
    return [page = Handle<UIMarketContentBuildTree>(this), step](const Json& reply) {
        UserDataManager::Instance().RecvServerData(reply);
        if (page)
            std::invoke(step, *page);
    };
}

void UIMarketContentBuildTree::OnClickUpgarde() {
    // CheckUpgrade fails without a selection, so the cell can be used here.
    if (CheckUpgrade())
        NetManager::Instance().BdTreeUp(selectBuildTreeItem->BuildTreeTableData->Idx,
                                        ApplyThen(&UIMarketContentBuildTree::RecvBdTreeUp));
}

// Tests run in a fixed order and the first failure is the one the player is told about. True also
// promises that a cell is selected.
bool UIMarketContentBuildTree::CheckUpgrade() {
    if (!selectBuildTreeItem)
        return Refuse(Market(PickANodeText));
    const BuildTreeTableData& node = *selectBuildTreeItem->BuildTreeTableData;
    const std::string treeName = Common(TreeNameTexts.at(selectBuildTreeTab));
    if (build_tree::LevelOf(node) >= Define::BuildTreeLevelMax)
        return Refuse(Market(AtTopText));
    if (!UserDataManager::Instance().CheckUserGoods(GoodsType::BuildTreePoint, 1, false))
        return Refuse(Format("{0} {1}", Market(NoPointsText), Market(EarnPointsText)));
    if (ShownType() != ProductType::Basic && !build_tree::AreOtherTreesOpen()) {
        const std::string why =
            Market(BasicsFirstText, treeName, Common(TreeNameTexts[0]), build_tree::BasicPointsForOtherTrees);
        // The answer comes later, so the check fails now in any case; a Yes only switches to the
        // basic tab, if its toggle still exists.
        PopupNormal::Ask(Format("{0}\n{1}", why, Common(GoThereText)),
                         [basicTab = ToggleBuildTreeList[0]](PopupResult result, const std::any&) {
                             if (result == PopupResult::Yes && basicTab)
                                 basicTab->SetIsOn(true);
                         });
        return false;
    }
    if (!node.CheckNeedBuildTree(build_tree::NeededLevel))
        return Refuse(Market(PrerequisitesFirstText, build_tree::NeededLevel));
    if (!node.CheckBuildTreeDepth())
        return Refuse(Market(MorePointsFirstText, treeName));
    return true;
}

void UIMarketContentBuildTree::RecvBdTreeUp() {
    // The reply is already in, so level 1 means that this was the first raise, the one that brings
    // a new building. Later raises only redraw the page.
    if (selectBuildTreeItem && build_tree::LevelOf(*selectBuildTreeItem->BuildTreeTableData) == 1) {
        PopupData popup("");
        popup.PopupObject = selectBuildTreeItem->BuildTreeTableData->Idx;
        PopupManager::Instance().Open<PopupNewBuild>(std::move(popup));
    }
    RefreshAll();
}

void UIMarketContentBuildTree::OnClickReset() {
    if (useTotalPoint == 0)
        return PopupNormal::Tell(Market(NothingToResetText));
    // The item is made with a count of 0 because only its name is wanted.
    PopupNormal::Ask(Market(ResetQuestionText, useTotalPoint, ItemData(GoodsType::Dia, 0).ItemName()),
                     [page = Handle<UIMarketContentBuildTree>(this)](PopupResult result, const std::any&) {
                         if (page)
                             page->PopupResetResultDel(result);
                     });
}

void UIMarketContentBuildTree::PopupResetResultDel(PopupResult result) {
    // The cost is checked once the player has said Yes, with one Dia for each point spent.
    if (result == PopupResult::Yes && UserDataManager::Instance().CheckUserGoods(GoodsType::Dia, useTotalPoint))
        NetManager::Instance().BdTreeReset(ApplyThen(&UIMarketContentBuildTree::RecvBdTreeReset));
}

void UIMarketContentBuildTree::RecvBdTreeReset() {
    // Dropping the selection brings the description back to the tab's introduction.
    selectBuildTreeItem = nullptr;
    RefreshAll();
}

void UIMarketContentBuildTree::set_NotEnoughBasePointType(ProductType type) {
    // The description is redrawn often, and the same type again must not restart a blink in
    // progress.
    if (std::exchange(m_NotEnoughBasePointType, type) == type)
        return;
    // The blink may have stopped halfway to red, so the labels are made white before another tree
    // takes over or none does.
    reset_NotEnoughBasePointColor();
    m_fNotEnoughRunTime = 0;
    m_nBlickDir = 1;
}

void UIMarketContentBuildTree::reset_NotEnoughBasePointColor() {
    for (const auto& text : TxtOffBuildTreePointList)
        text->Color = Color::White();
}

void UIMarketContentBuildTree::Update() {
    // None is not in the list, so nothing blinks while no tree lacks points.
    const auto blinking = std::ranges::find(buildTreeTypeList, m_NotEnoughBasePointType);
    if (blinking == buildTreeTypeList.end())
        return;
    // The time swings between 0 and BlinkSeconds: at 0.9 a step of 0.2 is clamped to 1, the
    // direction flips, and the next frame counts down. White to red and back takes two seconds.
    m_fNotEnoughRunTime = std::clamp(m_fNotEnoughRunTime + Time::Delta * m_nBlickDir, 0.0f, BlinkSeconds);
    if (m_fNotEnoughRunTime <= 0 || m_fNotEnoughRunTime >= BlinkSeconds)
        m_nBlickDir = -m_nBlickDir;
    // The type's place in the list is also the index of its label.
    TxtOffBuildTreePointList[static_cast<int>(blinking - buildTreeTypeList.begin())]->Color =
        Lerp(Color::White(), RedColor, m_fNotEnoughRunTime / BlinkSeconds);
}

} // namespace game
