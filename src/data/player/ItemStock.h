#pragma once

#include "data/ItemData.h"

namespace game {

/// A player's counts of one kind of thing, by index, in the order in which they were first met.
class ItemStock {
public:
    explicit ItemStock(ItemType type);

    /// Never null: a missing entry is filed with count 0.
    ItemDataPtr Get(int idx);
    /// Updates the entries of a reply section in place.
    void UpdateAll(const Json& section);
    /// What a section would add to the counts.
    std::vector<ItemData> Gains(const Json& section);

    std::int64_t Total() const;
    const OrderedMap<int, ItemDataPtr>& Entries() const { return entries_; }

private:
    ItemType type_;
    OrderedMap<int, ItemDataPtr> entries_;
};

/// The index that the name of a section's member stands for; 0 when it is no number.
int SectionIndex(std::string_view key);

} // namespace game
