#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Tolvane::Engine {

/// Pointers by the address of an object, in one table probed in place: a look-up reads an entry or two side by side,
/// where a map's nodes lie apart on the heap and cost a line more each. At most half full. Null is not a key.
template <typename Key, typename Value>
class AddressTable {
public:
    /// Null if it has none.
    Value* Find(const Key* key) const {
        if (entries_.empty()) return nullptr;
        for (std::size_t place = Home(key);; place = Next(place)) {
            const Entry& entry = entries_[place];
            if (entry.key == key) return entry.value;
            if (!entry.key) return nullptr;
        }
    }

    /// Adds the entry, or points the one it has at `value`.
    void Set(const Key* key, Value* value) {
        if (2 * (used_ + 1) > entries_.size()) Grow();
        for (std::size_t place = Home(key);; place = Next(place)) {
            Entry& entry = entries_[place];
            if (entry.key == key) {
                entry.value = value;
                return;
            }
            if (!entry.key) {
                entry = {key, value};
                ++used_;
                return;
            }
        }
    }

    void Erase(const Key* key) {
        if (entries_.empty()) return;
        std::size_t gap = Home(key);
        while (entries_[gap].key != key) {
            if (!entries_[gap].key) return;
            gap = Next(gap);
        }
        // No markers of erased entries: those after the gap whose probe passed through it move back into it.
        for (std::size_t place = Next(gap); entries_[place].key; place = Next(place)) {
            const std::size_t mask = entries_.size() - 1;
            const std::size_t home = Home(entries_[place].key);
            if (((place - home) & mask) < ((place - gap) & mask)) continue;  // Its probe began after the gap.
            entries_[gap] = entries_[place];
            gap = place;
        }
        entries_[gap] = {};
        --used_;
    }

    std::size_t size() const { return used_; }

private:
    struct Entry {
        const Key* key = nullptr;
        Value* value = nullptr;
    };
    static constexpr std::size_t kFirstSize = 64;

    std::size_t Home(const Key* key) const {
        // Objects lie at least a line apart, so the bits below a line say little.
        const auto line = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key) >> 6);
        return static_cast<std::size_t>((line * 0x9e3779b97f4a7c15ULL) >> 32) & (entries_.size() - 1);
    }
    std::size_t Next(std::size_t place) const { return (place + 1) & (entries_.size() - 1); }

    void Grow() {
        const std::vector<Entry> old =
            std::exchange(entries_, std::vector<Entry>(std::max(kFirstSize, 2 * entries_.size())));
        used_ = 0;
        for (const Entry& entry : old) {
            if (entry.key) Set(entry.key, entry.value);
        }
    }

    std::vector<Entry> entries_;
    std::size_t used_ = 0;
};

}  // namespace Tolvane::Engine
