/*
 * Shows the daily attendance calendar and claims the day's reward as it opens. The first Open
 * draws the stored state, sends the claim, and draws again from the data that the reply brought.
 * The flags set by the answer decide when the base class lets the screen close.
 */
#include "quests/UIAttendanceCheck.h"

#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/AttendanceRewardTableData.h"
#include "net/NetManager.h"
#include "quests/QuestManager.h"

namespace game {

REGISTER_COMPONENT(UIAttendanceCheck);

void UIAttendanceCheck::Init() {
    UIAttendanceBase::Init();
    TxtTitle->SetText(TextData::GetText(TextCategory::Quest, 6));
}

void UIAttendanceCheck::Open() {
    UIBase::Open();
    // Only the first Open goes on, so reopening the same screen can't send a second claim.
    if (std::exchange(bInit, true))
        return;
    attendanceData = QuestManager::Instance().GetAttendacneData();
    RefreshAttendanceList();
    bRewardGet = false;
    // Set before the request, so that CheckAttendance doesn't open the calendar again in the
    // meantime.
    if (attendanceData)
        attendanceData->ClaimSent = true;
    NetManager::Instance()
        .AttendRwd(KeepAlive([this](const Json& reply) {
            // Applied before the alive check: the player's data must be updated even if the screen
            // has gone.
            UserDataManager::Instance().RecvServerData(reply);
            if (!IsAlive())
                return;
            // Fetched again because a reply with attendance data replaces the object instead of
            // changing it.
            attendanceData = QuestManager::Instance().GetAttendacneData();
            RefreshAttendanceList();
            bRewardGet = true;
        }))
        .OnFailure(WhileAlive([this] { bRefused = true; }));
}

void UIAttendanceCheck::RefreshAttendanceList() {
    if (!attendanceData)
        return;
    const auto& tables = TableDataManager::Instance();
    const auto rows = tables.GetAttendanceRewardTableDatas(attendanceData->AttendanceIdx);
    // Stops at the shorter of cells and rows, so neither list is read past its end.
    for (int i = 0; i < std::min<int>(ObjAttendanceList.Count(), std::ssize(rows)); ++i) {
        const ItemData& reward = rows[i]->RewardItem;
        ImgAttendanceList[i]->SetSprite(reward.GetSprite());
        TxtAttendanceList[i]->SetText(Format("x{0}", reward.Cnt));
    }
    // Today's cell is stamped only once claimed: on day 3 that is two stamps before the claim and
    // three after it.
    StampDays(attendanceData->RewradFlag ? attendanceData->AttendanceDay : attendanceData->AttendanceDay - 1);

    const auto today =
        tables.GetAttendanceRewardTableData(attendanceData->AttendanceIdx, attendanceData->AttendanceDay);
    if (!today) {
        TxtMsg->SetText("");
        return;
    }
    const ItemData& reward = today->RewardItem;
    TxtMsg->SetText(TextData::AppendFormat(TextData::GetText(TextCategory::Quest, 8), attendanceData->AttendanceDay,
                                           reward.ItemName(), reward.Cnt));
    ImgReward->SetSprite(reward.GetSprite());
    TxtRewardCnt->SetText(Format("X{0}", reward.Cnt));
}

} // namespace game
