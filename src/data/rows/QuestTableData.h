#pragma once

#include "data/ItemData.h"
#include "quests/QuestKind.h"

namespace game {

class JsonDecoder;

NAMED_ENUM(DailyQuestKind, Delivery = 1, ImportSpecialProduct);

/// A quest.
class QuestTableData {
public:
    explicit QuestTableData(JsonDecoder& row);

    int TableIdx;
    QuestKind Kind;
    /// The kind's parameters, such as a building, or a product and a port; 0 where it has none.
    std::array<int, 2> KindIdxList;
    int Cnt;
};

/// The rewards of a quest. The table has a row for each, which the first row gathers.
class QuestRewardTableData {
public:
    explicit QuestRewardTableData(JsonDecoder& row);

    void AddRewardItem(const ItemData& item) { RewardItemList.push_back(item); }

    int QuestTableIdx;
    ItemData RewardItem;
    /// The quest screen sorts it in place when it shows the quest, and the result popup shows it as it then stands.
    mutable std::vector<ItemData> RewardItemList;
};

/// The price of skipping a quest.
class QuestPassPriceTableData {
public:
    explicit QuestPassPriceTableData(JsonDecoder& row);

    int QuestTableIdx;
    ItemData PriceItemData;
};

/// The rewards of a daily quest, gathered like those of a quest.
class DailyQuestRewardTableData {
public:
    explicit DailyQuestRewardTableData(JsonDecoder& row);

    void AddRewardItem(const ItemData& item) { RewardItemList.push_back(item); }

    int OpenDevLevel;
    DailyQuestKind Kind;
    int QuestIdxCode;
    ItemData RewardItem;
    /// Sorted in place by the quest screen, like a quest's.
    mutable std::vector<ItemData> RewardItemList;
};

} // namespace game
