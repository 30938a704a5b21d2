/*
 * Draws one cell of the build tree: the product's icon, the level, the lock and the arrow from its
 * prerequisites. Init stores the node first, because DrawFace and DrawArrow read it from the
 * field, and it can run again on the same cell with another node. Whether the node is open comes
 * from the build_tree rules, while the arrow's shape comes from where the node and its
 * prerequisites stand. A click only passes the cell to the action given to Init.
 */
#include "town/market/UIBuildTreeListItem.h"

#include "core/Define.h"
#include "core/ResourceManager.h"
#include "data/TableDataManager.h"
#include "data/rows/BuildTreeTableData.h"
#include "data/rows/BuildingTableData.h"
#include "town/market/BuildTreeRules.h"
#include "town/market/MarketTexts.h"

namespace game {
namespace {

// One arrow shape: its sprite when the prerequisites are met, its sprite when they are not, and
// its height relative to the cell.
struct Arrow {
    std::string_view Met;
    std::string_view Unmet;
    float Y;
};

constexpr float HalfRow = 46.5f;
constexpr Arrow Joined{"devel_34", "devel_28", -HalfRow};
constexpr Arrow Straight{"devel_33", "devel_26", 0};
constexpr Arrow FromAbove{"devel_36", "devel_27", HalfRow};
constexpr Arrow FromBelow{"devel_35", "devel_29", -HalfRow};
constexpr Color Grey{0.65f, 0.65f, 0.65f, 1};

/// Null when the first prerequisite is no node.
const Arrow* ArrowTo(const BuildTreeTableData& node) {
    const auto find = [&](int idx) {
        return TableDataManager::Instance().GetBuildTreeTableData(node.ProductType, idx);
    };
    const auto first = find(node.NeedIdxList[0]);
    if (!first)
        return nullptr;
    // A second prerequisite that exists decides the shape by itself, wherever the two stand.
    if (node.NeedIdxList[1] != 0 && find(node.NeedIdxList[1]))
        return &Joined;
    if (node.Location == first->Location)
        return &Straight;
    // Locations count from the top, so a larger one is further down: a node at 3 whose
    // prerequisite is at 2 gets the arrow from above.
    return node.Location > first->Location ? &FromAbove : &FromBelow;
}

} // namespace

REGISTER_COMPONENT(UIBuildTreeListItem);

void UIBuildTreeListItem::OnCreate() {
    BtnItem->AddOnPointClick([this] { OnClickItem(); });
}

void UIBuildTreeListItem::Init(RowPtr<game::BuildTreeTableData> node, Action action) {
    SetActive(true);
    // Clears the mark left by an earlier use of the cell; the page marks its selected cell again
    // after filling the list.
    SetSelect(false);
    BuildTreeTableData = std::move(node);
    onClick = std::move(action);
    GetNode().Name = Format("tree_{0}", BuildTreeTableData->Idx);
    DrawFace();
    DrawArrow();
}

void UIBuildTreeListItem::OnClickItem() {
    // Runs a copy, since the action may lead to a new Init that replaces onClick while it is still
    // running. An empty action does nothing.
    if (const Action action = onClick)
        action(*this);
}

void UIBuildTreeListItem::DrawFace() {
    const auto& node = *BuildTreeTableData;
    const auto building =
        TableDataManager::Instance().GetBuildingBaseData(ItemType::Builds, node.Idx).As<BuildingTableData>();
    // A node without a building row clears the icon, so that none remains from an earlier node.
    ImgIcon->SetSprite(building ? building->ProductItem.GetSprite() : nullptr);

    const int level = build_tree::LevelOf(node);
    // The level turns red once it is the highest.
    TxtPointCnt->SetText(market_texts::RedIf(level == Define::BuildTreeLevelMax, Format(TextData::LevelFormat, level)));

    const bool open = build_tree::IsOpen(node);
    ImgIcon->Color = open ? Color::White() : Grey;
    ImgBasicBg->Color = open ? Define::TreeColor : Define::TreeLockColor;
    padlock_->SetActive(!open);
}

void UIBuildTreeListItem::DrawArrow() {
    const auto& node = *BuildTreeTableData;
    const bool hasPrerequisite = std::ranges::any_of(node.NeedIdxList, [](int idx) { return idx > 0; });
    TreeArrowRectTr->SetActive(hasPrerequisite);
    const Arrow* arrow = hasPrerequisite ? ArrowTo(node) : nullptr;
    if (!arrow)
        return;
    // Level 1 is enough to light the arrow, while opening the node takes NeededLevel, so a lit
    // arrow can lead to a locked cell.
    const std::string_view sprite = node.CheckNeedBuildTree(1) ? arrow->Met : arrow->Unmet;
    ImgTreeArrow->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::UI_New, sprite));
    ImgTreeArrow->GetNode().SetAnchoredPosition({0, arrow->Y});
    // Must follow SetSprite, as the size is taken from the sprite now shown.
    ImgTreeArrow->SetNativeSize();
}

} // namespace game
