/*
 * Fills a guild's fields from one JSON record when the object is built, and does nothing
 * afterwards.
 */
#include "social/GuildData.h"

#include "core/JsonDecode.h"
#include "core/JsonKey.h"

namespace game {

// The join rule arrives as a number and is cast unchecked, so the order of the names in
// GuildJoinType must match the numbers that the server sends.
GuildData::GuildData(const Json& record)
    : GuildIndex(JsonDecode::To<int>(JsonKey::GuildID, record)),
      GuildIconIdx(JsonDecode::To<int>(JsonKey::GuildMark, record)),
      GuildName(JsonDecode::To<std::string>(JsonKey::GuildName, record)),
      GuildIntroduction(JsonDecode::To<std::string>(JsonKey::GuildInfoTxt, record)),
      MasterUserID(JsonDecode::To<int>(JsonKey::MstUserID, record)),
      MasterUserNick(JsonDecode::To<std::string>(JsonKey::NkNm, record)),
      JoinType(static_cast<GuildJoinType>(JsonDecode::To<int>(JsonKey::JoinRule, record))),
      GuildMemberCount(JsonDecode::To<int>(JsonKey::MemberCnt, record)),
      GuildPersonCount(JsonDecode::To<int>(JsonKey::PersonsCnt, record)),
      bSendJoinFlg(JsonDecode::To<bool>(JsonKey::JoinBidFlg, record)) {}

} // namespace game
