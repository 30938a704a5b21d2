/*
 * Attaches failure actions to a queued command through a weak pointer: once the command is gone,
 * chaining does nothing, and a repeated call replaces the earlier action.
 */
#include "net/NetCommand.h"

#include "net/NetData.h"

namespace game {

NetCommand NetCommand::OnFailure(std::function<void()> action) const {
    if (const auto data = data_.lock())
        data->FailureDel = std::move(action);
    return *this;
}

NetCommand NetCommand::AfterFailurePopup(std::function<void()> action) const {
    if (const auto data = data_.lock())
        data->AfterPopupDel = std::move(action);
    return *this;
}

} // namespace game
