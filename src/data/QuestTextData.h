#pragma once

#include "base/Json.h"
#include "quests/QuestKind.h"

namespace game {

// The rows of the three quest text files. A short row throws.

/// What a quest's giver says.
struct QuestTextData {
    explicit QuestTextData(const base::Json& row);

    int QuestIdx;
    int CharacterIdx;
    std::string Title;
    std::string Msg;
    std::string HintMsg;
};

/// The wording of one kind of condition.
struct QuestCodeTextData {
    explicit QuestCodeTextData(const base::Json& row);

    game::QuestKind QuestKind;
    std::string Msg;
};

/// What a daily quest's giver says.
struct DailyQuestTextData {
    explicit DailyQuestTextData(const base::Json& row);

    int DailyQuestIdx;
    int CharacterIdx;
    std::string Title;
    std::string SpeechBubble;
    std::string Msg;
};

} // namespace game
