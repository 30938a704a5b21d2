#pragma once

#include "core/Singleton.h"
#include "quests/AttendanceData.h"
#include "quests/QuestData.h"

#include "base/Clock.h"

#include <map>
#include <set>

namespace game {

class BuildingData;

/// The player's quests and daily quests, and their attendance calendars. It claims every finished quest by itself, one
/// at a time, and remembers which quests the player has looked at.
class QuestManager : public Singleton<QuestManager> {
public:
    void Init() override;
    void Release() override;

    /// Takes the quest and attendance sections of any reply, then claims what is finished.
    void RecvServerData(const Json& reply);
    /// Claims the first finished quest, normal ones before the daily one.
    void SendQuestReward();
    void RefreshNewQuest();

    void LoadNewQuestDatas();
    void SaveNewQuestDatas() const;
    /// Marks the quest as looked at.
    void AddNewQuestData(const QuestData& quest);
    bool CheckNewQuest(const QuestData& quest) const;

    /// The quests in progress, normal ones first.
    std::vector<QuestDataPtr> GetQuestDataList() const;
    int GetQuestCnt() const { return static_cast<int>(GetQuestDataList().size()); }
    /// Whether a tutorial tied to a quest in progress is still due.
    bool isPreQuest() const;
    /// The tutorial that a quest in progress leads to, or 0.
    static int PreQuestTutorial(const QuestData& quest);
    /// Whether a quest in progress asks for help with that building of a friend.
    bool Chk_QuestBd(const BuildingData& building);

    /// Opens the attendance screen, or else that of the first event that can be claimed.
    void CheckAttendance();
    EvAttendDataPtr get_PossibleRewardEvAttendData();
    AttendanceDataPtr GetAttendacneData() const { return attendanceData; }
    EvAttendDataPtr get_EvtAtendData(int idx) const;

    bool ActiveNewQuest = false;
    /// Whether the daily quest's claim is on its way, so that no other reply sends it again.
    bool DailyClaimPending() const { return dailyClaimPending_; }

private:
    void ApplyClaim(const Json& reply, bool daily);

    OrderedMap<QuestType, OrderedMap<int, QuestDataPtr>> questDataDic;
    AttendanceDataPtr attendanceData;
    OrderedMap<int, EvAttendDataPtr> m_EvAttendDataDic;
    std::map<QuestType, std::map<int, std::vector<int>>> newQuestDatasDic;
    std::set<int> QstHelpBdDic;
    DateTime QstHelpBdDicSetTm = base::Clock::LocalNow();
    bool dailyClaimPending_ = false;
    /// Counts restarts, so that a claim begun before one is dropped.
    int generation_ = 0;
};

} // namespace game
