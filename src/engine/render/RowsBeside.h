#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Hands rows to what takes them on a thread of its own, a batch at a time, so that the next rows are decoded while
/// these are shrunk and packed: decoding the world's page and shrinking it had taken about as long each, one after the
/// other, and the town's first frame waited for both.
class RowsBeside {
public:
    using Taker = std::function<bool(const std::uint8_t* row)>;

    RowsBeside(std::size_t rowBytes, Taker take);
    RowsBeside(const RowsBeside&) = delete;
    RowsBeside& operator=(const RowsBeside&) = delete;
    ~RowsBeside();

    /// False once the taker has stopped taking rows.
    bool Give(const std::uint8_t* row);
    /// Waits until every row given has been taken. False when the taker stopped.
    bool Finish();

private:
    static constexpr std::size_t BatchRows = 16;
    static constexpr std::size_t MostBatches = 2;

    bool Send();
    void Take();

    std::size_t rowBytes_;
    Taker take_;
    std::vector<std::uint8_t> filling_;
    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::vector<std::uint8_t>> batches_;
    std::vector<std::vector<std::uint8_t>> spare_;
    bool taking_ = false, ended_ = false, stopped_ = false, refused_ = false;
    std::thread taker_;
};

} // namespace engine
