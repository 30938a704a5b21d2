/*
 * Reads the rows of quests, their rewards and the price of skipping them, in column order.
 */
#include "data/rows/QuestTableData.h"

#include "data/rows/Columns.h"

namespace game {

QuestTableData::QuestTableData(JsonDecoder& row) {
    TableIdx = row.To<int>();
    Kind = row.To<QuestKind>();
    ReadInts(row, KindIdxList);
    Cnt = row.To<int>();
}

// Reads a single reward and leaves RewardItemList empty. The loader adds RewardItem to the list of
// the quest's shared entry.
QuestRewardTableData::QuestRewardTableData(JsonDecoder& row) {
    QuestTableIdx = row.To<int>();
    RewardItem = ReadItem(row);
}

QuestPassPriceTableData::QuestPassPriceTableData(JsonDecoder& row) {
    QuestTableIdx = row.To<int>();
    PriceItemData = ReadGoods(row, GoodsType::Dia);
}

DailyQuestRewardTableData::DailyQuestRewardTableData(JsonDecoder& row) {
    OpenDevLevel = row.To<int>();
    Kind = row.To<DailyQuestKind>();
    QuestIdxCode = row.To<int>();
    RewardItem = ReadItem(row);
}

} // namespace game
