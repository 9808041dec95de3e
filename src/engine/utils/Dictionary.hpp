#pragma once

#include <utility>

namespace Tolvane::Engine {

/// Short forms for maps.
namespace Dictionary {

/// The value under `key`, or the value type's default.
template <typename Map>
typename Map::mapped_type Find(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

template <typename Map>
void Insert(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
}

/// Answers the new value; an absent key counts as 0.
template <typename Map>
typename Map::mapped_type Increase(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    return map[key] += value;
}

}  // namespace Dictionary

}  // namespace Tolvane::Engine
