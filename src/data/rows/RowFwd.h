/*
 * Declares the row classes by name alone, so that a header can hold rows through RowPtr without
 * including their definitions. Code that reaches into a row must include that row's own header.
 */
#pragma once

#include "data/rows/RowPtr.h"

#include <vector>

namespace game {

// The rows are shared, not copied, when a list is copied.
template <class Row>
using RowList = std::vector<RowPtr<Row>>;

// The underlying type must agree with the full definition, or a file that sees both does not
// compile.
enum class DailyQuestKind : int;

class AdInfoData;
class AttendanceRewardTableData;
class BdBuyTmTableData;
class BuildHelpTableData;
class BuildTreeLevelTableData;
class BuildTreeTableData;
class BuildingBaseData;
class BuildingTableData;
class DailyQuestRewardTableData;
class DecoTableData;
class DevLevelTableData;
class EvAttendRewardTableData;
class EvAttendTableData;
class ExchangeTableData;
class FriendshipTableData;
class GuildLevelTableData;
class ImmediateCompleteTableData;
class ItemTableData;
class LandTableData;
class LevelUpRewardData;
class NoticeData;
class PeerageRankAchieveRewardTableData;
class PeerageRankRewardTableData;
class PeerageRankTableData;
class PeerageTimeTableData;
class PortSlotTableData;
class PortTableData;
class PushRewardData;
class QuestPassPriceTableData;
class QuestRewardTableData;
class QuestTableData;
class ShipLukOptionTableData;
class ShipPriceTableData;
class ShipTableData;
class ShipUpgradeTableData;
class ShopRewardTableData;
class ShopShipLukPerTableData;
class ShopTableData;
class StorageTableData;
class TradeEventTableData;
class UserLevelTableData;

} // namespace game
