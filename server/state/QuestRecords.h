#pragma once

#include "base/EnumNames.h"
#include "server/state/Fields.h"

#include <array>

namespace server {

NAMED_ENUM(QuestState, Empty, CheckCondition, InProgress, CompleteReward);

/// One of the town's errands. Its index is the quest's, which for the story's errands is their row in Quests.
struct QuestRecord {
    int Idx = 0;
    int TableIdx = 0;
    QuestState State = QuestState::Empty;
    int Cnt = 0;

    void Describe(Fields& fields);
};

NAMED_ENUM(DailyQuestKind, Delivery = 1, ImportSpecialProduct);

/// Today's order: two products, for a port or from it.
struct DailyQuestRecord {
    int Idx = 0;
    int DevLevel = 0;
    DailyQuestKind Kind = DailyQuestKind::Delivery;
    int Code = 1;
    int Port = 0;
    std::array<int, 2> Items{};
    std::array<int, 2> Cnt{};
    std::array<int, 2> Target{};
    QuestState State = QuestState::Empty;
    base::DateTime SetTime;

    void Describe(Fields& fields);
};

/// The week of attendance: which day it is, and whether today's reward is taken.
struct AttendRecord {
    int Idx = 0;
    int List = 1;
    int Day = 1;
    bool Taken = false;
    base::DateTime CheckTime;

    void Describe(Fields& fields);
};

/// The player's days of one attendance event. Bit 0: today's reward taken; bit 1: its doubling taken.
struct EventAttendRecord {
    int Idx = 0;
    int Day = 1;
    int Bits = 0;
    base::DateTime CheckTime;

    void Describe(Fields& fields);
};

/// What the day turn renews: the day it was last turned, and today's free lucky draw.
struct DayRecord {
    int Idx = 0;
    base::DateTime Day;
    /// When the player's day turned: the neighbours lend their luck a while after it.
    base::DateTime Began;
    bool FreeDrawUsed = false;

    void Describe(Fields& fields);
};

/// A friend who filled a slot of the player's lucky draw today. Its index is the slot.
struct LuckHelp {
    int Idx = 0;
    int UserId = 0;
    std::string Nickname;
    int Level = 0;
    int IconIdx = 0;

    void Describe(Fields& fields);
};

/// A friend whose lucky draw the player has helped today. Its index is that friend's user id.
struct HelpGiven {
    int Idx = 0;

    void Describe(Fields& fields);
};

} // namespace server
