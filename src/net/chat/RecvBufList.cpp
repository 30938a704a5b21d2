/*
 * Guards one vector with one mutex, so that adding, taking everything and clearing never overlap.
 */
#include "net/chat/RecvBufList.h"

#include <utility>

namespace game {

void RecvBufList::Add(Envelope envelope) {
    const std::lock_guard lock(lockObj);
    list.push_back(std::move(envelope));
}

std::vector<RecvBufList::Envelope> RecvBufList::getQue() {
    const std::lock_guard lock(lockObj);
    // Leaves an empty list behind, so no envelope is handed out twice.
    return std::exchange(list, {});
}

void RecvBufList::Clear() {
    const std::lock_guard lock(lockObj);
    list.clear();
}

} // namespace game
