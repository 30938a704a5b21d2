/*
 * Spends and returns the points that players put on the nodes of their building trees. RaiseNode
 * checks through IsOpen that the node is unlocked, and both it and ResetTree change points through
 * SetPoints, which also adjusts running buildings.
 */
#include "server/town/BuildTree.h"

#include "server/town/Timers.h"

#include <array>

namespace server {
namespace {

// A node's index holds its tree: 2003 / 1000 is tree 2.
constexpr int NodesPerTree = 1000;
constexpr int BasicTree = 1;
constexpr int BasicPointsForOtherTrees = 10;
constexpr int PrerequisitePoints = 2;
// Points needed in the basic tree for steps 1 to 4; at() throws for a step beyond them.
constexpr std::array BasicPointsForStep = {0, 2, 5, 7};

std::int64_t PointsIn(const Player& player, int tree) {
    std::int64_t points = 0;
    for (const Count& node : player.BuildTree.All())
        points += node.Idx / NodesPerTree == tree ? node.Cnt : 0;
    return points;
}

// A prerequisite of 0 stands for none. Outside the basic tree, step 1 asks for 1 * 5 - 8 = -3
// points, so nothing in that tree, step 2 for 2 and step 3 for 7, besides the 10 basic points.
bool IsOpen(const Player& player, const Row& node) {
    for (const int prerequisite : {node.Int("NeedIdx1"), node.Int("NeedIdx2")}) {
        if (prerequisite != 0 && player.BuildTree[prerequisite] < PrerequisitePoints)
            return false;
    }
    const int tree = node.Int("Idx") / NodesPerTree;
    const int step = node.Int("Step");
    if (tree == BasicTree)
        return PointsIn(player, tree) >= BasicPointsForStep.at(step - 1);
    return PointsIn(player, BasicTree) >= BasicPointsForOtherTrees && PointsIn(player, tree) >= step * 5 - 8;
}

/// A node's points also change the length of the runs that are under way.
void SetPoints(Call& call, int node, std::int64_t points) {
    // Set before the runs are timed again from their old start. A building's table row and its
    // node share one index.
    call.Player.BuildTree.Set(node, points);
    for (const Placed& building : call.Player.Builds.All()) {
        if (building.TableIdx == node && IsRunning(building))
            RunFrom(call, call.Player.Builds.Edit(building.Idx), building.Timer.Start);
    }
}

} // namespace

const Row* FindNodeLevel(const Call& call, int node) {
    return call.Tables["Build_Trees_Level"].Find(static_cast<int>(call.Player.BuildTree[node]));
}

void RaiseNode(Call& call, int node) {
    const std::int64_t points = call.Player.BuildTree[node];
    Require(IsOpen(call.Player, call.Tables["Build_Trees"].Get(node)), Code::Locked);
    Require(points < call.Tables.Const(ConstValueKind::BuildTreeMax), Code::LimitReached);
    call.Player.Pay(GoodsType::BuildTreePoint, 1);
    SetPoints(call, node, points + 1);
}

void ResetTree(Call& call) {
    // Taken before the loop sets the nodes to 0, as it is both the price and the number of points
    // returned.
    const std::int64_t points = call.Player.BuildTree.Total();
    Require(points > 0, Code::NotAllowed);
    call.Player.Pay(GoodsType::Dia, points);
    call.Player.Goods.Add(GoodsType::BuildTreePoint, points);
    for (const Count& node : call.Player.BuildTree.All())
        SetPoints(call, node.Idx, 0);
}

} // namespace server
