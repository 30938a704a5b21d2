#pragma once

#include "core/Game.h"

namespace game {

/// A picture that is shown after login while it runs.
class NoticeData {
public:
    explicit NoticeData(const Json& record);

    bool IsRunning() const;

    std::uint8_t NotiIdx;
    DateTime NotiStime;
    DateTime NotiEtime;
    /// A web address, or empty.
    std::string LinkURL;
    std::string ImageName;
};

} // namespace game
