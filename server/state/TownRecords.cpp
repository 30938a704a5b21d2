/*
 * Hands the town records to a Fields object under their fixed names. A Timer has no level of its
 * own: its three fields land among those of the record that holds it.
 */
#include "server/state/TownRecords.h"

namespace server {

void Timer::Describe(Fields& fields) {
    fields("TmKnd", Kind);
    fields("ChkSTm", Start);
    fields("ChkETm", End);
}

void Placed::Describe(Fields& fields) {
    // The names depend on Type, which is not itself handed over, so it must be set before this
    // runs.
    if (Type == ItemType::Etc_Builds) {
        fields("EtcBdIdx", Idx);
        fields("BdLv", TableIdx);
    } else {
        fields(Type == ItemType::Builds ? "PrdcIdx" : "DcIdx", Idx);
        fields(Type == ItemType::Builds ? "PrdcTbIdx" : "DcTbIdx", TableIdx);
    }
    fields("LandKnd", Land);
    fields("XPos", X);
    fields("YPos", Y);
    fields("Course", Mirrored);
    Timer.Describe(fields);
    fields("MthdIdx", Method);
    fields("RltCnt", ResultCnt);
    fields("HelpFrdUserID", HelperUserId);
}

void StoredBuilding::Describe(Fields& fields) {
    fields("StrgIdx", Idx);
    fields("BdTp", Type);
    fields("BdTbIdx", TableIdx);
    fields("BdNum", Cnt);
}

void SkillTime::Describe(Fields& fields) {
    fields("DcKnd", Idx);
    Timer.Describe(fields);
}

} // namespace server
