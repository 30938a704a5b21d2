/*
 * Adds steps to a story in order and hands a fresh text key to those that come without one.
 */
#include "story/StoryGroupData.h"

#include <limits>
#include <set>

namespace game {

void StoryGroupData::add_data(int idx, StorySubData sub) {
    if (sub.ItemKey == 0)
        sub.ItemKey = get_ItemNextKey();
    // With three steps, an idx of -1, 3 or 9 appends, while 0 to 2 insert before that step.
    if (idx < 0 || idx >= static_cast<int>(StoryLst.size()))
        StoryLst.push_back(std::move(sub));
    else
        StoryLst.insert(StoryLst.begin() + idx, std::move(sub));
}

std::uint32_t StoryGroupData::get_ItemNextKey() {
    std::set<std::uint32_t> used;
    for (const StorySubData& step : StoryLst)
        used.insert(step.ItemKey);
    do {
        // Skips 0, which means that a step has no key.
        ItemNextKey += ItemNextKey == std::numeric_limits<std::uint32_t>::max() ? 2 : 1;
    } while (used.contains(ItemNextKey));
    return ItemNextKey;
}

} // namespace game
