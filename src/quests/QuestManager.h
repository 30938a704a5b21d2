#pragma once

#include "core/Singleton.h"

namespace game {

class QuestData;

class BuildingData;

/// Quests and daily quests.
// TODO(quests): only what others call is declared, and it does nothing yet.
class QuestManager : public Singleton<QuestManager> {
public:
    void RecvServerData(const Json& /*reply*/) {}
    void SendQuestReward() {}
    void RefreshNewQuest() {}
    void CheckAttendance() {}
    int GetQuestCnt() const { return 0; }
    std::vector<std::shared_ptr<QuestData>> GetQuestDataList() const { return {}; }
    bool isPreQuest() const { return false; }

    bool ActiveNewQuest = false;
    /// Whether a running quest asks for help with that building of a friend.
    bool Chk_QuestBd(const BuildingData& /*building*/) const { return false; }
};

} // namespace game
