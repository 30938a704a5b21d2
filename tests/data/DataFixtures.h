/*
 * Gives the data tests short access to the shared table and player managers, a way to pull one
 * field out of a list, and readable items in failure messages.
 */
#pragma once

#include "base/Faults.h"
#include "data/ItemData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "tests/support/TableRows.h"

#include <gmock/gmock.h>

namespace game {

using Table = ReferenceDBType;

inline TableDataManager& Tables() {
    return TableDataManager::Instance();
}

inline UserDataManager& Player() {
    return UserDataManager::Instance();
}

/// One field of every element of a list of rows or records.
template <class List, class Field>
auto Column(const List& list, Field field) {
    // The front element appears only inside decltype and is not evaluated, so an empty list is
    // allowed.
    std::vector<std::remove_cvref_t<decltype(std::invoke(field, *list.front()))>> values;
    values.reserve(std::size(list));
    for (const auto& element : list)
        values.push_back(std::invoke(field, *element));
    return values;
}

inline void PrintTo(const ItemData& item, std::ostream* out) {
    *out << Format("{0} {1} x{2}", item.ItemType, item.Idx, item.Cnt);
}

} // namespace game
