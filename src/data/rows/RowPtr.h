#pragma once

#include <memory>

namespace game {

[[noreturn]] void ThrowMissingRow(const char* where);

/// A design row, or none. It keeps the row valid when the tables are loaded anew, and going through an empty one
/// throws instead of crashing.
template <class Row>
class RowPtr : public std::shared_ptr<const Row> {
public:
    using std::shared_ptr<const Row>::shared_ptr;
    RowPtr(std::shared_ptr<const Row> row) : std::shared_ptr<const Row>(std::move(row)) {}

    const Row* operator->() const { return &**this; }
    const Row& operator*() const {
        if (!this->get())
            ThrowMissingRow(__PRETTY_FUNCTION__);
        return *this->get();
    }

    /// None when the row is of another class.
    template <class Derived>
    RowPtr<Derived> As() const {
        return std::dynamic_pointer_cast<const Derived>(*this);
    }
};

} // namespace game
