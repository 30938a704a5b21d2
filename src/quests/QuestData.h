#pragma once

#include <span>

#include "core/Game.h"
#include "data/ItemData.h"
#include "data/rows/QuestTableData.h"

namespace game {

NAMED_ENUM(QuestType, Quest = 1, DailyQuest, Max);
NAMED_ENUM(QuestState, Empty, CheckCondition, InProgress, CompleteReward);

class QuestCodeData;

/// One quest of the player: a normal quest, or the daily quest of one kind. Only the server counts its progress.
class QuestData {
public:
    QuestData() = default;
    /// From a record of "user_quests".
    void RecvQuest(const Json& record);
    /// From the record of "user_daily_quests".
    void RecvDailyQuest(const Json& record);

    /// Normal quests whose index is this or more are the repeated errands, worded like daily quests.
    static constexpr int RepeatedQuestIdx = 200;
    bool IsRepeated() const { return QuestType == QuestType::Quest && QuestIdx >= RepeatedQuestIdx; }
    /// Whether the server's counts have reached the target, so that it can be claimed.
    bool IsFinished() const;

    std::string GetQuestTitle() const;
    std::string GetQuestSpeechBubble() const;
    SpritePtr GetCharacterSprite() const;
    /// The character's number, 1 when the text has none.
    int GetCharacterIdx() const;
    /// The design row's own list, in the order it holds; empty without a row.
    std::span<ItemData> GetRewardItemList() const;
    std::vector<QuestCodeData> GetQuestCodeDataList() const;

    game::QuestType QuestType = QuestType::Quest;
    int QuestIdx = 0;
    int QuestTableIdx = 0;
    game::QuestState QuestState = QuestState::Empty;
    int Cnt = 0;
    int OpenDevLevel = 0;
    game::DailyQuestKind DailyQuestKind{};
    int QuestIdxCode = 0;
    int QuestPortIdx = 0;
    std::vector<int> QuestItemIdx;
    std::vector<int> QuestCnt;
    std::vector<int> QuestCompleteCnt;
    DateTime QuestSettingTime;
};

using QuestDataPtr = std::shared_ptr<QuestData>;

/// One condition of a quest, as its row shows it.
class QuestCodeData {
public:
    QuestCodeData(QuestDataPtr quest, int idx);

    /// "[3/10]"; cleared, the target twice.
    std::string GetMsgCnt(bool isClear) const;

    game::QuestType QuestType;
    game::QuestState QuestState;
    SpritePtr Icon;
    std::string Msg;
    std::int64_t PassPrice = 0;
    int Cnt = 0;
    int CompleteCnt = 0;
    QuestDataPtr questData;
    int listIdx;

private:
    void FillDaily(const QuestData& quest);
    void FillNormal(const QuestData& quest);
};

} // namespace game
