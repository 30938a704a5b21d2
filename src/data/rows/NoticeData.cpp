#include "data/rows/NoticeData.h"

#include "base/WebAddress.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/TimeManager.h"

namespace game {

NoticeData::NoticeData(const Json& record) {
    NotiIdx = JsonDecode::To<std::uint8_t>(JsonKey::NotiIdx, record);
    NotiStime = JsonDecode::ToTime(JsonKey::NotiSTime, record);
    NotiEtime = JsonDecode::ToTime(JsonKey::NotiETime, record);
    ImageName = JsonDecode::To<std::string>(JsonKey::ImgName, record);
    // A tap opens the link, which must not be able to reach a local file or another program.
    if (auto link = JsonDecode::To<std::string>(JsonKey::LinkURL, record); IsWebAddress(link))
        LinkURL = std::move(link);
}

bool NoticeData::IsRunning() const {
    const DateTime now = TimeManager::Now();
    return NotiStime < now && now < NotiEtime;
}

} // namespace game
