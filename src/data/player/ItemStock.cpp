/*
 * Keeps the counts of one item type and updates them from, or compares them with, reply sections
 * keyed by index. UpdateAll and Gains both go through Get, so even a comparison files missing
 * entries with count 0.
 */
#include "data/player/ItemStock.h"

#include "core/JsonDecode.h"

namespace game {

int SectionIndex(std::string_view key) {
    return JsonDecode::To<int>(Json(key));
}

ItemStock::ItemStock(ItemType type) : type_(type) {}

ItemDataPtr ItemStock::Get(int idx) {
    auto& entry = entries_[idx];
    if (!entry)
        entry = std::make_shared<ItemData>(type_, idx, 0);
    return entry;
}

// Entries are changed in place, so pointers handed out by Get stay current.
void ItemStock::UpdateAll(const Json& section) {
    for (const auto& [key, record] : section.Members())
        Get(SectionIndex(key))->UpdateRecvData(type_, record);
}

std::int64_t ItemStock::Total() const {
    // Summed as a real number, so that absurd counts saturate instead of overflowing.
    double total = 0;
    for (const auto& [idx, entry] : entries_)
        total += static_cast<double>(entry->Cnt);
    return ToInt64(total);
}

// Records carry new totals, not increments: 12 against 9 held yields a gain of 3, while an equal
// or lower count yields nothing.
std::vector<ItemData> ItemStock::Gains(const Json& section) {
    std::vector<ItemData> gains;
    for (const auto& [key, record] : section.Members()) {
        ItemData next;
        next.UpdateRecvData(type_, record);
        const auto held = Get(SectionIndex(key))->Cnt;
        if (next.Cnt > held)
            gains.emplace_back(type_, next.Idx, SaturatingSub(next.Cnt, held));
    }
    return gains;
}

} // namespace game
