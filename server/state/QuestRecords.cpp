/*
 * Names the keys of the quest, attendance and lucky draw records. The same keys go into replies
 * and saved records, so renaming one changes the protocol and leaves its member at the default
 * when an older record loads.
 */
#include "server/state/QuestRecords.h"

#include "base/Format.h"

namespace server {

void QuestRecord::Describe(Fields& fields) {
    fields("QstIdx", Idx);
    fields("QstTbIdx", TableIdx);
    fields("QstState", State);
    fields("QstCnt", Cnt);
}

// Idx is not listed, since Records sets it from the index when it loads a record.
void DailyQuestRecord::Describe(Fields& fields) {
    fields("OpDvLv", DevLevel);
    fields("DQstKnd", Kind);
    fields("QstIdxCd", Code);
    fields("QstPtIdx", Port);
    fields("QstState", State);
    // Keys count from 1 and the arrays from 0: Items[1] goes under "QstItIdx2".
    for (std::size_t i = 0; i < Items.size(); ++i) {
        fields(base::Format("QstItIdx{0}", i + 1), Items[i]);
        fields(base::Format("QstCnt{0}", i + 1), Cnt[i]);
        fields(base::Format("QstCpltCnt{0}", i + 1), Target[i]);
    }
    fields("QstSetTm", SetTime);
}

void AttendRecord::Describe(Fields& fields) {
    fields("AtdIdx", List);
    fields("AtdDay", Day);
    // A bool is written as 1 or 0.
    fields("RwdFlg", Taken);
    fields("ChkTm", CheckTime);
}

void EventAttendRecord::Describe(Fields& fields) {
    fields("EvtAtdIdx", Idx);
    fields("AtdDay", Day);
    fields("RwdFlgBit", Bits);
    fields("ChkTm", CheckTime);
}

void DayRecord::Describe(Fields& fields) {
    fields("Day", Day);
    fields("Began", Began);
    fields("FreeDraw", FreeDrawUsed);
}

void LuckHelp::Describe(Fields& fields) {
    fields("LukLoc", Idx);
    fields("UserID", UserId);
    fields("NkNm", Nickname);
    fields("UserLv", Level);
    fields("IconIdx", IconIdx);
}

void HelpGiven::Describe(Fields& fields) {
    fields("UserID", Idx);
}

} // namespace server
