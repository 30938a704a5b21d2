#pragma once

#include "base/Faults.h"
#include "data/ItemData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/tables/ReferenceDBType.h"

#include <gmock/gmock.h>

namespace game {

using Table = ReferenceDBType;

inline TableDataManager& Tables() {
    return TableDataManager::Instance();
}

inline UserDataManager& Player() {
    return UserDataManager::Instance();
}

inline Json Parse(std::string_view text) {
    return Json::Parse(text).value();
}

inline void Load(Table table, std::string_view rows) {
    Tables().LoadGetReferenceDB(static_cast<int>(table), Parse(rows));
}

/// One field of every element of a list of rows or records.
template <class List, class Field>
auto Column(const List& list, Field field) {
    std::vector<std::remove_cvref_t<decltype(std::invoke(field, *list.front()))>> values;
    for (const auto& element : list)
        values.push_back(std::invoke(field, *element));
    return values;
}

inline void PrintTo(const ItemData& item, std::ostream* out) {
    *out << Format("{0} {1} x{2}", item.ItemType, item.Idx, item.Cnt);
}

} // namespace game
