#pragma once

#include "core/Game.h"

#include <functional>
#include <memory>

namespace game {

struct NetData;

/// Gets the decoded reply object, on the main thread.
using NetReceiveDel = std::function<void(const Json& reply)>;

/// A command that has just been queued. Callers that care about failure chain on it; the others ignore it:
///
///     NetManager::Instance().BdTreeReset(onReply).OnFailure(WhileAlive([this] { busy_ = false; }));
///
/// A restart of the client drops these actions along with the reply callbacks.
class NetCommand {
public:
    explicit NetCommand(std::weak_ptr<NetData> data) : data_(std::move(data)) {}

    /// Runs as soon as the command has ended without success: refused, answered with nothing or with nonsense, or
    /// given up. It runs before any popup or refusal callback; use it to undo a local change or clear a busy flag.
    NetCommand OnFailure(std::function<void()> action) const;

    /// Runs when the player has closed the failure's popup, for a caller that cannot go on without the reply: even an
    /// empty reply, which is otherwise silent, then gets a popup. It does not run when the command's own refusal
    /// callback took the reply, or when the failure restarts the client anyway.
    NetCommand AfterFailurePopup(std::function<void()> action) const;

private:
    std::weak_ptr<NetData> data_;
};

} // namespace game
