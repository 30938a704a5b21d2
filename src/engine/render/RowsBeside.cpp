/*
 * Passes rows between two threads in batches. The giving thread gathers rows in `filling_` without
 * the lock and queues them when there are enough, while the thread started here takes the batches
 * in order. One mutex guards the queue, the spare buffers and the flags, and one condition
 * variable wakes both sides. `Finish` comes after the last `Give`, as it sends the unfilled batch
 * and lets the taking thread end.
 */
#include "engine/render/RowsBeside.h"

#include <utility>

namespace engine {

RowsBeside::RowsBeside(std::size_t rowBytes, Taker take) : rowBytes_(rowBytes), take_(std::move(take)) {
    filling_.reserve(rowBytes_ * BatchRows);
    taker_ = std::thread([this] { Take(); });
}

// Batches still queued are dropped, but one being taken is gone through first, unless the taker
// refuses a row.
RowsBeside::~RowsBeside() {
    {
        const std::scoped_lock lock(lock_);
        stopped_ = true;
    }
    changed_.notify_all();
    taker_.join();
}

bool RowsBeside::Give(const std::uint8_t* row) {
    filling_.insert(filling_.end(), row, row + rowBytes_);
    return filling_.size() < rowBytes_ * BatchRows || Send();
}

bool RowsBeside::Finish() {
    if (!filling_.empty() && !Send())
        return false;
    std::unique_lock lock(lock_);
    ended_ = true;
    changed_.notify_all();
    // An empty queue is not enough: the last batch leaves it before its rows are taken.
    changed_.wait(lock, [this] { return stopped_ || (batches_.empty() && !taking_); });
    return !refused_;
}

bool RowsBeside::Send() {
    std::unique_lock lock(lock_);
    changed_.wait(lock, [this] { return stopped_ || batches_.size() < MostBatches; });
    if (stopped_)
        return false;
    batches_.push_back(std::move(filling_));
    changed_.notify_all();
    // Buffers come back from the taking thread, so that few are allocated.
    if (spare_.empty()) {
        filling_ = {};
        filling_.reserve(rowBytes_ * BatchRows);
    } else {
        filling_ = std::move(spare_.back());
        spare_.pop_back();
        filling_.clear();
    }
    return true;
}

void RowsBeside::Take() {
    std::unique_lock lock(lock_);
    for (;;) {
        changed_.wait(lock, [this] { return stopped_ || ended_ || !batches_.empty(); });
        if (stopped_ || batches_.empty())
            return;
        std::vector<std::uint8_t> batch = std::move(batches_.front());
        batches_.pop_front();
        taking_ = true;
        // Unlocked while the rows are taken, or `Send` could not queue the next batch meanwhile.
        lock.unlock();
        changed_.notify_all();
        bool going = true;
        for (std::size_t at = 0; going && at < batch.size(); at += rowBytes_)
            going = take_(batch.data() + at);
        lock.lock();
        taking_ = false;
        spare_.push_back(std::move(batch));
        if (!going) {
            refused_ = stopped_ = true;
            changed_.notify_all();
            return;
        }
        changed_.notify_all();
    }
}

} // namespace engine
