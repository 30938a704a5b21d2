/*
 * Decides whether a build-tree node is open and words its state in three lines for the market.
 * IsOpen combines the prerequisites' levels, the depth check and, outside the basic tree, the
 * points spent on basics. Describe asks it first and then picks one of three wordings: closed,
 * open but at level 0, or raised. The player's levels and points are read anew from
 * UserDataManager on each call and nothing is kept here, so a caller must describe the node again
 * after server data changes them.
 */
#include "town/market/BuildTreeRules.h"

#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/BuildTreeTableData.h"
#include "data/rows/BuildingTableData.h"
#include "data/rows/ItemTableData.h"
#include "town/market/MarketTexts.h"

namespace game::build_tree {
namespace {

using namespace market_texts;

constexpr int BasicPointsText = 6;
constexpr int PrerequisiteText = 9;
constexpr int BuildsText = 12;
constexpr int SellsText = 13;
constexpr int QuickerText = 14;
constexpr int MoreOutputText = 15;
// Looked up among the common texts, while the other text indices here go to Market.
constexpr int CountText = 19;
constexpr int ReadyText = 79;
constexpr int BenefitText = 80;
constexpr int LockedText = 81;
constexpr int RequirementText = 82;
constexpr int LimitText = 83;
constexpr int AtMostText = 84;
constexpr int OutputBonusPercent = 50;
constexpr std::string_view ReachedColor = "FFF466";

using Lines = std::array<std::string, 3>;

// Always gives three lines; an entry left empty still takes up its own line.
std::string Join(const Lines& lines) {
    return Format("{0}\n{1}\n{2}", lines[0], lines[1], lines[2]);
}

std::string NameOf(int buildingIdx) {
    return TextData::GetItemTypeText(ItemType::Builds, buildingIdx);
}

std::string Heading(int nodeIdx, int stateText) {
    return Format("[{0}] {1}", NameOf(nodeIdx), Market(stateText));
}

std::string Bullet(int captionText, int number, const std::string& text) {
    return Format("- {0} {1} : {2}", Market(captionText), number, text);
}

/// Names the material that the node puts on sale; empty when it puts none.
std::string SaleClause(const BuildTreeTableData& node) {
    // A building makes its product from materials, and the first of these is looked up as an item
    // of the same product type. Only if that item names this very node as its NeedBuildTreeIdx
    // does the node put it on sale. A node without a building row, or an item tied to another
    // node, gives an empty string, which callers test before they add the clause.
    const TableDataManager& tables = TableDataManager::Instance();
    const auto building = tables.GetBuildingBaseData(ItemType::Builds, node.Idx).As<BuildingTableData>();
    if (!building)
        return {};
    const ItemData& material = building->NeedProductItemList.at(0);
    const auto product = tables.GetItemTableData(building->ProductType, material.Idx);
    return product && product->NeedBuildTreeIdx == node.Idx ? Market(SellsText, material.ItemName()) : "";
}

std::string FirstLevelGain(const BuildTreeTableData& node, const BuildTreeLevelTableData& level) {
    const std::string gain =
        Format("{0}({1})", Market(BuildsText, NameOf(node.Idx)), Market(AtMostText, level.BuildCnt));
    const std::string sale = SaleClause(node);
    return sale.empty() ? gain : Format("{0}, {1}", gain, sale);
}

// The building limit is stated in full, but the time bonus as the step up from the level before:
// if ProductTimePer goes from 10 to 15, the text says 5. A bonus that does not grow is left out,
// and without a row for the level before only the limit remains.
std::string LaterLevelGain(const BuildTreeLevelTableData& level) {
    std::string gain = Format("{0} : {1}", Market(LimitText), Common(CountText, level.BuildCnt));
    const auto before = TableDataManager::Instance().GetBuildTreeLevelTableData(level.Level - 1);
    if (before && level.ProductTimePer > before->ProductTimePer)
        gain += ", " + Market(QuickerText, level.ProductTimePer - before->ProductTimePer);
    if (before && level.ProductCntPer > before->ProductCntPer)
        gain += ", " + Market(MoreOutputText, OutputBonusPercent);
    return gain;
}

std::string DescribeUnraised(const BuildTreeTableData& node) {
    const std::string sale = SaleClause(node);
    return Join({Heading(node.Idx, ReadyText), Bullet(BenefitText, 1, Market(BuildsText, NameOf(node.Idx))),
                 Bullet(BenefitText, 2, sale.empty() ? Common(NoneText) : sale)});
}

std::string DescribeRaised(const BuildTreeTableData& node) {
    Lines lines;
    for (const auto& level : TableDataManager::Instance().GetBuildTreeLevelTableDataList()) {
        // Rows outside levels 1 to 3 have no line to go to, and would index past the array.
        if (level->Level < 1 || level->Level > std::ssize(lines))
            continue;
        const std::string line = Format("[{0}] {1}", Format(TextData::LevelFormat, level->Level),
                                        level->Level == 1 ? FirstLevelGain(node, *level) : LaterLevelGain(*level));
        // Levels already reached are coloured: at level 2 the first two lines are, and the third
        // stays plain.
        lines[level->Level - 1] = level->Level <= LevelOf(node) ? TextData::GetColorText(ReachedColor, line) : line;
    }
    return Join(lines);
}

std::string Prerequisites(const BuildTreeTableData& node) {
    std::string list;
    for (const int idx : node.NeedIdxList) {
        // A zero marks an unused slot in the list.
        if (idx == 0)
            continue;
        // The needed level turns red while the player's own is below it, so at level 1 the 2 is
        // red and at level 2 it is plain.
        const bool lacking = UserDataManager::Instance().GetUserBuildTree(node.ProductType, idx)->Cnt < NeededLevel;
        list += list.empty() ? "" : ", ";
        list += Market(PrerequisiteText, NameOf(idx), RedIf(lacking, std::to_string(NeededLevel)));
    }
    return list;
}

Description DescribeClosed(const BuildTreeTableData& node) {
    std::string points;
    ProductType lacking = ProductType::None;
    // Fills both arguments: the wording of the points that are needed, and the tree that lacks
    // them.
    node.CheckBuildTreeDepth(points, lacking);
    // Looks at the first slot only, so a node's prerequisites must be listed from the front.
    const bool hasPrerequisites = node.NeedIdxList[0] != 0;
    // The first step of the other trees hangs on the basic tree's points, so its wording replaces
    // the one from the depth check. Basic is named as the lacking tree only when no prerequisite
    // is listed; otherwise the answer of the depth check stands.
    if (node.ProductType != ProductType::Basic && node.Step == 1) {
        points = Market(BasicPointsText, RedIf(true, std::to_string(BasicPointsForOtherTrees)));
        if (!hasPrerequisites)
            lacking = ProductType::Basic;
    }
    return {Join({RedIf(true, Heading(node.Idx, LockedText)), Bullet(RequirementText, 1, points),
                  Bullet(RequirementText, 2, hasPrerequisites ? Prerequisites(node) : Common(NoneText))}),
            lacking};
}

} // namespace

int LevelOf(const BuildTreeTableData& node) {
    return static_cast<int>(UserDataManager::Instance().GetUserBuildTree(node.ProductType, node.Idx)->Cnt);
}

// With 9 points on the basic tree the others are shut, with 10 they are open.
bool AreOtherTreesOpen() {
    return UserDataManager::Instance().GetUserBuildTreeTypePoint(ProductType::Basic) >= BasicPointsForOtherTrees;
}

bool IsOpen(const BuildTreeTableData& node) {
    return node.CheckNeedBuildTree(NeededLevel) && node.CheckBuildTreeDepth() &&
           (node.ProductType == ProductType::Basic || AreOtherTreesOpen());
}

Description Describe(const BuildTreeTableData& node) {
    // Closed comes before the level, so a node that fails a condition is worded as closed even if
    // it has been raised.
    if (!IsOpen(node))
        return DescribeClosed(node);
    // Lacking keeps its default of None here, so an open node points to no tree.
    return {LevelOf(node) == 0 ? DescribeUnraised(node) : DescribeRaised(node)};
}

} // namespace game::build_tree
