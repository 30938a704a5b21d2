#pragma once

#include "data/ItemType.h"

#include <string>

namespace game {

class BuildTreeTableData;

/// When a node of the build tree is open to the player, and how the market words that.
namespace build_tree {

/// The level that a node's prerequisites must have.
inline constexpr int NeededLevel = 2;
/// The points on the basic tree that open the other two.
inline constexpr int BasicPointsForOtherTrees = 10;

int LevelOf(const BuildTreeTableData& node);
bool AreOtherTreesOpen();
bool IsOpen(const BuildTreeTableData& node);

struct Description {
    /// What an open node gives, or what a closed one needs, in three lines.
    std::string Text;
    /// The tree that lacks points, if one does.
    ProductType Lacking = ProductType::None;
};
Description Describe(const BuildTreeTableData& node);

} // namespace build_tree
} // namespace game
