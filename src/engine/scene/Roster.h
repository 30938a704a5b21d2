#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// The enabled components of one kind, in the order they joined unless rearranged. Joining and leaving take constant
/// time, so that a town of thousands can be torn down in one frame. `T` has a `rosterSlot_` and befriends this class.
template <class T>
class Roster {
public:
    void Join(T& member) {
        // Nobody may be reading the roster (minimised, or no camera), so the gaps are also closed here.
        if (gaps_ > members_.size() / 2)
            Members();
        member.rosterSlot_ = members_.size();
        members_.push_back(&member);
    }

    void Leave(T& member) {
        members_.at(member.rosterSlot_) = nullptr;
        ++gaps_;
    }

    const std::vector<T*>& Members() {
        if (gaps_ > 0)
            Rearrange([](auto&) {});
        return members_;
    }

    void Rearrange(auto reorder) {
        std::erase(members_, nullptr);
        gaps_ = 0;
        reorder(members_);
        for (std::size_t slot = 0; slot < members_.size(); ++slot)
            members_[slot]->rosterSlot_ = slot;
    }

private:
    std::vector<T*> members_;
    std::size_t gaps_ = 0;
};

} // namespace engine
