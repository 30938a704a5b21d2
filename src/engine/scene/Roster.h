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

/// Calls `each` with every member of `all` that is not null, in order. The members lie apart in memory, so a plain
/// walk over thousands waits on the memory at each in turn. Here each `warm` is given the member that many stretches
/// ahead (the first one stretch, the next two, and so on) to ask for what will be read through it, and the member's
/// own memory is asked for a stretch before that: by the time a `warm` reads a member, the member has arrived.
template <class T, class Each, class... Warm>
void WalkAhead(const std::vector<T*>& all, Each each, Warm... warm) {
    constexpr std::size_t Stretch = 8;
    // By place, and with the size read each time: `each` may add members or leave gaps.
    const auto at = [&all](std::size_t place) { return place < all.size() ? all[place] : nullptr; };
    for (std::size_t place = 0; place < all.size(); ++place) {
        std::size_t ahead = place;
        (
            [&] {
                if (T* later = at(ahead += Stretch))
                    warm(*later);
            }(),
            ...);
        __builtin_prefetch(at(ahead + Stretch));
        if (T* member = all[place])
            each(*member);
    }
}

} // namespace engine
