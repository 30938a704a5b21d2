/*
 * Decides whether a build tree node is open to the player, by two separate tests: points on its
 * prerequisite nodes, and points in its whole tree. The second depends on the node's step and can
 * also word its requirement for display. Both ask UserDataManager anew at each call, so nothing
 * here goes stale when points are spent.
 */
#include "data/rows/BuildTreeTableData.h"

#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "data/rows/Columns.h"

namespace game {

namespace {

constexpr int BasicRequirementText = 6;
constexpr int FoodRequirementText = 7;
constexpr int GroceryRequirementText = 8;

} // namespace

BuildTreeTableData::BuildTreeTableData(JsonDecoder& row) {
    Idx = row.To<int>();
    Step = ReadCells(row);
    Location = ReadCells(row);
    ReadInts(row, NeedIdxList);
    // The tree has no column of its own; it follows from the index, which must be read by now.
    ProductType = ProductTypeOf(Idx);
}

bool BuildTreeTableData::CheckNeedBuildTree(int needPoint) const {
    // An empty slot counts as met, so a node with two zeros has no prerequisites.
    return std::ranges::all_of(NeedIdxList, [&](int node) {
        return node == 0 || UserDataManager::Instance().GetUserBuildTree(ProductType, node)->Cnt >= needPoint;
    });
}

bool BuildTreeTableData::CheckBuildTreeDepth() const {
    if (Step == 1)
        return true;
    // A step without a threshold stays closed, however many points the player has.
    const auto needed = PointsForStep();
    return needed && UserDataManager::Instance().GetUserBuildTreeTypePoint(ProductType) >= *needed;
}

bool BuildTreeTableData::CheckBuildTreeDepth(std::string& str, game::ProductType& notEnoughProductType) const {
    const bool open = CheckBuildTreeDepth();
    // Written only on failure; otherwise the caller's value stays as it was.
    if (!open)
        notEnoughProductType = ProductType;

    str.clear();
    // Step 1 is always open and gets no text. Without this test, a tree other than Basic would
    // show its formula's -3.
    if (const auto needed = PointsForStep(); needed && Step != 1) {
        const int text = ProductType == ProductType::Basic  ? BasicRequirementText
                         : ProductType == ProductType::Food ? FoodRequirementText
                                                            : GroceryRequirementText;
        const std::string points = std::to_string(*needed);
        str = Format(TextData::GetText(TextCategory::Market, text),
                     open ? points : TextData::GetColorText(TextData::ColorCodes[1], points));
    }
    return open;
}

std::optional<int> BuildTreeTableData::PointsForStep() const {
    if (ProductType != ProductType::Basic)
        return Step * 5 - 8;
    switch (Step) {
    case 2:
        return 2;
    case 3:
        return 5;
    case 4:
        return 7;
    default:
        return std::nullopt;
    }
}

BuildTreeLevelTableData::BuildTreeLevelTableData(JsonDecoder& row) {
    Level = row.To<int>();
    BuildCnt = row.To<int>();
    ProductTimePer = row.To<float>();
    ProductCntPer = row.To<float>();
}

} // namespace game
