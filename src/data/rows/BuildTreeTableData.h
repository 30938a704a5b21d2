#pragma once

#include "data/ItemData.h"

namespace game {

class JsonDecoder;

/// A node of a build tree. It unlocks the production building of the same index.
class BuildTreeTableData {
public:
    explicit BuildTreeTableData(JsonDecoder& row);

    /// Whether the player has that many points on every prerequisite.
    bool CheckNeedBuildTree(int needPoint) const;
    /// Whether the player has enough points in the whole tree for this node's step.
    bool CheckBuildTreeDepth() const;
    /// Also words the requirement and, when it is not met, names the tree.
    bool CheckBuildTreeDepth(std::string& str, game::ProductType& notEnoughProductType) const;

    int Idx;
    /// The depth, from 1.
    int Step;
    /// The place across the tree.
    int Location;
    /// The prerequisites; 0 stands for none.
    std::array<int, 2> NeedIdxList;
    game::ProductType ProductType;

private:
    /// Nothing for a step that never opens.
    std::optional<int> PointsForStep() const;
};

/// What a number of points on a node gives its building.
class BuildTreeLevelTableData {
public:
    explicit BuildTreeLevelTableData(JsonDecoder& row);

    int Level;
    int BuildCnt;
    float ProductTimePer;
    float ProductCntPer;
};

} // namespace game
