#pragma once

#include "core/Singleton.h"

namespace game {

/// Quests and daily quests.
// TODO(quests): only what others call is declared, and it does nothing yet.
class QuestManager : public Singleton<QuestManager> {
public:
    void RecvServerData(const Json& /*reply*/) {}
    void SendQuestReward() {}
    void RefreshNewQuest() {}
};

} // namespace game
