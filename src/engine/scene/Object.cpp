#include "engine/scene/Object.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

int liveCount = 0;

/// The blocks of cells are never given back: the cells are reused, and the most objects at once bound them.
template <class Cell>
class Cells {
public:
    Cell* Take() {
        const std::scoped_lock lock(mutex_);
        if (!free_) {
            blocks_.push_back(std::make_unique<Cell[]>(BlockCells));
            Cell* block = blocks_.back().get();
            for (std::size_t i = 0; i + 1 < BlockCells; ++i)
                block[i].Next = &block[i + 1];
            free_ = block;
        }
        return std::exchange(free_, free_->Next);
    }

    void Give(Cell* cell) {
        const std::scoped_lock lock(mutex_);
        cell->Next = std::exchange(free_, cell);
    }

private:
    static constexpr std::size_t BlockCells = 1024;

    std::mutex mutex_;
    std::vector<std::unique_ptr<Cell[]>> blocks_;
    Cell* free_ = nullptr;
};

/// Never destroyed, since handles may be let go of as the process ends.
template <class Cell>
Cells<Cell>& PoolOf() {
    static auto* const pool = new Cells<Cell>;
    return *pool;
}

} // namespace

Lifeline Lifeline::Begin() {
    Cell* cell = PoolOf<Cell>().Take();
    new (&cell->State) std::atomic<std::uint32_t>(AliveBit | 1);
    return Lifeline(cell);
}

void Lifeline::Free(Cell* cell) {
    PoolOf<Cell>().Give(cell);
}

Object::Object() : alive_(Lifeline::Begin()) {
    ++liveCount;
}

Object::~Object() {
    MarkDestroyed();
    --liveCount;
}

int Object::LiveCount() {
    return liveCount;
}

void ThrowEmptyHandle(std::string_view where) {
    throw std::logic_error("empty handle in " + std::string(where));
}

} // namespace engine
