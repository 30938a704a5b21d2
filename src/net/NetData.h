#pragma once

#include "net/NetCommand.h"
#include "net/NetProtocol.h"
#include "net/PacketForm.h"

namespace game {

/// One queued command. Each callback is called at most once.
struct NetData {
    game::NetProtocol NetProtocol;
    PacketForm Packet;
    /// For a successful reply.
    NetReceiveDel Del;
    /// For a reply with "ResultCode", in place of the standard error popup.
    NetReceiveDel ResultDel;
    std::function<void()> FailureDel;
    std::function<void()> AfterPopupDel;

    void DropCallbacks() {
        Del = nullptr;
        FailureDel = AfterPopupDel = nullptr;
        // A refusal that the caller expected is still no reason for an error popup.
        if (ResultDel)
            ResultDel = [](const Json&) {};
    }
};

} // namespace game
