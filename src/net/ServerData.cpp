/*
 * Decodes the chosen server's entry into plain members once, at construction, and later compares
 * its maintenance end with the game's clock.
 */
#include "net/ServerData.h"

#include "base/Strings.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/TimeManager.h"

namespace game {

ServerData::ServerData(const Json& datas)
    : Idx(JsonDecode::To<int>(JsonKey::SvIdx, datas)), Status(JsonDecode::To<ServerStatus>(JsonKey::SvStatus, datas)),
      Msg(JsonDecode::To<std::string>(JsonKey::SvChkMsg, datas)),
      ServerCheckTime(JsonDecode::ToTime(JsonKey::SvChkTm, datas)),
      WebServerIp(JsonDecode::To<std::string>(JsonKey::WebSvIp, datas)),
      TestVer(JsonDecode::To<int>(JsonKey::TestVer, datas)),
      ServerTime(JsonDecode::ToTime(JsonKey::ServerTime, datas)) {
    // "host:9000" gives the host "host" and port 9000. Without a colon both chat members keep
    // their defaults.
    const std::vector<std::string> chatAddress = Split(JsonDecode::To<std::string>(JsonKey::ChtSvIp, datas), ':');
    if (chatAddress.size() >= 2) {
        ChatServerIp = chatAddress[0];
        ChatServerPort = JsonDecode::To<int>(Json(chatAddress[1]));
    }
}

bool ServerData::ServerCheckComplete() const {
    // `Status` is not looked at here. At the exact end time the answer is still false.
    return ServerCheckTime < TimeManager::Now();
}

} // namespace game
