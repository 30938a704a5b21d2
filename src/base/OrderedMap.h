#pragma once

#include <tsl/ordered_map.h>

namespace base {

/// A map that iterates in the order of insertion. Change a value through `it.value()`, `at` or `operator[]`.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

/// The value under a key of any map, or null.
template <class Map, class Key>
auto* FindValue(Map& map, const Key& key) {
    return map.count(key) ? &map.at(key) : nullptr;
}

/// A copy of the value under a key of any map, or the fallback.
template <class Map, class Key>
typename Map::mapped_type ValueOr(const Map& map, const Key& key, typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

} // namespace base
