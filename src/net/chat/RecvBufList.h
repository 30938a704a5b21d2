#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace chat {
class ChatMessages;
}

namespace game {

/// The queue by which parsed envelopes cross from the I/O thread to the main thread.
class RecvBufList {
public:
    using Envelope = std::shared_ptr<const chat::ChatMessages>;

    void Add(Envelope envelope);
    /// Takes everything that waits, oldest first.
    std::vector<Envelope> getQue();
    void Clear();

private:
    mutable std::mutex lockObj;
    std::vector<Envelope> list;
};

} // namespace game
